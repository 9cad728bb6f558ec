/*
 * Filters trigger entries by tag, so the untagged gem dragged across the area changes nothing; a
 * counted arrival updates the total even without a sound or label.
 */
#include "DemoEndPoint.h"

#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/WorldText.h"

namespace game {

void DemoEndPoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Enemy") && !other.CompareTag("Boss")) return;
    ++arrivals_;
    if (auto* a = player.get()) a->PlayOneShot(engine::AudioClipLibrary::Get("KillEnemy"));
    if (auto* l = label.get()) l->SetText("arrived: " + std::to_string(arrivals_));
}

}  // namespace game
