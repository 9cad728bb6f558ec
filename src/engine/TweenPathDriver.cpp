/*
 * Moves a Vector3 along a fixed list of offsets added to the value captured at the start.
 * ShakeOffsets and PunchOffsets build such lists ahead of time, both ending in a zero offset so
 * the property comes back to where it began. Apply then turns progress into a segment and a blend
 * within it. Capture has to run before Apply, or the offsets are added to a zero start.
 */
#include "engine/TweenPathDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace engine {

namespace {
// Waypoints for `duration` at `vibrato` per second, at least two (one swing and the way back).
int WaypointCount(float duration, int vibrato) {
    // Half a second at 10 per second gives 5; the floor of 2 also keeps the n - 1 divisors below
    // from being zero.
    double n = std::round(static_cast<double>(std::max(vibrato, 1)) * std::max(duration, 0.0f));
    return static_cast<int>(std::clamp(n, 2.0, 1000.0));
}
}  // namespace

TweenPathDriver::TweenPathDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 std::vector<Vector3> offsets)
    : get_(std::move(getter)), set_(std::move(setter)), offsets_(std::move(offsets)) {}

void TweenPathDriver::Capture(bool /*relative*/) { start_ = get_ ? get_() : Vector3{}; }

// A path has no separate end value to swap with the start, so this only reads the start.
void TweenPathDriver::CaptureFrom(bool relative) { Capture(relative); }

bool TweenPathDriver::CaptureFromValue(const TweenValue& /*value*/) { return false; }

void TweenPathDriver::Apply(float p, int /*cycles*/) {
    Vector3 offset{};
    const size_t n = offsets_.size();
    if (n > 0 && p > 0) {
        if (p >= 1) {
            offset = offsets_.back();
        } else {
            // Segment k runs from waypoint k-1 (the start for k = 0) to waypoint k.
            double pos = static_cast<double>(p) * static_cast<double>(n);
            // With 4 waypoints and p = 0.625, pos is 2.5: k is 2 and frac 0.5, halfway from
            // offsets_[1] to offsets_[2].
            size_t k = std::min(static_cast<size_t>(pos), n - 1);
            float frac = static_cast<float>(pos - static_cast<double>(k));
            Vector3 from = k == 0 ? Vector3{} : offsets_[k - 1];
            offset = Vector3::Lerp(from, offsets_[k], frac);
        }
    }
    if (set_) set_(start_ + offset);
}

std::vector<Vector3> TweenPathDriver::ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                                   bool fadeOut) {
    const int n = WaypointCount(duration, vibrato);
    randomness = std::clamp(std::isnan(randomness) ? 0.0f : randomness, 0.0f, 180.0f);
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(n));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
        // For n = 5 the factors are 1, 0.75, 0.5 and 0.25, then the zero waypoint.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        float c = std::cos(angle * Mathf::Deg2Rad), s = std::sin(angle * Mathf::Deg2Rad);
        // x and z share the cosine, so they swing in step.
        out.push_back(Vector3(c * strength.x, s * strength.y, c * strength.z) * fade);
    }
    out.push_back(Vector3{});
    return out;
}

std::vector<Vector3> TweenPathDriver::PunchOffsets(float duration, Vector3 punch, int vibrato, float elasticity) {
    const int n = WaypointCount(duration, vibrato);
    elasticity = std::clamp(std::isnan(elasticity) ? 0.0f : elasticity, 0.0f, 1.0f);
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n - 1; ++i) {
        // With n = 5 and elasticity 0.5 the multiples of punch are 1, -0.375, 0.5, -0.125 and
        // finally 0.
        float swing = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
        // Even waypoints swing out along the punch, odd ones spring back past the start.
        float side = i % 2 == 0 ? 1.0f : -elasticity;
        out.push_back(punch * (swing * side));
    }
    out.push_back(Vector3{});
    return out;
}

}  // namespace engine
