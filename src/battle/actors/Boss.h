#pragma once
// A wave's boss: an enemy that uses its skills each time it has walked a further stretch of its
// route. A skill stops the boss for a moment and plays an animation; the animation calls the
// effect at its moment: AttackClock (sleep clocks), DestroyUnit (lower merge levels) or Jump (the
// dash). The skills act on the units of the board whose route the boss walks.
#include <cstdint>
#include <vector>

#include "battle/actors/Enemy.h"
#include "battle/actors/SkillEnemy.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class NodeEnemyData;
class Unit;
class UnitCreator;

class Boss : public Enemy {
public:
    static constexpr const char* PLAYER_KEYSTONE = "PlayerStonBoss";
    static constexpr const char* OPP_KEYSTONE = "OppStonBoss";
    static constexpr const char* PLAYER_KEYCLOCK = "PlayerClockBoss";
    static constexpr const char* OPP_KEYCLOCK = "OppClockBoss";
    static constexpr int32_t kSkillPool = 8;  // copies of a stone or clock pool
    static constexpr float kDestroyUnitDistance = 0.57837f;
    static constexpr float kJumpAfterDestroyDistance = 2;

    // Registers the animation events AttackClock, DestroyUnit and Jump.
    void Awake() override;
    // Pending delayed calls are cancelled and a running jump stops.
    void OnDisable() override;

    using Enemy::Init;
    // Right after the enemy initialisation: links the side's unit creator and pools, stores the
    // skill list, prepares the skills and arms the first trigger; the boss is alive.
    void Init(const std::vector<SkillEnemy>& skills, bool isPlayer);
    // Makes both sides' pools of the stones and clocks that `skills` use, as the boss's first
    // life on each side would; called on one copy of each boss pool while the match loads.
    void PrepareSkillPools(const std::vector<SkillEnemy>& skills);
    // The trigger: every `distanceUseAbility` of walked route, every skill in list order.
    void CheckBeforeMove() override;
    void UseSkill(SkillEnemy skill);
    void UseDestroyUnit() { UseSkill(SkillEnemy::DestroyUnit); }
    void UseJump() { UseSkill(SkillEnemy::Jupm); }
    // Sets the skill's pause flag and clears it after `duration` seconds.
    void WaitForMove(float duration, SkillEnemy skill);
    void ChangeWaitForMove(bool on, SkillEnemy skill);

    // Up to 2 clocks, each to a different unit of the side that is not asleep.
    void AttackClock();
    void CreateClock(Unit* unit);
    // Half of the side's units (rounded up), drawn without repeat, lose one merge level.
    void DestroyUnit();
    // Starts the dash.
    void Jump();
    // Wakes the units the clocks put to sleep and hides the clocks.
    void DeActiveSkill();
    void Dead() { IsDead = true; }

    engine::Ref<engine::GameObject> positionStartedAttack;
    float dealyAnimetion = 1.5f;
    float dealyStart = 7;
    float dealy = 7;
    std::vector<SkillEnemy> mySkill;
    engine::Ref<game::UnitCreator> _UnitCreator;
    engine::Prefab stone;
    engine::Prefab clock;
    std::vector<engine::Ref<engine::GameObject>> lsObject;
    float waitForNextLock = 5;
    std::vector<engine::Ref<Unit>> unitSleep;
    float distanceUseAbility = 2.5f;
    float tmpdiatanceUseAbility = 0;
    bool CanUseDestoryUnit = false;
    bool CanJump = false;

private:
    bool HasSkill(SkillEnemy skill) const;
    bool* PauseFlag(SkillEnemy skill);
    void EnsurePool(const char* name, const engine::Prefab& prefab, const char* line);
    engine::Routine Wait(float duration, SkillEnemy skill);
    engine::Coroutine jumpRoutine_;
};

}  // namespace game
