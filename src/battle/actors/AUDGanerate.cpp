#include "battle/actors/AUDGanerate.h"

#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

namespace game {

void AUDGanerate::Awake() {
    ins = this;
    if (!audPlayerGamePlayEffect && gameObject()) {
        engine::GameObject* player = engine::GameObject::Create("GamePlayEffect", &transform());
        audPlayerGamePlayEffect = player->AddComponent<engine::AudioSource>();
    }
    if (!audGamePlay && gameObject())
        audGamePlay = engine::GameObject::Create("GamePlay", &transform())->AddComponent<engine::AudioSource>();
    if (!audPlayerGamePlayL1 && gameObject())
        audPlayerGamePlayL1 = engine::GameObject::Create("GamePlayL1", &transform())->AddComponent<engine::AudioSource>();
}

void AUDGanerate::SoundMergeUnit() {
    if (engine::AudioSource* s = audPlayerGamePlayEffect.get()) s->PlayOneShot(engine::AudioClipLibrary::Get("MergeUnit"));
}

void AUDGanerate::SoundSpawnUnit() {
    if (engine::AudioSource* s = audPlayerGamePlayEffect.get()) s->PlayOneShot(engine::AudioClipLibrary::Get("DragUnit"));
}

void AUDGanerate::SoundKilledEnemy() {
    if (engine::AudioSource* s = audGamePlay.get())
        if (!s->isPlaying()) s->PlayOneShot(engine::AudioClipLibrary::Get("KillEnemy"));
}

void AUDGanerate::PlayFailEnemy() {
    if (engine::AudioSource* s = audPlayerGamePlayL1.get()) s->PlayOneShot(engine::AudioClipLibrary::Get("FailEndEnemy"));
}

}  // namespace game
