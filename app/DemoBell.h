#pragma once
// A demo button in the world: a click plays the click sound and a small burst.
#include "engine/Behaviour.h"
#include "engine/IPointerDragHandler.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class DemoBell : public engine::Behaviour, public engine::IPointerDragHandler {
public:
    engine::Ref<engine::AudioSource> player;
    engine::Ref<engine::ParticleSystem> burst;

    int clicks() const { return clicks_; }
    void OnPointerDown(const engine::WorldPointer& p) override;

private:
    int clicks_ = 0;
};

}  // namespace game
