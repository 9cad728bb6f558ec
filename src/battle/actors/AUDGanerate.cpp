#include "battle/actors/AUDGanerate.h"

#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"

namespace game {

void AUDGanerate::Awake() {
    engine::RegisterInstance(ins, this);
    if (!audPlayerGamePlayEffect && gameObject()) {
        engine::GameObject* player = engine::GameObject::Create("GamePlayEffect", &transform());
        audPlayerGamePlayEffect = player->AddComponent<engine::AudioSource>();
    }
}

void AUDGanerate::SoundMergeUnit() {
    if (engine::AudioSource* s = audPlayerGamePlayEffect.get()) s->PlayOneShot(engine::AudioClipLibrary::Get("MergeUnit"));
}

void AUDGanerate::SoundSpawnUnit() {
    if (engine::AudioSource* s = audPlayerGamePlayEffect.get()) s->PlayOneShot(engine::AudioClipLibrary::Get("DragUnit"));
}

}  // namespace game
