/*
 * Shows its object, plays the particles and starts a routine that deactivates the object after
 * kShowSeconds; without a game object Init does nothing at all.
 */
#include "battle/actors/FaildController.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

void FaildController::Init() {
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    if (!particleSystem) particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* ps = particleSystem.get()) ps->Play();
    StartCoroutine(HideLater());
}

engine::Routine FaildController::HideLater() {
    co_await engine::WaitForSeconds(kShowSeconds);
    gameObject()->SetActive(false);
}

}  // namespace game
