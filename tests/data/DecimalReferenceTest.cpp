// Seeded comparison of the decimal's quotients and float conversions with exact arithmetic: a
// small unsigned big integer here computes each expected result from the rules of the type
// (96-bit mantissa, scale 0 to 28, half to even), by a different route than the decimal's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/Decimal.h"

using game::Decimal;
using game::DecimalOverflow;

namespace {

using u128 = unsigned __int128;

// Unsigned integer of any size in 32-bit limbs, least significant first, no leading zero limbs.
class Big {
public:
    Big() = default;
    explicit Big(u128 v) {
        for (; v; v >>= 32) limbs_.push_back(static_cast<uint32_t>(v));
    }
    static Big Pow10(int n) { return Big(1).MulPow10(n); }

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const {
        return limbs_.empty() ? 0 : static_cast<int>(limbs_.size() * 32) - std::countl_zero(limbs_.back());
    }
    bool Bit(int i) const {
        size_t w = static_cast<size_t>(i) / 32;
        return w < limbs_.size() && ((limbs_[w] >> (i % 32)) & 1u);
    }
    bool Fits96() const { return limbs_.size() <= 3; }
    u128 Low128() const {
        u128 v = 0;
        for (size_t i = std::min<size_t>(limbs_.size(), 4); i-- > 0;) v = (v << 32) | limbs_[i];
        return v;
    }

    Big& MulSmall(uint32_t m) {
        uint64_t carry = 0;
        for (auto& l : limbs_) {
            uint64_t p = static_cast<uint64_t>(l) * m + carry;
            l = static_cast<uint32_t>(p);
            carry = p >> 32;
        }
        if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
        Trim();
        return *this;
    }
    Big& MulPow10(int n) {
        for (int i = 0; i < n; ++i) MulSmall(10);
        return *this;
    }
    Big& ShiftLeft(int n) {
        if (IsZero()) return *this;
        limbs_.insert(limbs_.begin(), static_cast<size_t>(n / 32), 0u);
        if (n % 32) {
            uint32_t carry = 0;
            for (auto& l : limbs_) {
                uint32_t next = l >> (32 - n % 32);
                l = (l << (n % 32)) | carry;
                carry = next;
            }
            if (carry) limbs_.push_back(carry);
        }
        return *this;
    }
    Big& AddSmall(uint32_t v) {
        uint64_t carry = v;
        for (size_t i = 0; carry; ++i) {
            if (i == limbs_.size()) limbs_.push_back(0);
            uint64_t s = static_cast<uint64_t>(limbs_[i]) + carry;
            limbs_[i] = static_cast<uint32_t>(s);
            carry = s >> 32;
        }
        return *this;
    }
    // Requires *this >= o.
    Big& Sub(const Big& o) {
        int64_t borrow = 0;
        for (size_t i = 0; i < limbs_.size(); ++i) {
            int64_t d = static_cast<int64_t>(limbs_[i]) - (i < o.limbs_.size() ? o.limbs_[i] : 0) - borrow;
            borrow = d < 0;
            limbs_[i] = static_cast<uint32_t>(d + (borrow << 32));
        }
        Trim();
        return *this;
    }
    uint32_t DivSmall(uint32_t d) {
        uint64_t rem = 0;
        for (size_t i = limbs_.size(); i-- > 0;) {
            uint64_t cur = (rem << 32) | limbs_[i];
            limbs_[i] = static_cast<uint32_t>(cur / d);
            rem = cur % d;
        }
        Trim();
        return static_cast<uint32_t>(rem);
    }
    friend int Compare(const Big& a, const Big& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }
    // Binary long division: q = n / d, r = n % d.
    static void DivMod(const Big& n, const Big& d, Big& q, Big& r) {
        q = Big();
        r = Big();
        for (int i = n.BitLength() - 1; i >= 0; --i) {
            r.ShiftLeft(1);
            if (n.Bit(i)) r.AddSmall(1);
            if (Compare(r, d) >= 0) {
                r.Sub(d);
                q.SetBit(i);
            }
        }
    }
    std::string ToString() const {
        if (IsZero()) return "0";
        Big v = *this;
        std::string s;
        while (!v.IsZero()) s.insert(s.begin(), static_cast<char>('0' + v.DivSmall(10)));
        return s;
    }

private:
    void SetBit(int i) {
        size_t w = static_cast<size_t>(i) / 32;
        if (limbs_.size() <= w) limbs_.resize(w + 1, 0u);
        limbs_[w] |= 1u << (i % 32);
    }
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<uint32_t> limbs_;
};

const Big kMax96 = Big((static_cast<u128>(1) << 96) - 1);

// The printed form of (-1)^negative x mantissa x 10^-scale.
std::string Print(const Big& mantissa, int scale, bool negative) {
    std::string digits = mantissa.ToString();
    if (scale > 0) {
        if (digits.size() <= static_cast<size_t>(scale)) digits.insert(0, static_cast<size_t>(scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<size_t>(scale), 1, '.');
    }
    if (negative && !mantissa.IsZero()) digits.insert(0, 1, '-');
    return digits;
}

// Rounds n / d half to even.
Big RoundedQuotient(const Big& n, const Big& d) {
    Big q, r;
    Big::DivMod(n, d, q, r);
    Big twice = r;
    twice.ShiftLeft(1);
    int c = Compare(twice, d);
    if (c > 0 || (c == 0 && q.Bit(0))) q.AddSmall(1);
    return q;
}

// Expected text of a / b, or nullopt for an overflow. The exact quotient at the smallest scale of at
// least max(0, scale a - scale b) where it is whole and fits; otherwise the quotient rounded half to
// even at the largest scale up to 28 whose whole part fits in 96 bits, trailing zeros dropped.
std::optional<std::string> ExpectedQuotient(const Decimal& a, const Decimal& b, bool& inexact) {
    inexact = false;
    const bool negative = a.IsNegative() != b.IsNegative();
    // a / b x 10^s = ma x 10^(sb + s) / (mb x 10^sa)
    const Big den = Big(b.Mantissa()).MulPow10(a.Scale());
    auto numerator = [&](int s) { return Big(a.Mantissa()).MulPow10(b.Scale() + s); };
    // q28 = floor(a / b x 10^28); floor(a / b x 10^s) is q28 without its last 28 - s digits.
    Big q28, r28;
    Big::DivMod(numerator(Decimal::kMaxScale), den, q28, r28);
    auto wholePart = [&](int s, bool& exact) {
        Big q = q28;
        exact = r28.IsZero();
        for (int i = s; i < Decimal::kMaxScale; ++i)
            if (q.DivSmall(10) != 0) exact = false;
        return q;
    };
    for (int s = std::max(0, a.Scale() - b.Scale()); s <= Decimal::kMaxScale; ++s) {
        bool exact;
        Big q = wholePart(s, exact);
        if (Compare(q, kMax96) > 0) break;
        if (exact) return Print(q, s, negative);
    }
    inexact = true;
    for (int s = Decimal::kMaxScale; s >= 0; --s) {
        bool exact;
        if (Compare(wholePart(s, exact), kMax96) > 0) continue;
        Big rounded = RoundedQuotient(numerator(s), den);
        if (Compare(rounded, kMax96) > 0) continue;  // rounded up to 2^96: one place fewer
        while (s > 0) {
            Big t = rounded;
            if (t.DivSmall(10) != 0) break;
            rounded = t;
            --s;
        }
        return Print(rounded, s, negative);
    }
    return std::nullopt;
}

// Expected text of a float or double converted with `digits` significant digits: |v| >= 2^96
// overflows; otherwise |v| rounded once, half to even, at scale min(28, digits - 1 - floor(log10 |v|)),
// then at most digits - 1 trailing zeros dropped while the scale is positive.
std::optional<std::string> ExpectedConversion(double v, int digits) {
    if (v == 0) return "0";
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const bool negative = bits >> 63;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t frac = bits & ((uint64_t{1} << 52) - 1);
    if (biased) frac |= uint64_t{1} << 52;
    const int exp2 = (biased ? biased : 1) - 1075;  // |v| = frac x 2^exp2
    // |v| = num / den
    Big num(frac), den(1);
    if (exp2 >= 0)
        num.ShiftLeft(exp2);
    else
        den.ShiftLeft(-exp2);
    // 2^96 x den (a power of two) is the first magnitude that overflows.
    if (Compare(num, Big(static_cast<u128>(1) << 96).ShiftLeft(den.BitLength() - 1)) >= 0) return std::nullopt;
    // e = floor(log10 |v|): 10^e <= |v| < 10^(e+1).
    auto atLeastPow10 = [&](int k) {  // |v| >= 10^k
        if (k >= 0) return Compare(num, Big(den).MulPow10(k)) >= 0;
        return Compare(Big(num).MulPow10(-k), den) >= 0;
    };
    int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    while (!atLeastPow10(e)) --e;
    while (atLeastPow10(e + 1)) ++e;
    int scale = std::min(Decimal::kMaxScale, digits - 1 - e);
    Big m = scale >= 0 ? RoundedQuotient(Big(num).MulPow10(scale), den)
                       : RoundedQuotient(num, Big(den).MulPow10(-scale));
    if (m.IsZero()) return "0";
    if (scale < 0) return Print(m.MulPow10(-scale), 0, negative);
    for (int dropped = 0; dropped < digits - 1 && scale > 0; ++dropped) {
        Big t = m;
        if (t.DivSmall(10) != 0) break;
        m = t;
        --scale;
    }
    return Print(m, scale, negative);
}

// A decimal with a mantissa of a random bit length, a random scale and sign.
Decimal RandomDecimal(std::mt19937_64& rng) {
    int bits = std::uniform_int_distribution<int>(1, 96)(rng);
    u128 m = (static_cast<u128>(rng()) << 64) | rng();
    m &= (static_cast<u128>(1) << bits) - 1;
    int scale = std::uniform_int_distribution<int>(0, Decimal::kMaxScale)(rng);
    return Decimal::FromParts(m, scale, rng() & 1);
}

TEST(DecimalReferenceTest, QuotientsMatchExactArithmetic) {
    std::mt19937_64 rng(20240611);
    int rounded = 0, overflows = 0;
    for (int i = 0; i < 3000; ++i) {
        Decimal a = RandomDecimal(rng);
        Decimal b = RandomDecimal(rng);
        // Small whole divisors are the common case of the game's stat divisions.
        if (i % 3 == 0) b = Decimal(std::uniform_int_distribution<int>(1, 1000)(rng));
        if (b.IsZero()) continue;
        bool inexact = false;
        std::optional<std::string> expected = ExpectedQuotient(a, b, inexact);
        if (!expected) {
            ++overflows;
            EXPECT_THROW(a / b, DecimalOverflow) << a << " / " << b;
            continue;
        }
        if (inexact) ++rounded;
        EXPECT_EQ((a / b).ToString(), *expected) << a << " / " << b;
    }
    // The draw covers both exact and rounded quotients, and overflows.
    EXPECT_GT(rounded, 1000);
    EXPECT_GT(overflows, 10);
}

// Floats and doubles over the whole range a decimal holds, with extra draws just around powers of
// ten, around 2^96 and around the scale-28 limit where most rounding choices are made.
template <typename F>
std::vector<F> ConversionSamples(std::mt19937_64& rng, int count) {
    std::vector<F> out;
    const int mantBits = std::numeric_limits<F>::digits;
    for (int i = 0; i < count; ++i) {
        F v;
        switch (i % 4) {
            case 0: {  // random mantissa, binary exponent from far below scale 28 to past 2^96
                F frac = std::ldexp(static_cast<F>(rng() >> (64 - mantBits)), -mantBits);
                v = std::ldexp(std::max(frac, static_cast<F>(0.5)), std::uniform_int_distribution<int>(-110, 100)(rng));
                break;
            }
            case 1: {  // a few steps either side of a power of ten
                F p = static_cast<F>(std::pow(10.0, std::uniform_int_distribution<int>(-30, 28)(rng)));
                v = p;
                int steps = std::uniform_int_distribution<int>(-3, 3)(rng);
                for (; steps < 0; ++steps) v = std::nextafter(v, static_cast<F>(0));
                for (; steps > 0; --steps) v = std::nextafter(v, std::numeric_limits<F>::infinity());
                break;
            }
            case 2: {  // k/2 x 10^-28 and its neighbours: ties and near-ties at the last place
                F h = static_cast<F>((2.0 * std::uniform_int_distribution<int>(0, 2000000)(rng) + 1) * 0.5e-28);
                v = rng() & 1 ? h : std::nextafter(h, rng() & 1 ? static_cast<F>(0) : static_cast<F>(1));
                break;
            }
            default: {  // around 2^96
                v = std::ldexp(static_cast<F>(1), 96);
                int steps = std::uniform_int_distribution<int>(-3, 3)(rng);
                for (; steps < 0; ++steps) v = std::nextafter(v, static_cast<F>(0));
                for (; steps > 0; --steps) v = std::nextafter(v, std::numeric_limits<F>::infinity());
            }
        }
        out.push_back(rng() & 1 ? -v : v);
    }
    return out;
}

template <typename F>
void CheckConversions(int digits, Decimal (*convert)(F), uint64_t seed) {
    std::mt19937_64 rng(seed);
    int overflows = 0;
    for (F v : ConversionSamples<F>(rng, 3000)) {
        std::optional<std::string> expected = ExpectedConversion(static_cast<double>(v), digits);
        if (!expected) {
            ++overflows;
            EXPECT_THROW(convert(v), DecimalOverflow) << std::hexfloat << v;
            continue;
        }
        EXPECT_EQ(convert(v).ToString(), *expected) << std::hexfloat << v;
    }
    EXPECT_GT(overflows, 100);
}

TEST(DecimalReferenceTest, FloatConversionsMatchExactArithmetic) {
    CheckConversions<float>(7, &Decimal::FromFloat, 7);
}

TEST(DecimalReferenceTest, DoubleConversionsMatchExactArithmetic) {
    CheckConversions<double>(15, &Decimal::FromDouble, 15);
}

}  // namespace
