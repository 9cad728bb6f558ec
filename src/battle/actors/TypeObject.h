#pragma once
// The battle decoration objects the pool front serves by kind; the member name is the pool name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TypeObject : int32_t {
    EffectDestroyUnit = 0,
    IncMana = 1,
    EffectSleep = 2,
    EffectEnemyGhost = 3,
};

template <>
struct EnumInfo<TypeObject> {
    static constexpr auto members =
        EnumInfoSequential<4>({"EffectDestroyUnit", "IncMana", "EffectSleep", "EffectEnemyGhost"});
};

}  // namespace game
