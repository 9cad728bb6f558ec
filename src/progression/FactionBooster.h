#pragma once
// The kinds of faction booster; None is no booster.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class FactionBooster : int32_t {
    None = 0,
    CashBack = 1,
};

template <>
struct EnumInfo<FactionBooster> {
    static constexpr auto members = EnumInfoSequential<2>({"None", "CashBack"});
};

}  // namespace game
