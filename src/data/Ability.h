#pragma once
// The action of a card ability in the card data; battle behaviour is fixed per unit kind, not chosen by it.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Ability : int32_t {
    slow = 0,
    stun = 1,
    RandomDmg = 2,
    killHit = 3,
    moreDmg = 4,
    venom = 5,
    incPoison = 6,
    armorDestruction = 7,
    addMana = 8,
    first3Enemy = 9,
    aoe = 10,
    rndRouteSelection = 11,
    KillHitPercent = 12,
    CalculationMana = 13,
    bossDmgInc = 14,
    CantMoveTargetInAttack = 15,
    LightningEnemyWithRank = 16,
    TimeKeepingArea = 17,
    PlusDmgIncLimit = 18,
    BufAttackSpeed = 19,
    TakeMana = 20,
    OddActive = 21,
    changePos = 22,
    takeShield = 23,
    ChargeCell = 24,
    DmgPerCharge = 25,
    MergeWithOtherTypeOneWay = 26,
    MergeWithOtherTypeTwoWay = 27,
    ChangeType = 28,
    UnChangeType = 29,
    IncMerge = 30,
    DestroyUnitOPP = 31,
    CreateEnemy = 32,
    CritDmgInc = 33,
    atkSpeedInc = 34,
    CritKillHit = 35,
    PlusDmgInc = 36,
};

template <>
struct EnumInfo<Ability> {
    static constexpr auto members = EnumInfoSequential<37>({
        "slow", "stun", "RandomDmg", "killHit", "moreDmg", "venom", "incPoison",
        "armorDestruction", "addMana", "first3Enemy", "aoe", "rndRouteSelection",
        "KillHitPercent", "CalculationMana", "bossDmgInc", "CantMoveTargetInAttack",
        "LightningEnemyWithRank", "TimeKeepingArea", "PlusDmgIncLimit", "BufAttackSpeed",
        "TakeMana", "OddActive", "changePos", "takeShield", "ChargeCell", "DmgPerCharge",
        "MergeWithOtherTypeOneWay", "MergeWithOtherTypeTwoWay", "ChangeType", "UnChangeType",
        "IncMerge", "DestroyUnitOPP", "CreateEnemy", "CritDmgInc", "atkSpeedInc", "CritKillHit",
        "PlusDmgInc"});
};

}  // namespace game
