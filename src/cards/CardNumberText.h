#pragma once
// The number texts of the card screens (the detail popup's ability table and the level-up rows):
// statistics are exact decimals, printed either with as few fraction digits as they need, exactly
// as the data carries them, or rounded to a fixed form.
#include <cstdint>
#include <string>

#include "data/Decimal.h"

namespace game {

class CardNumberText {
public:
    // No fraction digits for a whole value; else two when the fractional part has a second
    // significant tenth (the fraction of 10 x f is at least 0.1), one otherwise. Invariant number
    // form: "," between groups of three, "." before the fraction, the last digit rounded half away
    // from zero (1500 -> "1,500", 0.123 -> "0.12", 1.001 -> "1.0").
    static std::string GetDecimalDigit(const Decimal& x);
    // Every fraction digit the value carries, trailing zeros included, no group separators.
    static std::string Exact(const Decimal& x);
    // One fraction digit (grouped, half away from zero) when the fractional part is at least 0.1;
    // else the value truncated toward zero, grouped.
    static std::string Morale(const Decimal& x);
    // Rounded to two fraction digits, a half going to the even digit, as exact text (a value with
    // fewer digits keeps them).
    static std::string R2(const Decimal& x);
    // Plain digits; a decimal is truncated toward zero first.
    static std::string Whole(const Decimal& x);
    static std::string Whole(int32_t x) { return std::to_string(x); }

    // The invariant "n" form of the value with `decimals` fraction digits, rounded half away from
    // zero on the exact value.
    static std::string N(const Decimal& x, int decimals);
    // The value truncated toward zero (scale 0).
    static Decimal Truncate(const Decimal& x);
    // The fractional part of |x|, at x's scale.
    static Decimal Fraction(const Decimal& x);
};

}  // namespace game
