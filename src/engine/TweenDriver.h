#pragma once
// The part of a tween that knows its value type: it reads the start from the animated property,
// and writes the value for a given eased progress. The timing lives in TweenCore.
#include <string>
#include <variant>

#include "engine/BlockPool.h"
#include "engine/Math.h"

namespace engine {

// A start value handed to From(value), converted by the driver to its own type.
using TweenValue = std::variant<float, int, Vector2, Vector3, Color, std::string>;

// Drivers come from the block pool: hit numbers and button bounces make and drop them every frame.
class TweenDriver : public PooledNew {
public:
    virtual ~TweenDriver() = default;
    // Reads the start from the property; with `relative` the end value is an offset from it.
    virtual void Capture(bool relative) = 0;
    // From(): the end value given becomes the start (an offset from the current value when
    // relative), the current value becomes the end, and the start is written at once.
    virtual void CaptureFrom(bool relative) = 0;
    // From(value): the start is `value`, the end stays, the start is written at once. False when
    // the value cannot be converted to this driver's type.
    virtual bool CaptureFromValue(const TweenValue& value) = 0;
    // Writes the value at eased progress p (0 = start, 1 = end, outside for overshooting eases);
    // `cycles` whole start-to-end changes are added on top (incremental loops).
    virtual void Apply(float p, int cycles) = 0;
};

}  // namespace engine
