#include "battle/actors/AUDGanerate.h"

#include <utility>

#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"

namespace game {

void AUDGanerate::Awake() {
    engine::RegisterInstance(ins, this);
    if (!gameObject()) return;
    for (auto [player, name] : {std::pair{&audPlayerGamePlayEffect, "GamePlayEffect"}, std::pair{&audPlayerMenuEffect, "MenuEffect"}})
        if (!*player) *player = engine::GameObject::Create(name, &transform())->AddComponent<engine::AudioSource>();
}

void AUDGanerate::SoundMergeUnit() {
    if (engine::AudioSource* s = audPlayerGamePlayEffect.get()) s->PlayOneShot(engine::AudioClipLibrary::Get("MergeUnit"));
}

void AUDGanerate::SoundSpawnUnit() {
    if (engine::AudioSource* s = audPlayerGamePlayEffect.get()) s->PlayOneShot(engine::AudioClipLibrary::Get("DragUnit"));
}

void AUDGanerate::ButtonClick() {
    engine::AudioSource* click = audPlayerMenuEffect.get();
    if (!click) return;
    if (click->isPlaying()) click->Stop();
    click->PlayOneShot(engine::AudioClipLibrary::Get("buttonClick"));
}

}  // namespace game
