#pragma once
// Desktop stand-in for the vibrator: records each vibration; whether the "device" has a
// vibrator and amplitude control can be set, so both paths of the callers can be tested.
#include <cstdint>
#include <vector>

#include "engine/platform/IVibrator.h"

namespace engine {

// Recording vibrator stand-in for desktop runs and tests.
class DesktopVibrator final : public IVibrator {
public:
    // One vibration: its length and amplitude.
    struct Vibration {
        int64_t milliseconds;
        int amplitude;
    };

    bool HasVibrator() const override { return hasVibrator_; }
    bool SupportsAmplitude() const override { return supportsAmplitude_; }
    bool Vibrate(int64_t milliseconds, int amplitude, std::string* error = nullptr) override;

    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    void SetSupportsAmplitude(bool supports) { supportsAmplitude_ = supports; }
    const std::vector<Vibration>& vibrations() const { return vibrations_; }

private:
    bool hasVibrator_ = true;
    bool supportsAmplitude_ = true;
    std::vector<Vibration> vibrations_;
};

}  // namespace engine
