#pragma once
// The kinds of opponent action record: what the opponent side does when it runs one.
// Stored as a 32-bit number; travels in the record's text form as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TaskNwtworkType : int32_t {
    UnitSpawn = 0,         // a unit of a kind on a cell
    UnitMerge = 1,         // the unit on one cell merged into the unit on another
    UnitMergeSetType = 2,  // the same merge, with the kind of the resulting unit given
    UnitPowerup = 3,       // the deck button (mana level-up) of a kind pressed
    UseHeroAbility = 4,    // the hero's morale bar filled and its skill used
    EnemyKill = 5,         // no effect
    Loss = 6,              // the opponent has lost: the match ends
};

template <>
struct EnumInfo<TaskNwtworkType> {
    static constexpr auto members = EnumInfoSequential<7>(
        {"UnitSpawn", "UnitMerge", "UnitMergeSetType", "UnitPowerup", "UseHeroAbility", "EnemyKill", "Loss"});
};

}  // namespace game
