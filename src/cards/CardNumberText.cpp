/*
 * Turns exact decimals into card text with integer arithmetic on the mantissa, so no binary
 * floating-point error enters. A value is split or rounded by a power of ten taken from its scale,
 * and the integer that results is written digit by digit. The sign is kept apart from the
 * magnitude, so rounding treats negative values alike.
 */
#include "cards/CardNumberText.h"

#include <algorithm>

namespace game {

namespace {

using u128 = unsigned __int128;

u128 Pow10(int n) {
    u128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

std::string Digits(u128 v) {
    if (v == 0) return "0";
    std::string s;
    while (v > 0) {
        s.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come form whole groups: "1500" at i = 1 has
        // three left. The i > 0 test keeps "150" from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

enum class Tie { AwayFromZero, ToEven };

// The magnitude of x as a mantissa at `decimals` fraction digits, rounded by `tie`.
u128 RoundedMantissa(const Decimal& x, int decimals, Tie tie) {
    const u128 m = x.Mantissa();
    const int s = x.Scale();
    if (s <= decimals) return m * Pow10(decimals - s);
    const u128 unit = Pow10(s - decimals);
    u128 q = m / unit;
    const u128 r = m % unit;
    const u128 twice = r * 2;
    // 2.5 at no decimals leaves q = 2 and an exact tie: AwayFromZero gives 3, ToEven keeps 2. 3.5
    // gives 4 under both.
    if (twice > unit || (twice == unit && (tie == Tie::AwayFromZero || q % 2 == 1))) ++q;
    return q;
}

}  // namespace

Decimal CardNumberText::Truncate(const Decimal& x) {
    return Decimal::FromParts(x.Mantissa() / Pow10(x.Scale()), 0, x.IsNegative());
}

Decimal CardNumberText::Fraction(const Decimal& x) {
    const u128 unit = Pow10(x.Scale());
    return Decimal::FromParts(x.Mantissa() % unit, x.Scale(), false);
}

std::string CardNumberText::N(const Decimal& x, int decimals) {
    const u128 m = RoundedMantissa(x, decimals, Tie::AwayFromZero);
    const u128 unit = Pow10(decimals);
    std::string text = Grouped(Digits(m / unit));
    if (decimals > 0) {
        std::string frac = Digits(m % unit);
        // 1.05 at two digits leaves the remainder 5, which the padding turns into "05".
        text += "." + std::string(decimals - frac.size(), '0') + frac;
    }
    return (x.IsNegative() && m != 0 ? "-" : "") + text;
}

std::string CardNumberText::GetDecimalDigit(const Decimal& x) {
    const Decimal f = Fraction(x);
    if (f.IsZero()) return N(x, 0);
    const bool second = Fraction(f * Decimal(10)) >= Decimal::FromParts(1, 1, false);
    return N(x, second ? 2 : 1);
}

std::string CardNumberText::Exact(const Decimal& x) { return x.ToString(); }

std::string CardNumberText::Morale(const Decimal& x) {
    // Below a tenth the value is cut, not rounded: 2.09 prints "2".
    if (Fraction(x) >= Decimal::FromParts(1, 1, false)) return N(x, 1);
    return N(Truncate(x), 0);
}

std::string CardNumberText::R2(const Decimal& x) {
    if (x.Scale() <= 2) return x.ToString();
    const u128 m = RoundedMantissa(x, 2, Tie::ToEven);
    // -0.001 rounds to mantissa 0 and so loses its minus.
    return Decimal::FromParts(m, 2, x.IsNegative() && m != 0).ToString();
}

std::string CardNumberText::Whole(const Decimal& x) { return Truncate(x).ToString(); }

}  // namespace game
