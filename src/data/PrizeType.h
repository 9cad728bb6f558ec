#pragma once
// The kind of a reward line.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class PrizeType : int32_t {
    None = 0,
    coin = 1,
    gem = 2,
    card = 3,
    Crystal = 4,
    Chest = 5,
    Sticker = 6,
    BattlePassPoint = 7,
    Hero = 8,
};

template <>
struct EnumInfo<PrizeType> {
    static constexpr auto members = EnumInfoSequential<9>({
        "None", "coin", "gem", "card", "Crystal", "Chest", "Sticker", "BattlePassPoint", "Hero"});
};

}  // namespace game
