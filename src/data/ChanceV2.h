#pragma once
// The probability roll used in battle and by the bot: a uniform integer from 0 to 1000 inclusive
// succeeds when it is at most the chance times 1000, so a chance c in 0..1 succeeds with
// probability (floor(1000 c) + 1) / 1001; 1 or more always succeeds, a negative chance never.
#include <bitset>
#include <cstdint>

#include "data/Decimal.h"

namespace game {

class ChanceV2 {
public:
    static constexpr int32_t count = 1000;

    static bool Dice(const Decimal& _chance);
    // The float is first rounded to 7 significant digits (the float nearest 0.1 is exactly 0.1).
    static bool Dice(float _chance);
    // The dice test page's roll by a filled bit set: probability trunc(1000 c) / 1000. A chance
    // whose truncated thousandths fall outside 0..1000 raises std::out_of_range.
    static bool DiceV1(const Decimal& _chance);

private:
    static inline std::bitset<count> bitArray;  // shared by every caller of DiceV1
};

}  // namespace game
