// Records vibrations.
#include "engine/platform/DesktopVibrator.h"

namespace engine {

// Stores length and amplitude unchanged, without a range check; with no vibrator it fails and
// records nothing.
bool DesktopVibrator::Vibrate(int64_t milliseconds, int amplitude, std::string* error) {
    if (!hasVibrator_) {
        if (error) *error = "no vibrator on this device";
        return false;
    }
    vibrations_.push_back({milliseconds, amplitude});
    return true;
}

}  // namespace engine
