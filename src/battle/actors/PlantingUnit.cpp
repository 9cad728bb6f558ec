/*
 * Plays a particle burst and hides its object once the duration has passed; Init shows the object
 * and starts the Refresh routine, which does the rest.
 */
#include "battle/actors/PlantingUnit.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

void PlantingUnit::Init() {
    if (!gameObject()) return;
    if (!particleSystem) particleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
    gameObject()->SetActive(true);
    StartCoroutine(Refresh());
}

engine::Routine PlantingUnit::Refresh() {
    if (engine::ParticleSystem* ps = particleSystem.get()) ps->Play();
    co_await engine::WaitForSeconds(duration);
    gameObject()->SetActive(false);
}

}  // namespace game
