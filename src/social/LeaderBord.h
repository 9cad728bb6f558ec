#pragma once
// The boards of the previous period's ranking; sent to the server by member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class LeaderBord : int32_t { KZD_AmatureDay = 0, KZD_LegendTotal = 1 };

template <>
struct EnumInfo<LeaderBord> {
    static constexpr auto members = EnumInfoSequential<2>({"KZD_AmatureDay", "KZD_LegendTotal"});
};

}  // namespace game
