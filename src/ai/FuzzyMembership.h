#pragma once
// The crisp classes the hard strategy sorts its board into: units on the board, enemies on the
// route, the bot's mana. Travels in JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class FuzzyMembership : int32_t {
    FewUnit = 0,
    NormalUnit = 1,
    LotUnit = 2,
    FewEnemy = 3,
    NormalEnemy = 4,
    LotEnemy = 5,
    LowMana = 6,
    NormalMana = 7,
    HighMana = 8,
};

template <>
struct EnumInfo<FuzzyMembership> {
    static constexpr auto members = EnumInfoSequential<9>({"FewUnit", "NormalUnit", "LotUnit", "FewEnemy",
                                                            "NormalEnemy", "LotEnemy", "LowMana", "NormalMana",
                                                            "HighMana"});
};

}  // namespace game
