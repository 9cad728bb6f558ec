/*
 * Builds, edits, evaluates and serialises keyframe curves. The keys stay sorted by strictly
 * increasing time: the constructor drops later duplicates and AddKey refuses them, so two
 * neighbouring keys are a nonzero time apart and interpolation can divide by that gap. Evaluate
 * first maps a time outside the keys back into their range by the wrap mode on that side, then
 * hands it to EvaluateInside for the cubic. FromJson checks each key and passes them through the
 * sorting constructor, and ToJson writes the form that FromJson reads.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Lets a parser store the reason and return the empty optional in one statement; a null `error`
// discards the text.
std::nullopt_t Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

// A finite number, or "Infinity" / "-Infinity" for a tangent.
bool ReadFloat(const Json& j, bool allowInfinite, float& out) {
    // A double beyond float range is refused before the cast, because converting it would be
    // undefined. On every failing path `out` keeps its old value.
    if (j.IsNumber()) {
        double d = j.AsDouble();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (allowInfinite && j.IsString()) {
        const std::string& t = j.Text();
        if (t == "Infinity" || t == "+Infinity" || t == "inf") {
            out = std::numeric_limits<float>::infinity();
            return true;
        }
        if (t == "-Infinity" || t == "-inf") {
            out = -std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return false;
}

// Null is accepted and leaves `out` as it was, so an unset mode stays at the curve's default,
// Clamp. Several spellings collapse into Clamp, and WrapName writes them all back as "Clamp".
bool ReadWrap(const Json& j, AnimationCurve::WrapMode& out) {
    if (j.IsNull()) return true;
    if (!j.IsString()) return false;
    const std::string& t = j.Text();
    if (t == "Clamp" || t == "ClampForever" || t == "Once" || t == "Default") out = AnimationCurve::WrapMode::Clamp;
    else if (t == "Loop") out = AnimationCurve::WrapMode::Loop;
    else if (t == "PingPong") out = AnimationCurve::WrapMode::PingPong;
    else return false;
    return true;
}

const char* WrapName(AnimationCurve::WrapMode m) {
    switch (m) {
        case AnimationCurve::WrapMode::Loop: return "Loop";
        case AnimationCurve::WrapMode::PingPong: return "PingPong";
        default: return "Clamp";
    }
}

// JSON has no number for infinity, so step tangents go out as the strings ReadFloat accepts.
Json TangentJson(float t) {
    if (std::isinf(t)) return Json(t > 0 ? "Infinity" : "-Infinity");
    return Json(t);
}
}  // namespace

// The sort must be stable: among keys of equal time the first one given stays in front, and the
// loop then keeps that one and skips the rest. Keys (1, 5), (0, 2), (1, 9) become (0, 2), (1, 5).
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (const auto& k : keys)
        if (keys_.empty() || keys_.back().time != k.time) keys_.push_back(k);
}

// Equal times would divide by zero, so they give a single key. Otherwise both tangents facing the
// segment equal the slope, which makes the cubic a straight line: from (0, 0) to (2, 6) the slope
// is 3 and the value at 1 is 3. The outward tangents play no part, since times outside go through
// the wrap mode.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, value)});
    return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

// The binary search finds the first key not earlier than the new one, which is both the place to
// insert and the one key that could share its time. On a clash the existing key is left unchanged.
int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

// Removing the last remaining key is allowed; Evaluate then returns 0.
bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return false;
    keys_.erase(keys_.begin() + index);
    return true;
}

float AnimationCurve::EvaluateInside(float t) const {
    // keys_.size() >= 2 and t within [first, last].
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    // The search finds the first key strictly after `t`, so a time exactly on a key starts the
    // segment to its right. At the last key there is no such segment and its value is returned
    // directly.
    if (hi == keys_.end()) return keys_.back().value;
    if (hi == keys_.begin()) return keys_.front().value;
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    // An infinite tangent on either side of the segment makes a step: the left value holds until
    // the time of the right key. It also keeps infinity out of the arithmetic below.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    // `u` runs from 0 to 1 over the segment, while tangents are slopes per unit of time, hence the
    // factor `dt` on both tangent terms. For keys (0, 0) leaving with 2 and (1, 1) arriving with
    // 0, u = 0.5 gives 0.125 * 2 + 0.5 * 1 = 0.75.
    float u = (t - a.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1;
    float h10 = u3 - 2 * u2 + u;
    float h01 = -2 * u3 + 3 * u2;
    float h11 = u3 - u2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// NaN yields the first key's value. A time exactly on the first or last key counts as inside and
// is not wrapped, so a looping curve still reaches its last value.
float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty() || std::isnan(t)) return keys_.empty() ? 0.0f : keys_.front().value;
    if (keys_.size() == 1) return keys_.front().value;
    float first = keys_.front().time, last = keys_.back().time, span = last - first;
    if (t < first || t > last) {
        WrapMode mode = t < first ? preWrapMode : postWrapMode;
        // An infinite time has no position within a period, so it gets the end value under every
        // wrap mode.
        if (mode == WrapMode::Clamp || span <= 0 || std::isinf(t)) return t < first ? keys_.front().value : keys_.back().value;
        float rel = t - first;
        // Rounding down rather than towards zero makes times before the first key work too: for
        // keys from 0 to 2, t = -0.5 gives floor(-0.25) = -1 and lands on 1.5.
        if (mode == WrapMode::Loop) t = first + rel - std::floor(rel / span) * span;
        else {
            // One period is there and back, twice the span; its second half is mirrored. For keys
            // from 0 to 2, t = 3 gives m = 3 and lands on 4 - 3 = 1.
            float m = rel - std::floor(rel / (2 * span)) * (2 * span);
            t = first + (m <= span ? m : 2 * span - m);
        }
        // Float rounding above may land slightly outside the keys, which EvaluateInside does not
        // expect.
        t = std::clamp(t, first, last);
    }
    return EvaluateInside(t);
}

// A bare array skips the object branch and so keeps both wrap modes at Clamp. The first malformed
// key fails the whole curve, and an empty array of keys gives an empty curve.
std::optional<AnimationCurve> AnimationCurve::FromJson(const Json& json, std::string* error) {
    const Json* keysJson = &json;
    AnimationCurve curve;
    if (json.IsObject()) {
        keysJson = json.find("keys");
        if (!keysJson) return Fail(error, "curve has no \"keys\"");
        if (!ReadWrap(json["preWrapMode"], curve.preWrapMode)) return Fail(error, "unknown preWrapMode");
        if (!ReadWrap(json["postWrapMode"], curve.postWrapMode)) return Fail(error, "unknown postWrapMode");
    }
    if (!keysJson->IsArray()) return Fail(error, "curve keys must be an array");
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < keysJson->size(); ++i) {
        const Json& k = (*keysJson)[i];
        Keyframe key;
        bool ok;
        if (k.IsArray()) {
            // Time and value must be finite; a tangent may be infinite. Omitted tangents keep the
            // defaults of Keyframe. The length is tested first, so no element past the end is
            // read.
            ok = k.size() >= 2 && k.size() <= 4 && ReadFloat(k[size_t{0}], false, key.time) && ReadFloat(k[1], false, key.value) &&
                 (k.size() < 3 || ReadFloat(k[2], true, key.inTangent)) && (k.size() < 4 || ReadFloat(k[3], true, key.outTangent));
        } else if (k.IsObject()) {
            ok = ReadFloat(k["time"], false, key.time) && ReadFloat(k["value"], false, key.value) &&
                 (!k.contains("inTangent") || ReadFloat(k["inTangent"], true, key.inTangent)) &&
                 (!k.contains("outTangent") || ReadFloat(k["outTangent"], true, key.outTangent));
        } else {
            ok = false;
        }
        if (!ok) return Fail(error, "curve key " + std::to_string(i) + " is malformed");
        keys.push_back(key);
    }
    // The assignment below replaces the whole curve, wrap modes included, so they are saved and
    // put back afterwards.
    WrapMode pre = curve.preWrapMode, post = curve.postWrapMode;
    curve = AnimationCurve(std::move(keys));
    curve.preWrapMode = pre;
    curve.postWrapMode = post;
    return curve;
}

Json AnimationCurve::ToJson() const {
    Json keys = Json::MakeArray();
    for (const auto& k : keys_) {
        Json o = Json::MakeObject();
        o.Set("time", Json(k.time)).Set("value", Json(k.value));
        o.Set("inTangent", TangentJson(k.inTangent)).Set("outTangent", TangentJson(k.outTangent));
        keys.push_back(std::move(o));
    }
    Json out = Json::MakeObject();
    out.Set("keys", std::move(keys));
    out.Set("preWrapMode", Json(WrapName(preWrapMode))).Set("postWrapMode", Json(WrapName(postWrapMode)));
    return out;
}

}  // namespace engine
