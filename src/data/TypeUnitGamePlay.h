#pragma once
// The role of a unit kind for the bot; a kind that no role lists counts as Support.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TypeUnitGamePlay : int32_t {
    Attack = 0,
    NoAttack = 1,
    Support = 2,
};

template <>
struct EnumInfo<TypeUnitGamePlay> {
    static constexpr auto members = EnumInfoSequential<3>({
        "Attack", "NoAttack", "Support"});
};

}  // namespace game
