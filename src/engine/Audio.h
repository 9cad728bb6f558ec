#pragma once
// The installed audio device that every AudioSource plays through: the silent one until the app
// installs the mixer. Main thread only.
#include <memory>

#include "engine/IAudio.h"
#include "engine/SilentAudio.h"

namespace engine {

class Audio {
public:
    static IAudio& Device() { return *DeviceShared(); }
    static const std::shared_ptr<IAudio>& DeviceShared();
    // Null puts a fresh silent device back.
    static void SetDevice(std::shared_ptr<IAudio> device);
    // Installs a fresh silent device and returns it, to read what was played (tests).
    static std::shared_ptr<SilentAudio> UseSilent();
};

}  // namespace engine
