#pragma once
// The device's vibrator.
#include <cstdint>
#include <string>

namespace engine {

// Interface of the vibrator.
class IVibrator {
public:
    // Asks for the device's default strength.
    static constexpr int kDefaultAmplitude = -1;

    virtual ~IVibrator() = default;
    // False when the device has no vibrator service (callers then do nothing).
    virtual bool HasVibrator() const = 0;
    // True when one-shot vibrations with a chosen amplitude are available (Android API 26 on).
    virtual bool SupportsAmplitude() const = 0;
    // Vibrates for `milliseconds` at `amplitude` (1 to 255, or kDefaultAmplitude). Returns false,
    // with `error`, when the platform failed.
    virtual bool Vibrate(int64_t milliseconds, int amplitude, std::string* error = nullptr) = 0;
};

}  // namespace engine
