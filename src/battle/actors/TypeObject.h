#pragma once
// The battle decoration objects the pool front serves by kind; the member name is the pool name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TypeObject : int32_t {
    EffectDestroyUnit = 0,  // the Shaman's flying destruction marker
    IncMana = 1,            // the mana text above an enemy that gives mana
    EffectSleep = 2,
    EffectEnemyGhost = 3,  // the ghost of an enemy removed at the end of a wave
};

template <>
struct EnumInfo<TypeObject> {
    static constexpr auto members =
        EnumInfoSequential<4>({"EffectDestroyUnit", "IncMana", "EffectSleep", "EffectEnemyGhost"});
};

}  // namespace game
