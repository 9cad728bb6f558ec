// The decimal on any text: parsing never throws through TryParse, what parses prints and parses
// back to the same value and scale, and two parsed numbers (the input's first two parts) obey the
// laws of their arithmetic: sums and products commute, zero and one are neutral, a - a is zero,
// whole sums agree with 128-bit integers, exact sums undo; conversions raise only DecimalOverflow.
// The input's first bytes are also read as a float and a double for the conversions from them.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "FuzzTarget.h"
#include "data/Decimal.h"
#include "data/DecimalOverflow.h"

using game::Decimal;
using game::DecimalOverflow;

namespace {

void CheckPrintsBack(const Decimal& d) {
    const std::string printed = d.ToString();
    const std::optional<Decimal> back = Decimal::TryParse(printed);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == d);
    FUZZ_CHECK(back->Scale() == d.Scale());
    FUZZ_CHECK(back->ToString() == printed);
}

void CheckConversions(const Decimal& d) {
    FUZZ_CHECK(std::isfinite(d.ToDouble()));
    d.ToFloat();
    try {
        int32_t t = d.ToInt32();
        FUZZ_CHECK(std::fabs(static_cast<double>(t)) <= std::fabs(d.ToDouble()) + 1);
    } catch (const DecimalOverflow&) {
    }
    try {
        d.RoundToInt32();
    } catch (const DecimalOverflow&) {
    }
    try {
        d.ToInt64();
    } catch (const DecimalOverflow&) {
    }
}

// The result of an operation that may overflow; nullopt when it did.
template <class F>
std::optional<Decimal> Try(F f) {
    try {
        return f();
    } catch (const DecimalOverflow&) {
        return std::nullopt;
    }
}

std::string I128ToString(__int128 v) {
    if (v == 0) return "0";
    bool neg = v < 0;
    unsigned __int128 u = neg ? static_cast<unsigned __int128>(0) - static_cast<unsigned __int128>(v)
                              : static_cast<unsigned __int128>(v);
    std::string out;
    while (u) {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
        u /= 10;
    }
    return neg ? "-" + out : out;
}

__int128 Signed(const Decimal& d) {
    __int128 m = static_cast<__int128>(d.Mantissa());
    return d.IsNegative() ? -m : m;
}

void CheckArithmetic(const Decimal& a, const Decimal& b) {
    FUZZ_CHECK(Decimal::Compare(a, b) == -Decimal::Compare(b, a));
    FUZZ_CHECK(-(-a) == a);
    FUZZ_CHECK(a - a == Decimal(0));
    FUZZ_CHECK(a + Decimal(0) == a);
    FUZZ_CHECK(a * Decimal(1) == a);

    const std::optional<Decimal> sum = Try([&] { return a + b; });
    const std::optional<Decimal> sum2 = Try([&] { return b + a; });
    FUZZ_CHECK(sum.has_value() == sum2.has_value());
    if (sum) {
        FUZZ_CHECK(*sum == *sum2);
        CheckPrintsBack(*sum);
    }
    const std::optional<Decimal> difference = Try([&] { return a - b; });
    const std::optional<Decimal> back = Try([&] { return b - a; });
    FUZZ_CHECK(difference.has_value() == back.has_value());
    if (difference) FUZZ_CHECK(*difference == -*back);

    const std::optional<Decimal> product = Try([&] { return a * b; });
    const std::optional<Decimal> product2 = Try([&] { return b * a; });
    FUZZ_CHECK(product.has_value() == product2.has_value());
    if (product) {
        FUZZ_CHECK(*product == *product2);
        CheckPrintsBack(*product);
    }

    try {
        Decimal quotient = a / b;
        FUZZ_CHECK(!b.IsZero());
        CheckPrintsBack(quotient);
    } catch (const DecimalOverflow&) {
    } catch (const std::domain_error&) {
        FUZZ_CHECK(b.IsZero());
    }

    // Whole numbers well inside 96 bits: exact, as 128-bit integers are.
    const __int128 limit = static_cast<__int128>(1) << 94;
    if (a.Scale() == 0 && b.Scale() == 0 && Signed(a) < limit && Signed(a) > -limit && Signed(b) < limit &&
        Signed(b) > -limit) {
        FUZZ_CHECK(sum && sum->ToString() == I128ToString(Signed(a) + Signed(b)));
        FUZZ_CHECK(difference && difference->ToString() == I128ToString(Signed(a) - Signed(b)));
    }
    // Small mantissas add without rounding at any scale, so the sum gives each part back.
    const unsigned __int128 small = static_cast<unsigned __int128>(1) << 40;
    if (a.Mantissa() < small && b.Mantissa() < small && a.Scale() <= 12 && b.Scale() <= 12) {
        FUZZ_CHECK(sum && *sum - b == a);
    }
}

}  // namespace

MD_FUZZ_TARGET(Decimal) {
    const std::string_view input = fuzz::Text(data, size);
    std::vector<std::string_view> parts = fuzz::Parts(input);
    std::optional<Decimal> values[2];
    for (size_t i = 0; i < 2 && i < parts.size(); ++i) {
        values[i] = Decimal::TryParse(parts[i]);
        try {
            Decimal parsed = Decimal::Parse(parts[i]);
            FUZZ_CHECK(values[i] && parsed == *values[i]);
        } catch (const std::invalid_argument&) {
            FUZZ_CHECK(!values[i]);
        } catch (const DecimalOverflow&) {
            FUZZ_CHECK(!values[i]);
        }
        if (values[i]) {
            CheckPrintsBack(*values[i]);
            CheckConversions(*values[i]);
        }
    }
    if (values[0] && values[1]) CheckArithmetic(*values[0], *values[1]);

    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        float f;
        std::memcpy(&f, data, sizeof f);
        for (std::optional<Decimal> converted : {Try([&] { return Decimal::FromDouble(d); }),
                                                 Try([&] { return Decimal::FromFloat(f); })}) {
            if (!converted) continue;
            CheckPrintsBack(*converted);
            CheckConversions(*converted);
        }
        if (std::isfinite(d) && std::fabs(d) < 1e28) {
            const std::optional<Decimal> converted = Try([&] { return Decimal::FromDouble(d); });
            FUZZ_CHECK(converted.has_value());
            FUZZ_CHECK(std::fabs(converted->ToDouble() - d) <= std::fabs(d) * 1e-13 + 1e-28);
        }
    }
    return 0;
}
