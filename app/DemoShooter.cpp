/*
 * Runs a loop of timer, animator and event: the repeating Attack sets the trigger, and the
 * animation calls Fire at its own moment.
 */
#include "DemoShooter.h"

#include "engine/Animator.h"
#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/WorldText.h"

namespace game {

void DemoShooter::Awake() {
    RegisterMethod("Fire", [this] { Fire(); });
    RegisterMethod("Attack", [this] {
        if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("attack");
    });
}

// With the default interval, attacks start at 0.5, 2.5 and 4.5 seconds.
void DemoShooter::Start() { Invoke("Attack", 0.5f, interval); }

void DemoShooter::Fire() {
    ++shots_;
    if (auto* m = muzzle.get()) {
        // Clears particles left from the last shot so that each burst starts afresh.
        m->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        m->Play();
    }
    if (auto* p = player.get()) p->PlayOneShot(engine::AudioClipLibrary::Get("Fire1"), 0.8f);
    if (auto* c = counter.get()) c->SetText("shots: " + std::to_string(shots_));
}

}  // namespace game
