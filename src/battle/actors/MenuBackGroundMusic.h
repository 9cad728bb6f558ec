#pragma once
// A stand-alone menu music player: plays or stops the player on its own object.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class NodeAUDGamePlay;

class MenuBackGroundMusic : public engine::Behaviour {
public:
    static inline MenuBackGroundMusic* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    // Finds the player on the same object.
    void Start() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    void BMenuBackGroundMusic(bool isPlay);

    std::shared_ptr<const NodeAUDGamePlay> audSource;
    engine::Ref<engine::AudioSource> audPlayer;
    uint8_t audVolume = 1;
};

}  // namespace game
