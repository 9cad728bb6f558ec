/*
 * Runs one use of the skill as three coroutines that Init starts together: one plays sounds until
 * an end time, one stops the particles and one deals the damage. Init works out the side, the
 * particle system and the damage once and passes them on as arguments, so a later change of those
 * fields does not reach a rain already running.
 */
#include "battle/actors/HeroHadi.h"

#include <exception>
#include <vector>

#include "battle/EnemyCollectionHandler.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/actors/HeroDataCTRL.h"
#include "battle/actors/NodeAUDGamePlay.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace game {

namespace {
float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }
}  // namespace

void HeroHadi::Init(Hero& user) {
    if (!AUDGanerate) AUDGanerate = AUDGanerate::ins;
    hero = &user;
    isPlayer = user.isPlayer;
    const HeroData* record = HeroDataCTRL::ins ? HeroDataCTRL::ins->GetData(HeroType::Hadi) : nullptr;
    heroData = record ? *record : HeroData();
    // A missing record or level gives damage 0; the rain, its sounds and the damage pass still
    // run.
    const LevelData* level = heroData.LevelAt(user.heroLvl);
    const int32_t damage = level ? level->Dmg() : 0;

    engine::Ref<engine::ParticleSystem> rain = isPlayer ? psDumbbleRainPlayer : psDumbbleRainOpp;
    if (engine::ParticleSystem* ps = rain.get()) ps->Play();
    StartCoroutine(RainSound(Now() + heroActiveTimer));
    StartCoroutine(StopRain(rain));
    StartCoroutine(Damage(isPlayer, engine::Random::Range(kLeastDamageDelay, heroActiveTimer), damage));
}

engine::Routine HeroHadi::RainSound(float endTime) {
    timeCounter = Now();
    // The end is tested only between rounds, so the last sound can come up to one pause late: 2.5
    // s with pauses of 0.12 to 0.3 s gives about 9 to 21 sounds.
    while (timeCounter <= endTime) {
        co_await engine::WaitForSeconds(engine::Random::Range(range.x, range.y));
        game::AUDGanerate* audio = AUDGanerate.get();
        if (audio && audio->audSource) audio->PlayAnySoundForce(audio->audSource->Dumbbell);
        timeCounter = Now();
    }
}

engine::Routine HeroHadi::StopRain(engine::Ref<engine::ParticleSystem> rain) {
    co_await engine::WaitForSeconds(heroActiveTimer);
    if (engine::ParticleSystem* ps = rain.get()) ps->Stop();
}

engine::Routine HeroHadi::Damage(bool side, float delay, int32_t damage) {
    co_await engine::WaitForSeconds(delay);
    // Looked up after the wait, so the pass takes the enemies registered now, not those present
    // when the rain began.
    EnemyCollectionHandler* registry = Hero::SideEnemies(side);
    if (!registry) co_return;
    try {
        for (Enemy* enemy : registry->EnemyCollection())
            if (enemy) enemy->Hit(damage);
    } catch (const std::exception& e) {
        engine::Log::Debug(std::string("Hadi damage: ") + e.what());
    }
}

}  // namespace game
