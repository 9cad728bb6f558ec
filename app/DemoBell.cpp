/*
 * Counts each press, then plays the click and the burst; either reference may be unset without
 * stopping the count.
 */
#include "DemoBell.h"

#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"

namespace game {

void DemoBell::OnPointerDown(const engine::WorldPointer& /*p*/) {
    ++clicks_;
    if (auto* a = player.get()) {
        a->Stop();
        a->PlayOneShot(engine::AudioClipLibrary::Get("buttonClick"));
    }
    if (auto* b = burst.get()) b->Play();
}

}  // namespace game
