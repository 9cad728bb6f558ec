#pragma once
// Drives a Vector3 property along offsets from its start value: a list of waypoints reached at equal
// steps of progress, the last one back at the start. Shakes and punches are built on it.
#include <functional>
#include <vector>

#include "engine/TweenDriver.h"

namespace engine {

class TweenPathDriver : public TweenDriver {
public:
    // `offsets` are the waypoints after the start; the last should be zero to end where it began.
    TweenPathDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> offsets);

    void Capture(bool relative) override;
    void CaptureFrom(bool relative) override;
    bool CaptureFromValue(const TweenValue& value) override;
    void Apply(float p, int cycles) override;

    const std::vector<Vector3>& offsets() const { return offsets_; }

    // Random waypoints for a shake: `strength` per axis, `vibrato` waypoints per second of
    // `duration`, each direction turned from the reverse of the previous one by up to
    // `randomness` degrees (0..180), shrinking towards the end when `fadeOut`. Uses Random.
    static std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
    // Waypoints for a punch: out to `punch`, then springing back and forth around the start with a
    // shrinking swing; `elasticity` (0..1) is how far past the start each swing back goes.
    static std::vector<Vector3> PunchOffsets(float duration, Vector3 punch, int vibrato, float elasticity);

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> offsets_;
    Vector3 start_{};
};

}  // namespace engine
