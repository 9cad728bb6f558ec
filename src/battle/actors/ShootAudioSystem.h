#pragma once
// The pool of small players for short, frequent sounds (shots, arrows, the boss roulette). One
// throttle serves all throttled requests: after a sound of length L asked with factor f, every
// throttled request is dropped for L x f seconds of real time. Pool sounds play only while the
// menu frame is hidden (as in battle). The pool only grows; idle players are reused.
#include <cstdint>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace game {

class ShootAudio;

class ShootAudioSystem : public engine::Behaviour {
public:
    static inline ShootAudioSystem* Instance = nullptr;

    ShootAudioSystem();
    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Throttled: dropped before `delayDuration`; otherwise moves it to now + length x factor and
    // plays when CanPlay (a request refused by CanPlay still moves the throttle).
    void PlayBulletAudio(const engine::AudioClipPtr& clip, float factor);
    // Not throttled: plays when CanPlay.
    void PlayForcePlayAudio(const engine::AudioClipPtr& clip);
    // False while the screen hub's menu frame is active.
    bool CanPlay() const;
    // The first idle player, or a new one made from the template under this object.
    ShootAudio* GetAudio();

    // The template of one shot player (an inactive object with an AudioSource and a ShootAudio).
    engine::Prefab shotTemplate;
    int32_t maxSoundCanPlay = 6;
    float delayQuotientNormalize = 1;
    float NinjadelayQuotientNormalize = 1;
    std::vector<engine::Ref<ShootAudio>> clipList;
    double delayDuration = 0;  // real time before which throttled requests are dropped
};

}  // namespace game
