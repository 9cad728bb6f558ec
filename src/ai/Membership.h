#pragma once
// The fuzzy input classes of the bot's spawn and power-up rules: three classes each for the units
// on the board, the enemies on the route, the copies of one kind and the mana ratio. Travels in
// JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Membership : int32_t {
    UnitCount_Few = 0,
    UnitCount_Normal = 1,
    UnitCount_Lot = 2,
    EnemyCount_Few = 3,
    EnemyCount_Normal = 4,
    EnemyCount_Lot = 5,
    CountOfUnit_Few = 6,
    CountOfUnit_Normal = 7,
    CountOfUnit_Lot = 8,
    ManaState_Low = 9,
    ManaState_Ok = 10,
    ManaState_More = 11,
};

template <>
struct EnumInfo<Membership> {
    static constexpr auto members = EnumInfoSequential<12>(
        {"UnitCount_Few", "UnitCount_Normal", "UnitCount_Lot", "EnemyCount_Few", "EnemyCount_Normal", "EnemyCount_Lot",
         "CountOfUnit_Few", "CountOfUnit_Normal", "CountOfUnit_Lot", "ManaState_Low", "ManaState_Ok",
         "ManaState_More"});
};

}  // namespace game
