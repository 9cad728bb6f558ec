#include "engine/StringUtil.h"
#include "data/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace game {
namespace {

using u128 = unsigned __int128;

constexpr u128 kMax96 = (static_cast<u128>(1) << 96) - 1;

constexpr u128 Pow10(int n) {
    u128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

// Unsigned integer of 256 bits in 32-bit limbs, for the intermediate results that do not fit in
// 128 bits (products of two 96-bit mantissas, sums aligned to a scale 28 apart).
class Wide {
public:
    static constexpr int kLimbs = 8;

    explicit Wide(u128 v = 0) {
        for (int i = 0; i < kLimbs; ++i) {
            limb_[i] = static_cast<uint32_t>(v);
            v >>= 32;
        }
    }

    void MulSmall(uint32_t m) {
        uint64_t carry = 0;
        for (auto& l : limb_) {
            uint64_t p = static_cast<uint64_t>(l) * m + carry;
            l = static_cast<uint32_t>(p);
            carry = p >> 32;
        }
    }
    void MulPow10(int n) {
        while (n >= 9) {
            MulSmall(1000000000u);
            n -= 9;
        }
        if (n > 0) MulSmall(static_cast<uint32_t>(Pow10(n)));
    }
    void Add(const Wide& o) {
        uint64_t carry = 0;
        for (int i = 0; i < kLimbs; ++i) {
            uint64_t s = static_cast<uint64_t>(limb_[i]) + o.limb_[i] + carry;
            limb_[i] = static_cast<uint32_t>(s);
            carry = s >> 32;
        }
    }
    void AddSmall(uint32_t v) { Add(Wide(v)); }
    // Requires *this >= o.
    void Sub(const Wide& o) {
        int64_t borrow = 0;
        for (int i = 0; i < kLimbs; ++i) {
            int64_t d = static_cast<int64_t>(limb_[i]) - o.limb_[i] - borrow;
            borrow = d < 0 ? 1 : 0;
            limb_[i] = static_cast<uint32_t>(d + (borrow << 32));
        }
    }
    uint32_t DivSmall(uint32_t d) {
        uint64_t rem = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            uint64_t cur = (rem << 32) | limb_[i];
            limb_[i] = static_cast<uint32_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint32_t>(rem);
    }
    int Compare(const Wide& o) const {
        for (int i = kLimbs - 1; i >= 0; --i) {
            if (limb_[i] != o.limb_[i]) return limb_[i] < o.limb_[i] ? -1 : 1;
        }
        return 0;
    }
    bool Fits96() const {
        for (int i = 3; i < kLimbs; ++i)
            if (limb_[i]) return false;
        return true;
    }
    // *this <<= n, for results known to fit.
    void ShiftLeft(int n) {
        for (; n >= 32; n -= 32) {
            for (int i = kLimbs - 1; i > 0; --i) limb_[i] = limb_[i - 1];
            limb_[0] = 0;
        }
        if (n == 0) return;
        for (int i = kLimbs - 1; i > 0; --i) limb_[i] = (limb_[i] << n) | (limb_[i - 1] >> (32 - n));
        limb_[0] <<= n;
    }
    // *this >>= n; `half` receives the highest bit shifted out, `sticky` whether any lower one was set.
    void ShiftRight(int n, bool& half, bool& sticky) {
        half = false;
        sticky = false;
        if (n <= 0) return;
        const int top = n - 1;  // the highest bit shifted out
        if (top < kLimbs * 32) half = (limb_[top / 32] >> (top % 32)) & 1u;
        const int below = std::min(top, kLimbs * 32);  // bits 0 .. below-1
        for (int i = 0; i < below / 32; ++i)
            if (limb_[i]) sticky = true;
        if (below % 32 && (limb_[below / 32] & ((1u << (below % 32)) - 1))) sticky = true;
        if (n >= kLimbs * 32) {
            *this = Wide();
            return;
        }
        const int words = n / 32, bits = n % 32;
        for (int i = 0; i < kLimbs; ++i) {
            const int from = i + words;
            uint32_t lo = from < kLimbs ? limb_[from] : 0;
            uint32_t hi = from + 1 < kLimbs ? limb_[from + 1] : 0;
            limb_[i] = bits ? (lo >> bits) | (hi << (32 - bits)) : lo;
        }
    }
    bool IsZero() const {
        for (uint32_t l : limb_)
            if (l) return false;
        return true;
    }
    // Number of decimal digits; 0 for zero.
    int DigitCount() const {
        Wide w = *this;
        int n = 0;
        while (!w.IsZero()) {
            w.DivSmall(10);
            ++n;
        }
        return n;
    }
    bool IsOdd() const { return limb_[0] & 1u; }
    // Only meaningful when Fits96().
    u128 Low128() const {
        u128 v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 32) | limb_[i];
        return v;
    }

private:
    uint32_t limb_[kLimbs];
};

// Removes trailing digits of x until scale <= maxScale and x fits in 96 bits, rounding the removed
// part half to even. Raises DecimalOverflow when x cannot fit even at scale 0.
void Reduce(Wide& x, int& scale, int maxScale) {
    uint32_t lastDigit = 0;
    bool sticky = false;
    bool removed = false;
    while (scale > maxScale || !x.Fits96()) {
        if (scale == 0) throw DecimalOverflow("decimal overflow");
        if (removed && lastDigit != 0) sticky = true;
        lastDigit = x.DivSmall(10);
        --scale;
        removed = true;
    }
    if (removed && (lastDigit > 5 || (lastDigit == 5 && (sticky || x.IsOdd())))) {
        x.AddSmall(1);
        if (!x.Fits96()) {
            // x is exactly 2^96, which ends in 6: one more digit goes, rounding up.
            if (scale == 0) throw DecimalOverflow("decimal overflow");
            x.DivSmall(10);
            --scale;
            x.AddSmall(1);
        }
    }
}

// The same on a 128-bit value, for the common small cases.
void Reduce(u128& x, int& scale, int maxScale) {
    uint32_t lastDigit = 0;
    bool sticky = false;
    bool removed = false;
    while (scale > maxScale || x > kMax96) {
        if (scale == 0) throw DecimalOverflow("decimal overflow");
        if (removed && lastDigit != 0) sticky = true;
        lastDigit = static_cast<uint32_t>(x % 10);
        x /= 10;
        --scale;
        removed = true;
    }
    if (removed && (lastDigit > 5 || (lastDigit == 5 && (sticky || (x & 1))))) {
        ++x;
        if (x > kMax96) {
            if (scale == 0) throw DecimalOverflow("decimal overflow");
            x = x / 10 + 1;
            --scale;
        }
    }
}

// |value| rounded once, half to even, to `digits` significant digits, or to scale 28 when those
// digits reach past it. Trailing zeros go, at most digits - 1 of them: a value just below a power of
// ten that rounds up to it keeps one ("0.010" for the float nearest 0.01), as the common decimal does.
Decimal FromBinary(double value, int digits) {
    if (!std::isfinite(value)) throw DecimalOverflow("decimal overflow: not a finite number");
    if (value == 0) return Decimal();
    const bool negative = std::signbit(value);
    int exp2 = 0;
    const double frac = std::frexp(std::fabs(value), &exp2);  // |value| = frac x 2^exp2, frac in [0.5, 1)
    // |value| >= 2^96 overflows before any rounding could bring it back under.
    if (exp2 > 96) throw DecimalOverflow("decimal overflow");
    // |value| = bits x 2^shift exactly; x = |value| x 10^28, its integer part and the bits below.
    const auto bits = static_cast<uint64_t>(std::ldexp(frac, 53));
    const int shift = exp2 - 53;
    Wide x(bits);
    x.MulPow10(Decimal::kMaxScale);
    bool half = false, sticky = false;
    if (shift > 0)
        x.ShiftLeft(shift);  // below 2^96 x 10^28 < 2^190
    else
        x.ShiftRight(-shift, half, sticky);

    int scale = Decimal::kMaxScale;
    bool roundUp;
    const int drop = x.DigitCount() - digits;
    if (drop <= 0) {
        roundUp = half && (sticky || x.IsOdd());
    } else {
        uint32_t last = 0;
        bool rest = half || sticky;
        for (int i = 0; i < drop; ++i) {
            if (last) rest = true;
            last = x.DivSmall(10);
        }
        roundUp = last > 5 || (last == 5 && (rest || x.IsOdd()));
        scale -= drop;
    }
    if (roundUp) x.AddSmall(1);
    u128 mant = x.Low128();  // at most 10^digits
    if (mant == 0) return Decimal();
    if (scale < 0) {
        Wide whole(mant);
        whole.MulPow10(-scale);
        if (!whole.Fits96()) throw DecimalOverflow("decimal overflow");
        return Decimal::FromParts(whole.Low128(), 0, negative);
    }
    for (int i = 0; i < digits - 1 && scale > 0 && mant % 10 == 0; ++i) {
        mant /= 10;
        --scale;
    }
    return Decimal::FromParts(mant, scale, negative);
}

}  // namespace

Decimal Decimal::FromParts(unsigned __int128 mantissa, int scale, bool negative) {
    if (mantissa > kMax96 || scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("decimal parts out of range");
    Decimal d;
    d.lo_ = static_cast<uint64_t>(mantissa);
    d.hi_ = static_cast<uint32_t>(mantissa >> 64);
    d.scale_ = static_cast<uint8_t>(scale);
    d.neg_ = negative && mantissa != 0;
    return d;
}

namespace {

// Plain decimal text to a decimal; `overflow` tells a well-formed but too large number apart.
std::optional<Decimal> ParseText(std::string_view text, bool& overflow) {
    overflow = false;
    size_t b = 0, e = text.size();
    while (b < e && engine::IsAsciiSpace(text[b])) ++b;
    while (e > b && engine::IsAsciiSpace(text[e - 1])) --e;
    if (b == e) return std::nullopt;
    bool negative = false;
    if (text[b] == '+' || text[b] == '-') {
        negative = text[b] == '-';
        ++b;
    }
    // Keep up to 31 significant digits exactly: a result never has more than 29, so the digits
    // kept past the rounding position are at least two, and a nonzero dropped tail is folded into
    // the lowest kept digit so that it still counts for the rounding.
    constexpr int kKeep = 31;
    u128 mant = 0;
    int kept = 0;
    int intDigits = 0;  // significant digits before the point
    int scale = 0;
    bool anyDigit = false, seenPoint = false, droppedNonZero = false;
    for (size_t i = b; i < e; ++i) {
        char c = text[i];
        if (c == '.') {
            if (seenPoint) return std::nullopt;
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        int d = c - '0';
        if (!seenPoint && (mant != 0 || d != 0)) ++intDigits;
        if (mant == 0 && d == 0 && kept == 0) {
            if (seenPoint) ++scale;  // leading zero of the fraction
            continue;
        }
        if (kept < kKeep) {
            mant = mant * 10 + static_cast<unsigned>(d);
            ++kept;
            if (seenPoint) ++scale;
        } else {
            if (d != 0) droppedNonZero = true;
            if (!seenPoint) intDigits = 99;  // more than 31 integer digits: far too large
        }
    }
    if (!anyDigit) return std::nullopt;
    if (intDigits > 29) {
        overflow = true;
        return std::nullopt;
    }
    if (droppedNonZero && mant % 10 == 0) mant += 1;
    try {
        Reduce(mant, scale, Decimal::kMaxScale);
    } catch (const DecimalOverflow&) {
        overflow = true;
        return std::nullopt;
    }
    return Decimal::FromParts(mant, scale, negative);
}

}  // namespace

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    bool overflow;
    return ParseText(text, overflow);
}

Decimal Decimal::Parse(std::string_view text) {
    bool overflow;
    auto d = ParseText(text, overflow);
    if (d) return *d;
    if (overflow) throw DecimalOverflow("decimal overflow: " + std::string(text));
    throw std::invalid_argument("not a decimal number: " + std::string(text));
}

Decimal Decimal::FromFloat(float value) { return FromBinary(static_cast<double>(value), 7); }

Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }

namespace {

// Room for the longest plain text: 29 mantissa digits, or "0." and 28 fraction digits, a sign
// and the terminating zero.
constexpr size_t kTextRoom = 48;

// The plain text of mantissa x 10^-scale into `out`, zero-terminated; returns its length. The
// number conversions read it from the stack, so they allocate nothing.
size_t WriteText(u128 mantissa, unsigned scale, bool negative, char (&out)[kTextRoom]) {
    char rev[kTextRoom];
    size_t n = 0;
    do {
        rev[n++] = static_cast<char>('0' + static_cast<int>(mantissa % 10));
        mantissa /= 10;
    } while (mantissa);
    while (n <= scale) rev[n++] = '0';  // at least one digit before the point
    size_t len = 0;
    if (negative) out[len++] = '-';
    for (size_t i = n; i-- > 0;) {
        out[len++] = rev[i];
        if (i == scale && scale > 0) out[len++] = '.';
    }
    out[len] = '\0';
    return len;
}

}  // namespace

std::string Decimal::ToString() const {
    char text[kTextRoom];
    const size_t len = WriteText(Mantissa(), scale_, IsNegative(), text);
    return std::string(text, len);
}

float Decimal::ToFloat() const {
    char text[kTextRoom];
    WriteText(Mantissa(), scale_, IsNegative(), text);
    return std::strtof(text, nullptr);
}

double Decimal::ToDouble() const {
    char text[kTextRoom];
    WriteText(Mantissa(), scale_, IsNegative(), text);
    return std::strtod(text, nullptr);
}

int64_t Decimal::ToInt64() const {
    u128 whole = Mantissa() / Pow10(scale_);
    if (IsNegative()) {
        if (whole > static_cast<u128>(INT64_MAX) + 1) throw DecimalOverflow("decimal overflow: int64");
        return static_cast<int64_t>(0ull - static_cast<uint64_t>(whole));
    }
    if (whole > static_cast<u128>(INT64_MAX)) throw DecimalOverflow("decimal overflow: int64");
    return static_cast<int64_t>(whole);
}

int32_t Decimal::ToInt32() const {
    u128 whole = Mantissa() / Pow10(scale_);
    if (IsNegative() ? whole > static_cast<u128>(INT32_MAX) + 1 : whole > static_cast<u128>(INT32_MAX))
        throw DecimalOverflow("decimal overflow: int32");
    int64_t v = static_cast<int64_t>(whole);
    return static_cast<int32_t>(IsNegative() ? -v : v);
}

int32_t Decimal::RoundToInt32() const {
    u128 p = Pow10(scale_);
    u128 m = Mantissa();
    u128 whole = m / p, rem = m % p;
    if (rem * 2 > p || (rem * 2 == p && (whole & 1))) ++whole;
    if (IsNegative() ? whole > static_cast<u128>(INT32_MAX) + 1 : whole > static_cast<u128>(INT32_MAX))
        throw DecimalOverflow("decimal overflow: int32");
    int64_t v = static_cast<int64_t>(whole);
    return static_cast<int32_t>(IsNegative() ? -v : v);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    bool an = a.IsNegative(), bn = b.IsNegative();
    if (an != bn) {
        return an ? -1 : 1;
    }
    int mag;
    if (a.scale_ == b.scale_) {
        u128 x = a.Mantissa(), y = b.Mantissa();
        mag = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        Wide x(a.Mantissa()), y(b.Mantissa());
        if (a.scale_ < b.scale_)
            x.MulPow10(b.scale_ - a.scale_);
        else
            y.MulPow10(a.scale_ - b.scale_);
        mag = x.Compare(y);
    }
    return an ? -mag : mag;
}

namespace {

// a + b or a - b on magnitudes with signs, at the larger scale, rounded when it does not fit.
Decimal AddSigned(const Decimal& a, bool aNeg, const Decimal& b, bool bNeg) {
    int sa = a.Scale(), sb = b.Scale();
    int scale = sa > sb ? sa : sb;
    u128 ma = a.Mantissa(), mb = b.Mantissa();
    // Fast path: both aligned mantissas fit comfortably in 128 bits.
    int da = scale - sa, db = scale - sb;
    if (da <= 9 && db <= 9) {
        u128 xa = ma * Pow10(da), xb = mb * Pow10(db);  // < 2^96 x 10^9 < 2^126
        bool neg;
        u128 r;
        if (aNeg == bNeg) {
            r = xa + xb;  // < 2^127
            neg = aNeg;
        } else if (xa >= xb) {
            r = xa - xb;
            neg = aNeg;
        } else {
            r = xb - xa;
            neg = bNeg;
        }
        Reduce(r, scale, Decimal::kMaxScale);
        return Decimal::FromParts(r, scale, neg);
    }
    Wide xa(ma), xb(mb);
    xa.MulPow10(da);
    xb.MulPow10(db);
    bool neg;
    if (aNeg == bNeg) {
        xa.Add(xb);
        neg = aNeg;
    } else if (xa.Compare(xb) >= 0) {
        xa.Sub(xb);
        neg = aNeg;
    } else {
        xb.Sub(xa);
        xa = xb;
        neg = bNeg;
    }
    Reduce(xa, scale, Decimal::kMaxScale);
    return Decimal::FromParts(xa.Low128(), scale, neg);
}

}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSigned(a, a.IsNegative(), b, b.IsNegative()); }

Decimal operator-(const Decimal& a, const Decimal& b) { return AddSigned(a, a.IsNegative(), b, !b.IsNegative() && !b.IsZero()); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    bool neg = a.IsNegative() != b.IsNegative();
    int scale = a.Scale() + b.Scale();
    u128 ma = a.Mantissa(), mb = b.Mantissa();
    constexpr u128 kMax32 = 0xFFFFFFFFu;
    if (ma <= kMax32 && mb <= kMax32) {
        // As the common decimal: a product of 32-bit mantissas keeps its scale (at most 28) even
        // when it is zero, except past scale 47, where it is below half a unit of scale 28.
        if (scale > Decimal::kMaxScale + 19) return Decimal();
        u128 p = ma * mb;
        Reduce(p, scale, Decimal::kMaxScale);
        return Decimal::FromParts(p, scale, neg && p != 0);
    }
    // With a wider mantissa a zero product is a plain 0, at scale 0.
    if (ma == 0 || mb == 0) return Decimal();
    if ((ma >> 64) == 0 && (mb >> 64) == 0) {
        u128 p = ma * mb;  // two 64-bit factors: exact in 128 bits
        Reduce(p, scale, Decimal::kMaxScale);
        return Decimal::FromParts(p, scale, neg);
    }
    // Schoolbook product of the 32-bit limbs of both mantissas.
    uint32_t x[3] = {static_cast<uint32_t>(ma), static_cast<uint32_t>(ma >> 32), static_cast<uint32_t>(ma >> 64)};
    // acc = sum of x[i] * mb * 2^(32 i), accumulated from the top limb down.
    Wide acc;
    for (int i = 2; i >= 0; --i) {
        acc.MulSmall(65536u);  // two steps of 2^16 make one limb shift
        acc.MulSmall(65536u);
        Wide term(mb);
        term.MulSmall(x[i]);
        acc.Add(term);
    }
    Reduce(acc, scale, Decimal::kMaxScale);
    u128 r = acc.Low128();
    return Decimal::FromParts(r, scale, neg && r != 0);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw std::domain_error("decimal division by zero");
    bool neg = a.IsNegative() != b.IsNegative();
    u128 num = a.Mantissa(), den = b.Mantissa();
    int t = a.Scale() - b.Scale();
    u128 q = num / den, r = num % den;
    // Add quotient digits one at a time: stop as soon as the quotient is exact at a scale of at
    // least 0, or when no further digit fits in 96 bits or in scale 28. r < den < 2^96 keeps every
    // intermediate below 2^100.
    while (true) {
        if (t >= 0 && r == 0) return Decimal::FromParts(q, t, neg && q != 0);
        if (t >= Decimal::kMaxScale) break;
        u128 r10 = r * 10;
        u128 nq = q * 10 + r10 / den;
        if (nq > kMax96) {
            if (t < 0) throw DecimalOverflow("decimal overflow");
            break;
        }
        q = nq;
        r = r10 % den;
        ++t;
    }
    // Here the quotient is inexact (r != 0): round it half to even.
    u128 r2 = r * 2;
    if (r2 > den || (r2 == den && (q & 1))) ++q;
    if (q > kMax96) {
        // q was 2^96 - 1 and the rest at least a half: one digit fewer, which rounds up.
        if (t == 0) throw DecimalOverflow("decimal overflow");
        q = (q - 1) / 10 + 1;
        --t;
    }
    // A rounded quotient drops its trailing zeros (0 when it rounds to nothing).
    while (t > 0 && q % 10 == 0) {
        q /= 10;
        --t;
    }
    return Decimal::FromParts(q, t, neg && q != 0);
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) { return os << d.ToString(); }

}  // namespace game
