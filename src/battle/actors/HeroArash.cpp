/*
 * Fires timed volleys of pooled arrows at random enemies of one side. Init copies the hero's
 * record, reads the level's damage and starts Shoot, which waits for the draw and then calls
 * Volley until its deadline has passed. Side and damage travel as arguments, so a running routine
 * keeps its own values when Init changes the members.
 */
#include "battle/actors/HeroArash.h"

#include <exception>
#include <vector>

#include "battle/EnemyCollectionHandler.h"
#include "battle/ObjectPooler.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Bullet.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "battle/actors/HeroDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

namespace {
float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }
}  // namespace

void HeroArash::Init(Hero& user) {
    if (!AUDGanerate) AUDGanerate = AUDGanerate::ins;
    hero = &user;
    isPlayer = user.isPlayer;
    const HeroData* record = HeroDataCTRL::ins ? HeroDataCTRL::ins->GetData(user.Kind()) : nullptr;
    heroData = record ? *record : HeroData();
    const LevelData* level = heroData.LevelAt(user.heroLvl);
    StartCoroutine(Shoot(isPlayer, level ? level->Dmg() : 0));
}

engine::Routine HeroArash::Shoot(bool side, int32_t damage) {
    timeCounter = Now();
    co_await engine::WaitForSeconds(kDraw);
    // The deadline is set after the draw, so the draw does not shorten the shooting.
    const float endTime = Now() + heroActiveTimer;
    while (true) {
        timeCounter = Now();
        // Checked before the pause, so one last volley can land just after the deadline: with 2
        // seconds and 0.09 second pauses, about 23 at most.
        if (timeCounter > endTime) break;
        co_await engine::WaitForSeconds(kVolleyPause);
        // A failure costs the rest of this volley, while the routine carries on with the next.
        try {
            Volley(side, damage);
        } catch (const std::exception& e) {
            engine::Log::Debug(std::string("Arash volley: ") + e.what());
        }
    }
}

int HeroArash::Volley(bool side, int32_t damage) {
    EnemyCollectionHandler* registry = Hero::SideEnemies(side);
    if (!registry) return 0;
    const std::vector<Enemy*> targets = registry->GetRandomEnemieByCount(kArrowsPerVolley);
    if (targets.empty()) return 0;
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    ObjectPooler* pooler = objectPooler.get();
    if (!pooler || !arrow.valid()) {
        engine::Log::Error(pooler ? "Arash: no arrow template" : "Arash: no pools");
        return 0;
    }
    // The pool is created on the first volley that needs it and found by the template's name
    // afterwards.
    if (!pooler->IsHasKey(arrow.name())) ObjectPooler::CreateObjectPool(arrow.name(), arrow, kArrowPoolSize);
    engine::GameObject* pivot = (side ? pivotPlayer : pivotOpp).get();
    const engine::Vector3 at = pivot ? pivot->transform().position() : transform().position();
    const engine::Vector3 turn = pivotPlayer ? pivotPlayer->transform().eulerAngles() : engine::Vector3{};
    int shot = 0;
    for (Enemy* target : targets) {
        engine::GameObject* o = pooler->SpawnFromPool(arrow.name(), at);
        Bullet* b = o ? o->GetComponent<Bullet>() : nullptr;
        // An object that could not be spawned or has no Bullet is skipped and left out of the
        // returned count.
        if (!b) continue;
        o->transform().SetEulerAngles(turn);
        o->SetActive(true);
        b->Init(side, target, damage);
        if (game::AUDGanerate* audio = AUDGanerate.get()) audio->SoundFireArrowArash();
        ++shot;
    }
    return shot;
}

}  // namespace game
