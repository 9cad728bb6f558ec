#include "battle/actors/FaildController.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

void FaildController::Init() {
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    if (!particleSystem) particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* p = particleSystem.get()) p->Play();
    StartCoroutine(HideLater());
}

engine::Routine FaildController::HideLater() {
    co_await engine::WaitForSeconds(1);
    gameObject()->SetActive(false);
}

}  // namespace game
