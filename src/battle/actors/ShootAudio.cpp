/*
 * The object's active flag is the whole play state: Init raises it with the sound and LateUpdate
 * lowers it when the source stops, which is how ShootAudioSystem finds the player free again.
 */
#include "battle/actors/ShootAudio.h"

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/ShootAudioSystem.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

namespace game {

void ShootAudio::Init(engine::AudioClipPtr c) {
    if (!ShootAudioSystem) ShootAudioSystem = ShootAudioSystem::Instance;
    if (!audioSource && gameObject()) audioSource = gameObject()->GetComponent<engine::AudioSource>();
    clip = std::move(c);
    AUDGanerate* audio = AUDGanerate::ins;
    if (audio && audio->isMuteEffect) return;
    engine::AudioSource* player = audioSource.get();
    if (!player || !gameObject()) return;
    // Activation precedes Play, because a source on an inactive object does not sound.
    gameObject()->SetActive(true);
    player->SetClip(clip);
    player->Play();
}

void ShootAudio::LateUpdate() {
    engine::AudioSource* player = audioSource.get();
    if (player && !player->isPlaying()) gameObject()->SetActive(false);
}

}  // namespace game
