/*
 * Both play requests end in GetAudio, which lends out a player whose object is inactive, and
 * ShootAudio::Init then activates it. The player is never handed back explicitly: it counts as
 * free as soon as it deactivates itself.
 */
#include "battle/actors/ShootAudioSystem.h"

#include "battle/actors/ShootAudio.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "shell/UiCtrl.h"

namespace game {

ShootAudioSystem::ShootAudioSystem()
    : shotTemplate("ShootAudio", [](engine::GameObject& root) {
          root.AddComponent<engine::AudioSource>();
          root.AddComponent<ShootAudio>();
          // Copies start inactive, so a new one already counts as idle until Init wakes it.
          root.SetActive(false);
      }) {}

void ShootAudioSystem::PlayBulletAudio(const engine::AudioClipPtr& clip, float factor) {
    if (!clip) return;
    double now = engine::Time::realtimeSinceStartup();
    if (now < delayDuration) return;
    // A 0.4 s clip with factor 0.5 asked at 10.0 s blocks throttled requests until 10.2 s.
    delayDuration = now + static_cast<double>(clip->length()) * factor;
    if (!CanPlay()) return;
    if (ShootAudio* player = GetAudio()) player->Init(clip);
}

void ShootAudioSystem::PlayForcePlayAudio(const engine::AudioClipPtr& clip) {
    if (!clip || !CanPlay()) return;
    if (ShootAudio* player = GetAudio()) player->Init(clip);
}

bool ShootAudioSystem::CanPlay() const {
    UiCtrl* hub = UiCtrl::ins;
    engine::GameObject* frame = hub ? hub->safeArea.get() : nullptr;
    // With no hub or no frame, the menu counts as hidden and sounds may play.
    return !(frame && frame->activeInHierarchy());
}

ShootAudio* ShootAudioSystem::GetAudio() {
    for (const engine::Ref<ShootAudio>& ref : clipList)
        if (ShootAudio* player = ref.get())
            if (player->gameObject() && !player->gameObject()->activeSelf()) return player;
    engine::GameObject* copy = shotTemplate.Instantiate(&transform());
    ShootAudio* player = copy ? copy->GetComponent<ShootAudio>() : nullptr;
    if (!player) {
        engine::Log::Warning("ShootAudioSystem: the shot template has no ShootAudio");
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    clipList.emplace_back(player);
    return player;
}

}  // namespace game
