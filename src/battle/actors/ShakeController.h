#pragma once
// The boss roulette: before a wave's boss enters, a strip of boss pictures spins ten times, each
// spin slower than the last, stops on the chosen boss, and the panel scales out while the boss
// icon of that kind appears. Init restarts it from the opening whenever it is called.
#include <cstdint>
#include <vector>

#include "battle/actors/EnemyType.h"
#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace game {

class AUDGanerate;

class ShakeController : public engine::Behaviour {
public:
    static constexpr int32_t kSpins = 10;
    static constexpr float kSpinHeight = 700;
    static constexpr float kStopDiv = 900;
    static constexpr float kStopTribunal = 450;
    static constexpr float kOpenTime = 1.3f;    // game time from Init to the first spin
    static constexpr float kHoldTime = 2.5f;    // from the stop to the scale-out and the fade-out
    static constexpr float kSpinStep = 0.05f;   // each spin is this much longer than the last

    void Awake() override;
    // Whenever the panel is enabled, the routines it still runs from an earlier roulette stop.
    void OnEnable() override { StopAllCoroutines(); }

    // Opens the roulette and runs it until it has stopped on `type`.
    void Init(EnemyType type);
    // Its steps, each started by the one before.
    void AnimShake();
    void Shake();
    void AnimFinal();
    void AnimScaleUp();
    void AnimScaleDown();
    void BossVectorReset();
    void BossVectorShow(EnemyType type);
    // After `time` seconds of real time, the boss pictures fade in (`value`) or out over 1 s.
    engine::Routine AnimColor(float time, bool value);

    engine::Ref<engine::GameObject> objectShaked;
    EnemyType enemyType = EnemyType::BossDiv;
    engine::Ref<engine::ParticleSystem> particleStartSearch;
    engine::Ref<engine::ParticleSystem> particleStartRandom;
    engine::Ref<engine::ParticleSystem> particleFinishChoosedBoss;
    engine::Ease endEase = engine::Ease::OutBack;
    std::vector<engine::Ref<engine::ui::Image>> imgAllBoss;
    engine::Ref<engine::GameObject> bossVectorIcon;
    engine::Ref<engine::GameObject> bossDiv;
    engine::Ref<engine::GameObject> bossTribunal;
    engine::Vector2 from{0, 0};
    float DurationFast = 0.05f;
    float DurationFinal = 0.8f;
    int32_t count = 0;
    engine::Ref<game::AUDGanerate> AUDGanerate;

private:
    engine::Transform* Strip() const;
};

}  // namespace game
