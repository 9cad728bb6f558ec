#pragma once
// The scene-placed explosion with a particle burst: it plays the burst when it starts and hides
// itself when the burst has stopped.
#include <cstdint>

#include "battle/actors/OldExplosion.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleControllerExplosion : public OldExplosion {
public:
    void Awake() override;
    void Start() override;

    void Init(const EffectRecordMap& metadata) override { OldExplosion::Init(metadata); }
    void Init(int32_t dmg, Enemy* enemy) override { OldExplosion::Init(dmg, enemy); }
    void Init(const EffectRecordMap& metadata, engine::GameObject* enemyObject) override {
        OldExplosion::Init(metadata, enemyObject);
    }
    void DeActive() override { OldExplosion::DeActive(); }
    // The damage form sparing nobody.
    void Init(int32_t dmg) { OldExplosion::Init(dmg, nullptr); }

    engine::Ref<engine::ParticleSystem> particleSystem;
};

}  // namespace game
