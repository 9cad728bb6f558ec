#pragma once
// The kinds of visual effect a board cell shows for its unit (states such as sleep and stun, and
// one-off events such as a merge or mana gained). Keys the effect table and a cell's effect objects.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class EffectOnCell : int32_t {
    SentryDmgInc = 0,
    HexInSide = 1,
    AddCharge = 2,
    ManaPowerUp = 3,
    DestroyUnit = 4,
    AttackSpeedReduction = 5,
    AttackSpeedInc = 6,
    ShamanPetOnUnit = 7,
    DecUnitWithShaman = 8,
    StunUnit = 9,
    Sleep = 10,
    IncMana = 11,
    PlantingUnit = 12,
    SpawnUnit = 13,
    MonkManaUp = 14,
    Merge = 15,
    UnitEndMatchDie = 16,
};

template <>
struct EnumInfo<EffectOnCell> {
    static constexpr auto members = EnumInfoSequential<17>(
        {"SentryDmgInc", "HexInSide", "AddCharge", "ManaPowerUp", "DestroyUnit", "AttackSpeedReduction",
         "AttackSpeedInc", "ShamanPetOnUnit", "DecUnitWithShaman", "StunUnit", "Sleep", "IncMana", "PlantingUnit",
         "SpawnUnit", "MonkManaUp", "Merge", "UnitEndMatchDie"});
};

}  // namespace game
