/*
 * Holds the installed device in one function-local static, created silent on first use and swapped
 * for a fresh silent one when given null.
 */
#include "engine/Audio.h"

namespace engine {

namespace {
std::shared_ptr<IAudio>& Slot() {
    static std::shared_ptr<IAudio> device = std::make_shared<SilentAudio>();
    return device;
}
}  // namespace

const std::shared_ptr<IAudio>& Audio::DeviceShared() { return Slot(); }

void Audio::SetDevice(std::shared_ptr<IAudio> device) {
    Slot() = device ? std::move(device) : std::make_shared<SilentAudio>();
}

std::shared_ptr<SilentAudio> Audio::UseSilent() {
    auto s = std::make_shared<SilentAudio>();
    Slot() = s;
    return s;
}

}  // namespace engine
