/*
 * Ends a poison cloud in two stages: the particles stop first, and the trap itself resets and
 * hides later.
 */
#include "battle/actors/TrapPoisonPlague.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace game {

void TrapPoisonPlague::Init(bool isPlayer, float seconds, int32_t damage) {
    VenomTrap::Init(isPlayer, seconds, damage);
    if (!particleSystem && gameObject()) particleSystem = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::ParticleSystem* p = particleSystem.get()) p->Play();
}

// True one second early: with an end time of 20, DeActive is due from 19 on, but until 20 it only
// stops the particles.
bool TrapPoisonPlague::CheckEndDuration() const { return NodeTimeEnemy::Now() >= trapDuration - 1; }

void TrapPoisonPlague::DeActive() {
    if (trapDuration <= NodeTimeEnemy::Now()) {
        Trap::DeActive();
        return;
    }
    if (engine::ParticleSystem* p = particleSystem.get(); p && p->isPlaying()) p->Stop(true);
}

}  // namespace game
