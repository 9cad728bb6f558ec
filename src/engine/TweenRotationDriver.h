#pragma once
// Drives Euler angles (degrees). The short way turns each axis by at most 180 degrees towards the
// angle asked (so -20 -> 0 turns by 20, and 0 -> -360 does not turn); the full way goes through the
// numbers as given (0 -> 360 makes a whole turn).
#include <cmath>

#include "engine/TweenValueDriver.h"

namespace engine {

class TweenRotationDriver : public TweenValueDriver<Vector3> {
public:
    TweenRotationDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                        bool shortest)
        : TweenValueDriver<Vector3>(std::move(getter), std::move(setter), end), shortest_(shortest) {}

protected:
    Vector3 ResolveEnd(Vector3 start, Vector3 end) override {
        if (!shortest_) return end;
        return {start.x + ShortDelta(start.x, end.x), start.y + ShortDelta(start.y, end.y),
                start.z + ShortDelta(start.z, end.z)};
    }

private:
    // The turn from `from` to `to` in (-180, 180].
    static float ShortDelta(float from, float to) {
        double d = std::fmod(static_cast<double>(to) - from, 360.0);
        if (std::isnan(d)) return 0;
        if (d > 180) d -= 360;
        if (d <= -180) d += 360;
        return static_cast<float>(d);
    }

    bool shortest_;
};

}  // namespace engine
