/*
 * Times a boss's skills by the distance it has walked. Init links the boss to one side and sets
 * the first threshold; CheckBeforeMove compares the walked distance with it and hands each listed
 * skill to UseSkill. That sets off an animation and raises a pause flag, which a coroutine lowers
 * again. The effects are separate methods, registered by name in Awake. Slept units and spawned
 * clocks are remembered in unitSleep and lsObject, so that DeActiveSkill can undo them.
 */
#include "battle/actors/Boss.h"

#include <algorithm>

#include "battle/GameCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/actors/Clock.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

void Boss::Awake() {
    RegisterMethod("AttackClock", [this] { AttackClock(); });
    RegisterMethod("DestroyUnit", [this] { DestroyUnit(); });
    RegisterMethod("Jump", [this] { Jump(); });
}

void Boss::OnDisable() {
    CancelInvoke();
    // The handle is emptied as well, so that Jump in a later life doesn't try to stop a finished
    // dash.
    if (jumpRoutine_) StopCoroutine(jumpRoutine_);
    jumpRoutine_ = {};
}

bool Boss::HasSkill(SkillEnemy skill) const {
    return std::find(mySkill.begin(), mySkill.end(), skill) != mySkill.end();
}

// Does nothing when the pool exists, so the later lives of a boss, and other bosses of the same
// side, share one pool per key.
void Boss::EnsurePool(const char* name, const engine::Prefab& prefab, const char* line) {
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!pooler || pooler->IsHasKey(name)) return;
    engine::Log::Debug(line);
    ObjectPooler::CreateObjectPool(name, prefab, kSkillPool);
}

void Boss::PrepareSkillPools(const std::vector<SkillEnemy>& skills) {
    // Both sides are covered because the keys differ per side. Init then finds the keys present
    // and creates nothing during play.
    for (bool isPlayer : {true, false})
        for (SkillEnemy skill : skills) {
            if (skill == SkillEnemy::lockUnit)
                ObjectPooler::CreateObjectPool(isPlayer ? PLAYER_KEYSTONE : OPP_KEYSTONE, stone, kSkillPool);
            else if (skill == SkillEnemy::sleepUnit)
                ObjectPooler::CreateObjectPool(isPlayer ? PLAYER_KEYCLOCK : OPP_KEYCLOCK, clock, kSkillPool);
        }
}

void Boss::Init(const std::vector<SkillEnemy>& skills, bool isPlayer) {
    if (!animator && gameObject()) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    if (!OppCTRL) OppCTRL = game::OppCTRL::ins;
    // Linked only while empty: a pooled boss keeps the creator of the side it was first
    // initialised for.
    if (!_UnitCreator) {
        if (isPlayer && _GameCTRL)
            _UnitCreator = _GameCTRL->UnitCreator;
        else if (!isPlayer && OppCTRL)
            _UnitCreator = OppCTRL->UnitCreator;
    }
    IsPlayer = isPlayer;
    mySkill = skills;
    for (SkillEnemy skill : mySkill) {
        switch (skill) {
            case SkillEnemy::lockUnit:
                EnsurePool(isPlayer ? PLAYER_KEYSTONE : OPP_KEYSTONE, stone, isPlayer ? "Ston Player" : "Ston OPP");
                break;
            case SkillEnemy::sleepUnit:
                EnsurePool(isPlayer ? PLAYER_KEYCLOCK : OPP_KEYCLOCK, clock, isPlayer ? "Clock Player" : "Clock OPP");
                break;
            case SkillEnemy::DestroyUnit:
                // Also restores the short first stretch, which UseSkill may have lengthened in an
                // earlier life.
                distanceUseAbility = kDestroyUnitDistance;
                CanUseDestoryUnit = true;
                break;
            // The first trigger only arms the jump; the second one performs it.
            case SkillEnemy::Jupm: CanJump = false; break;
            default: break;
        }
    }
    // Must follow the loop, because the DestroyUnit case changes the stretch that the first
    // threshold is taken from.
    tmpdiatanceUseAbility = distanceUseAbility;
    lsObject.clear();
    IsDead = false;
}

void Boss::CheckBeforeMove() {
    // A stretch of 0 turns the skills off and also keeps the division from meeting a zero
    // threshold. With a stretch of 2.5, a distance of 2.4 gives 0.96 and returns; 2.6 gives 1.04
    // and triggers, and the next threshold is 5.
    if (distanceUseAbility == 0 || distance / tmpdiatanceUseAbility < 1) return;
    // Iterates over a copy, so the loop stays valid even if a skill changes mySkill.
    const std::vector<SkillEnemy> skills = mySkill;
    for (SkillEnemy skill : skills) UseSkill(skill);
    // Added after the skills have run, so a stretch changed by UseSkill counts at once. With
    // DestroyUnit and Jupm listed, the first trigger comes at 0.57837 and the next at 0.57837 + 2
    // = 2.57837.
    tmpdiatanceUseAbility += distanceUseAbility;
}

void Boss::UseSkill(SkillEnemy skill) {
    engine::Animator* anim = animator.get();
    switch (skill) {
        case SkillEnemy::Jupm:
            if (CanJump) {
                if (anim) anim->SetTrigger("Jump");
                WaitForMove(0.5f, SkillEnemy::Jupm);
            } else {
                CanJump = true;
            }
            break;
        case SkillEnemy::DestroyUnit:
            // Once per life: Init sets the flag again.
            if (!CanUseDestoryUnit) break;
            CanUseDestoryUnit = false;
            if (anim) anim->SetTrigger("attack");
            WaitForMove(2, SkillEnemy::DestroyUnit);
            if (HasSkill(SkillEnemy::Jupm)) distanceUseAbility = kJumpAfterDestroyDistance;
            break;
        case SkillEnemy::sleepUnit:
            if (anim) anim->SetTrigger("attack");
            WaitForMove(3, SkillEnemy::sleepUnit);
            break;
        default: break;
    }
}

// Each pausing skill has its own flag, so the end of one pause can't cut short another that still
// runs. Skills without a pause give null, which ChangeWaitForMove ignores.
bool* Boss::PauseFlag(SkillEnemy skill) {
    switch (skill) {
        case SkillEnemy::Jupm: return &WaitForSkiilJump;
        case SkillEnemy::DestroyUnit: return &WaitForSkiilDestroy;
        case SkillEnemy::sleepUnit: return &WaitForSkiilSleepUnit;
        default: return nullptr;
    }
}

void Boss::ChangeWaitForMove(bool on, SkillEnemy skill) {
    if (bool* flag = PauseFlag(skill)) *flag = on;
}

void Boss::WaitForMove(float duration, SkillEnemy skill) {
    ChangeWaitForMove(true, skill);
    if (isActiveAndEnabled()) StartCoroutine(Wait(duration, skill));
}

engine::Routine Boss::Wait(float duration, SkillEnemy skill) {
    co_await engine::WaitForSeconds(duration);
    ChangeWaitForMove(false, skill);
}

// ---- Skill effects --------------------------------------------------------------------------------

void Boss::AttackClock() {
    UnitCreator* side = _UnitCreator.get();
    if (!side) return;
    // The first unit chosen is passed to the second search to keep it from being picked twice.
    // With no unit left to pick, fewer than two clocks are sent.
    Unit* previous = nullptr;
    for (int sent = 0; sent < 2; ++sent) {
        Unit* unit = side->GetRndUnitUnSleep(previous);
        if (!unit) break;
        CreateClock(unit);
        previous = unit;
    }
}

void Boss::CreateClock(Unit* unit) {
    if (!unit) return;
    // Recorded before the pool is asked, so DeActiveSkill covers the unit even when no clock could
    // be spawned.
    unitSleep.emplace_back(unit);
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!pooler) return;
    // Clocks start at the attack point if one is set, otherwise at the boss itself.
    engine::Vector3 from = positionStartedAttack ? positionStartedAttack->transform().position() : transform().position();
    engine::GameObject* object = pooler->SpawnFromPool(IsPlayer ? PLAYER_KEYCLOCK : OPP_KEYCLOCK, from);
    if (!object) return;
    if (Clock* c = object->GetComponent<Clock>()) c->init(1, unit);
    lsObject.emplace_back(object);
}

void Boss::DestroyUnit() {
    UnitCreator* side = _UnitCreator.get();
    if (!side || !side->UnitGameController) return;
    // Works on a copy, so units that leave or join the collection during DownMerge don't disturb
    // the draw.
    UnitList pool = *side->UnitGameController->UnitCollection;
    std::erase_if(pool, [](const engine::Ref<Unit>& u) { return !u; });
    const int count = static_cast<int>(pool.size());
    // Half rounded up: 5 units give 2 + 1 = 3, a single unit gives 1, and an empty board gives 0.
    const int n = count / 2 + count % 2;
    for (int i = 0; i < n && !pool.empty(); ++i) {
        int at = engine::Random::Range(0, static_cast<int>(pool.size()));
        engine::Ref<Unit> unit = pool[at];
        pool.erase(pool.begin() + at);
        // Checked again at each draw, since an earlier DownMerge may have removed this unit. A
        // skipped unit still uses up one of the n draws.
        if (unit && !unit->IsDestroy) unit->DownMerge(1);
    }
}

void Boss::Jump() {
    // A dash already running is replaced, so two never move the boss together.
    if (jumpRoutine_) StopCoroutine(jumpRoutine_);
    jumpRoutine_ = isActiveAndEnabled() ? StartCoroutine(SkillJump()) : engine::Coroutine{};
}

void Boss::DeActiveSkill() {
    // Units may have been destroyed since the clock was sent, so each reference is tested before
    // waking.
    for (const auto& u : unitSleep)
        if (Unit* unit = u.get())
            if (!unit->IsDestroy) unit->SetSleeped(false);
    unitSleep.clear();
    for (const auto& o : lsObject)
        if (engine::GameObject* object = o.get()) object->SetActive(false);
    lsObject.clear();
}

}  // namespace game
