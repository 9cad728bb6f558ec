#pragma once
// The demo's animated tower: every few seconds it fires its animator's "attack" trigger; the
// attack state's "Fire" event plays a muzzle burst and the shot sound and counts the shot.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace game {

class DemoShooter : public engine::Behaviour {
public:
    float interval = 2.0f;
    engine::Ref<engine::ParticleSystem> muzzle;
    engine::Ref<engine::AudioSource> player;
    engine::Ref<engine::WorldText> counter;

    int shots() const { return shots_; }

    void Awake() override;
    void Start() override;

private:
    void Fire();
    int shots_ = 0;
};

}  // namespace game
