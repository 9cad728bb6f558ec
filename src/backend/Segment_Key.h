#pragma once
// The player figures a segment rule can name; travels by member name. Only Frequency, Recency and
// Monetary are evaluated: a rule on any other key never excludes a player.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Segment_Key : int32_t {
    Frequency = 0,
    Recency = 1,
    Monetary = 2,
    LastBuy = 3,
    MaxBuy = 4,
    TotalBuy = 5,
    MatchPerDay = 6,
    TotalMatch = 7,
    WinRate = 8,
};

template <>
struct EnumInfo<Segment_Key> {
    static constexpr auto members = EnumInfoSequential<9>({"Frequency", "Recency", "Monetary", "LastBuy", "MaxBuy",
                                                           "TotalBuy", "MatchPerDay", "TotalMatch", "WinRate"});
};

}  // namespace game
