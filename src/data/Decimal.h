#pragma once
// Exact base-10 number used for every unit statistic, chance and interval: a 96-bit integer
// mantissa, a sign and a scale of 0 to 28 decimal places. Sums, differences and products are exact
// while they fit and are rounded half to even otherwise; quotients are exact when they can be and
// otherwise rounded to as many digits as fit (scale 28 at most), trailing zeros dropped. The scale is
// kept as the operations give it (0.5 x 100 is 50.0), and comparison is by value. Where the scale of
// a result shows, it follows the common 96-bit decimal.
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "data/DecimalOverflow.h"

namespace game {

class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    // Whole numbers convert implicitly and exactly, at scale 0.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    constexpr Decimal(I value) {
        if constexpr (std::is_signed_v<I>) {
            neg_ = value < 0;
            // Negate in unsigned arithmetic so the most negative value is safe.
            lo_ = neg_ ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        } else {
            lo_ = static_cast<unsigned long long>(value);
        }
    }

    // mantissa x 10^-scale; mantissa must fit in 96 bits and scale in 0..28 (else std::invalid_argument).
    static Decimal FromParts(unsigned __int128 mantissa, int scale, bool negative);

    // Plain decimal text: optional surrounding white space, optional sign, digits with an optional
    // point and fraction ("5", "-0.25", ".5", "5."). No exponent, no group separators. Digits past
    // what fits are rounded half to even; nullopt when the text is no such number or the integer
    // part is too large.
    static std::optional<Decimal> TryParse(std::string_view text);
    // As TryParse; throws std::invalid_argument or DecimalOverflow.
    static Decimal Parse(std::string_view text);

    // From a float rounded to 7 significant digits, from a double to 15, in one rounding half to
    // even that stops at scale 28 for tiny values; trailing zeros dropped, except that a value just
    // below a power of ten keeps one (the float nearest 0.01 gives 0.010). Magnitudes of 2^96 or
    // more, NaN and infinities raise DecimalOverflow.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);

    float ToFloat() const;    // nearest float
    double ToDouble() const;  // nearest double
    // Toward zero; DecimalOverflow when the result does not fit in 32 bits.
    int32_t ToInt32() const;
    // Nearest whole number, a half going to the even neighbour; DecimalOverflow when it does not fit.
    int32_t RoundToInt32() const;
    int64_t ToInt64() const;

    // Digits with the point at the scale: "50.0", "-0.005", "0".
    std::string ToString() const;

    constexpr int Scale() const { return scale_; }
    constexpr bool IsNegative() const { return neg_ && !IsZero(); }
    constexpr bool IsZero() const { return lo_ == 0 && hi_ == 0; }
    constexpr unsigned __int128 Mantissa() const {
        return (static_cast<unsigned __int128>(hi_) << 64) | lo_;
    }

    Decimal operator-() const {
        Decimal r = *this;
        r.neg_ = !neg_ && !IsZero();
        return r;
    }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    // A zero product keeps the summed scale (28 when larger, plain 0 past 47) when both mantissas
    // fit in 32 bits, and is a plain 0 when one is wider.
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Throws std::domain_error on division by zero.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        int c = Compare(a, b);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    // -1, 0 or 1 by value; scale does not matter (0.00 equals 0).
    static int Compare(const Decimal& a, const Decimal& b);

private:
    uint64_t lo_ = 0;   // low 64 bits of the mantissa
    uint32_t hi_ = 0;   // high 32 bits of the mantissa
    uint8_t scale_ = 0;
    bool neg_ = false;
};

std::ostream& operator<<(std::ostream& os, const Decimal& d);

}  // namespace game
