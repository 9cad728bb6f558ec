// Animation curves as designers write them: whatever reads writes back to a curve with the same
// keys and wrap modes, keys come out sorted by time, and a curve of moderate keys evaluates to a
// finite value at any finite time, holding its end values outside the keys when clamped.
#include <cmath>
#include <optional>

#include "FuzzTarget.h"
#include "engine/AnimationCurve.h"
#include "engine/Json.h"

using engine::AnimationCurve;

namespace {

bool Moderate(float v) { return std::isinf(v) || std::fabs(v) < 1e4f; }

}  // namespace

MD_FUZZ_TARGET(Curve) {
    const std::optional<engine::Json> doc = engine::Json::Parse(fuzz::Text(data, size));
    if (!doc) return 0;
    std::string error;
    const std::optional<AnimationCurve> curve = AnimationCurve::FromJson(*doc, &error);
    if (!curve) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const auto& keys = curve->keys();
    for (size_t i = 1; i < keys.size(); ++i) FUZZ_CHECK(keys[i - 1].time < keys[i].time);

    const std::optional<AnimationCurve> again = AnimationCurve::FromJson(curve->ToJson());
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->keys() == keys);
    FUZZ_CHECK(again->preWrapMode == curve->preWrapMode && again->postWrapMode == curve->postWrapMode);

    bool moderate = true;
    for (const engine::Keyframe& k : keys)
        moderate = moderate && std::fabs(k.time) < 1e4f && std::fabs(k.value) < 1e4f && Moderate(k.inTangent) &&
                   Moderate(k.outTangent);
    float times[] = {-1e30f, -10.5f, -1, 0, 0.25f, 0.5f, 1, 3.75f, 1e7f, 1e30f};
    for (float t : times) {
        const float v = curve->Evaluate(t);
        if (moderate) FUZZ_CHECK(std::isfinite(v));
    }
    for (const engine::Keyframe& k : keys) {
        const float v = curve->Evaluate(k.time);
        if (moderate) FUZZ_CHECK(std::isfinite(v));
    }
    if (!keys.empty()) {
        if (curve->preWrapMode == AnimationCurve::WrapMode::Clamp)
            FUZZ_CHECK(curve->Evaluate(keys.front().time - 1) == keys.front().value);
        if (curve->postWrapMode == AnimationCurve::WrapMode::Clamp)
            FUZZ_CHECK(curve->Evaluate(keys.back().time + 1) == keys.back().value);
    }
    return 0;
}
