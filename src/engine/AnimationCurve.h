#pragma once
// A curve of keyframes (time, value, incoming and outgoing tangent) evaluated as the engine's
// animation curves are: cubic Hermite between neighbouring keys, a step where a tangent is
// infinite, and outside the keys the first or last value (Clamp), a repeat (Loop) or a
// back-and-forth (PingPong). Designers author them as JSON:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, [1, 1]],
//    "preWrapMode": "Clamp", "postWrapMode": "Loop"}
// (a key is an object or [time, value, inTangent, outTangent] with the tangents optional; a bare
// array of keys is accepted too; an infinite tangent is written "Infinity" or "-Infinity").
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    enum class WrapMode { Clamp, Loop, PingPong };

    AnimationCurve() = default;
    // Keys are sorted by time; of keys with equal times the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // From (t0, v0) to (t1, v1) in a straight line.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for an empty curve; the key's value for a single key.
    float Evaluate(float time) const;

    // Inserts in time order; returns its index, or -1 when a key already has that time.
    int AddKey(Keyframe key);
    bool RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // nullopt (with `error`) for a malformed curve.
    static std::optional<AnimationCurve> FromJson(const Json& json, std::string* error = nullptr);
    Json ToJson() const;

private:
    float EvaluateInside(float time) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
