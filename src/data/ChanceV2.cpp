#include "data/ChanceV2.h"

#include <stdexcept>

#include "engine/Random.h"

namespace game {

bool ChanceV2::Dice(const Decimal& _chance) {
    int r = engine::Random::Range(0, count + 1);
    // Any chance of 1 or more covers every draw; testing it first keeps huge chances from
    // overflowing the product below.
    if (_chance >= Decimal(1)) return true;
    if (_chance.IsNegative()) return false;
    return Decimal(r) <= _chance * Decimal(count);
}

bool ChanceV2::Dice(float _chance) {
    // Chances beyond the decimal range are certain (or impossible) anyway.
    if (!(_chance < 1e28f)) return _chance > 0 ? Dice(Decimal(1)) : Dice(Decimal(-1));
    if (_chance < -1e28f) return Dice(Decimal(-1));
    return Dice(Decimal::FromFloat(_chance));
}

bool ChanceV2::DiceV1(const Decimal& _chance) {
    // The slot count is the truncated thousandths, so a chance just past either end (1.0005,
    // -0.0005) still fills 1000 or 0 slots; only a count outside 0..1000 is out of range.
    if (_chance <= Decimal(-1) || _chance >= Decimal(2)) throw std::out_of_range("DiceV1 chance outside 0..1");
    int n = (_chance * Decimal(count)).ToInt32();
    if (n < 0 || n > count) throw std::out_of_range("DiceV1 chance outside 0..1");
    for (int i = 0; i < count; ++i) bitArray[static_cast<size_t>(i)] = i < n;
    return bitArray[static_cast<size_t>(engine::Random::Range(0, count))];
}

}  // namespace game
