// Exact decimals: parsing and printing, arithmetic with its scales, exact or rounded division,
// comparison by value and the conversions to and from integers and floating point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/Decimal.h"

using game::Decimal;
using game::DecimalOverflow;

namespace {

// 2^96 - 1, the largest 96-bit mantissa. At scale 0 it is the greatest magnitude a decimal holds,
// so adding 0.5 or 1 to it overflows while adding 0.4 rounds back to it.
const char* const kMax = "79228162514264337593543950335";

// Parse throws on bad text, so a mistyped operand stops the test with an exception instead of
// being calculated with as some other number.
Decimal D(const char* text) { return Decimal::Parse(text); }

// The printed form is compared as text, which also pins the scale: "0.00" has to come back with
// its two zeros, while leading zeros and a plus sign go.
struct ParseCase {
    const char* text;
    const char* printed;  // nullptr: not a decimal number
};

// Each row goes through TryParse, which answers nullopt both for malformed text and for numbers
// that are too large. The Parse calls at the end tell those two failures apart by exception type.
TEST(DecimalTest, ParseAndPrint) {
    // Half to even at the 28th place: a dropped 5 after ...0 leaves 0, a dropped 5 after ...1
    // gives 2, and 50001 after ...0 gives 1 because it is past the tie. The same rule decides the
    // top of the range: ...335.4 rounds down and fits, but ...335.5 is a tie on an odd digit, goes
    // up to 2^96 and no longer fits.
    const ParseCase cases[] = {
        {"0", "0"},
        {"0.00", "0.00"},
        {"-0.5", "-0.5"},
        {"+1.25", "1.25"},
        {"  42\t", "42"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007.10", "7.10"},
        {"-0", "0"},
        {"0.005", "0.005"},
        {kMax, kMax},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"0.1234567890123456789012345678", "0.1234567890123456789012345678"},
        // More than 28 places: rounded half to even to 28.
        {"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
        {"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
        {"1.00000000000000000000000000015", "1.0000000000000000000000000002"},
        {"1.000000000000000000000000000050001", "1.0000000000000000000000000001"},
        {"0.00000000000000000000000000001", "0.0000000000000000000000000000"},
        // More than 96 bits of digits: fewer places.
        {"12345678901234567890123456789.5", "12345678901234567890123456790"},
        {"79228162514264337593543950335.4", kMax},
        // Not plain decimal text, or too large.
        {"79228162514264337593543950336", nullptr},
        {"79228162514264337593543950335.5", nullptr},
        {"1000000000000000000000000000000000", nullptr},
        {"", nullptr},
        {"  ", nullptr},
        {"abc", nullptr},
        {"1e3", nullptr},
        {"1.2.3", nullptr},
        {"--1", nullptr},
        {"+", nullptr},
        {".", nullptr},
        {"1 2", nullptr},
        {"1,5", nullptr},
    };
    for (const auto& c : cases) {
        std::optional<Decimal> d = Decimal::TryParse(c.text);
        if (!c.printed) {
            // The message is built only when the expectation fails, which is when d holds a value,
            // so dereferencing it here is fine.
            EXPECT_FALSE(d.has_value()) << "\"" << c.text << "\" read as " << d->ToString();
            continue;
        }
        // An ASSERT, because the next check dereferences d. A failure here ends the whole test and
        // skips the remaining rows.
        ASSERT_TRUE(d.has_value()) << "\"" << c.text << "\"";
        EXPECT_EQ(d->ToString(), c.printed) << "\"" << c.text << "\"";
    }
    // Well-formed text that is too large gives DecimalOverflow, with or without a fraction. "1e40"
    // would be too large as a number, but exponents are not accepted, so it counts as malformed
    // and gives invalid_argument.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), DecimalOverflow);
    EXPECT_THROW(Decimal::Parse("1000000000000000000000000000000000000000.5"), DecimalOverflow);
    EXPECT_THROW(Decimal::Parse("x"), std::invalid_argument);
    EXPECT_THROW(Decimal::Parse("--1"), std::invalid_argument);
    EXPECT_THROW(Decimal::Parse("1e40"), std::invalid_argument);
}

// One row of an operator table. The result is compared as printed text, so a right value with a
// wrong scale fails too.
struct BinaryCase {
    const char* a;
    const char* b;
    const char* result;  // nullptr: overflow
};

// Runs the half-open range [begin, end) through one operator. The operator comes as a plain
// function pointer, so the lambdas passed in must not capture anything.
void CheckTable(const char* op, const BinaryCase* begin, const BinaryCase* end,
                Decimal (*apply)(const Decimal&, const Decimal&)) {
    for (const BinaryCase* c = begin; c != end; ++c) {
        if (!c->result) {
            // The operands are parsed inside the expectation as well. In an overflow row both
            // texts must therefore fit a decimal themselves, or the exception from parsing would
            // satisfy the check before the operator runs.
            EXPECT_THROW(apply(D(c->a), D(c->b)), DecimalOverflow) << c->a << " " << op << " " << c->b;
            continue;
        }
        Decimal r = apply(D(c->a), D(c->b));
        EXPECT_EQ(r.ToString(), c->result) << c->a << " " << op << " " << c->b;
    }
}

TEST(DecimalTest, AdditionAndSubtractionKeepTheLargerScale) {
    // The row 7922816251426433759354395033.5 + 0.05 needs two steps down. The exact sum ends in
    // 033.55; with one place the mantissa would be 79228162514264337593543950335.5, a tie that
    // rounds up to 2^96 and does not fit. So the last place goes too and .55 rounds the whole part
    // up to ...034.
    const BinaryCase add[] = {
        {"1.5", "2.25", "3.75"},
        {"0.1", "0.2", "0.3"},
        {"1", "0.00", "1.00"},
        {"0.5", "0.5", "1.0"},
        {"-2.5", "1", "-1.5"},
        {"-2.5", "-1", "-3.5"},
        {"0.0000000000000000000000000001", "1", "1.0000000000000000000000000001"},
        // Past 96 bits the fraction is rounded off, half to even.
        {"10000000000000000000000000000", "0.0000000000000000000000000001", "10000000000000000000000000000"},
        {"10000000000000000000000000000", "0.5", "10000000000000000000000000000"},
        {"10000000000000000000000000001", "0.5", "10000000000000000000000000002"},
        {"7922816251426433759354395033.5", "0.05", "7922816251426433759354395034"},
        {kMax, "0.4", kMax},
        {kMax, "1", nullptr},
        {kMax, "0.5", nullptr},
        {"-79228162514264337593543950335", "-1", nullptr},
    };
    CheckTable("+", std::begin(add), std::end(add), [](const Decimal& a, const Decimal& b) { return a + b; });

    // The larger scale is kept even when the difference is zero or ends in zeros: 1.10 - 0.1 is
    // 1.00, and 0 - 0.000 is 0.000. Equal whole operands give a plain 0.
    const BinaryCase sub[] = {
        {"5", "5", "0"},
        {"1.10", "0.1", "1.00"},
        {"1", "2.5", "-1.5"},
        {"-1", "-1.25", "0.25"},
        {"0", "0.000", "0.000"},
        {kMax, "-1", nullptr},
    };
    CheckTable("-", std::begin(sub), std::end(sub), [](const Decimal& a, const Decimal& b) { return a - b; });
}

TEST(DecimalTest, MultiplicationAddsScales) {
    // Scales add up first, then places are given up until the scale is at most 28 and the mantissa
    // fits. Mantissa 15 at scale 28 times 0.1 is 1.5 units of the last place and goes to 2;
    // mantissa 25 gives 2.5 and also goes to 2. The long product near 12.19 starts at scale 55 and
    // ends with 27 places, since 28 would need a mantissa above 2^96.
    const BinaryCase mul[] = {
        {"0.5", "100", "50.0"},
        {"1.25", "1.25", "1.5625"},
        {"50", "1.25", "62.50"},
        {"-2", "3.5", "-7.0"},
        {"-2", "-3.5", "7.0"},
        {"0", "-5", "0"},
        {"0.0000000000001", "0.0000000000001", "0.00000000000000000000000001"},
        // Scales past 28 are rounded half to even.
        {"0.000000000000001", "0.000000000000001", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000015", "0.1", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000025", "0.1", "0.0000000000000000000000000002"},
        {"0.00000000000000000001", "0.000000000000000000000000001", "0.0000000000000000000000000000"},
        // A zero product keeps its scale while both mantissas fit in 32 bits; past scale 47, or with a
        // wider mantissa, it is a plain 0.
        {"0.00", "5", "0.00"},
        {"0.000", "-4294967295", "0.000"},
        {"0.000", "4294967296", "0"},
        {kMax, "-0.0", "0"},
        {"0.000000000000000000000001", "0.000000000000000000000001", "0"},
        {"0.0000000000000000000000000000", "0.0000000000000000000000000000", "0"},
        // Mantissas beyond 64 bits.
        {kMax, "0.0000000000000000000000000001", "7.9228162514264337593543950335"},
        {kMax, "0.1", "7922816251426433759354395033.5"},
        {kMax, "1.0", kMax},
        {"1.2345678901234567890123456789", "9.876543210987654321098765432", "12.193263113702179522618503273"},
        {kMax, "2", nullptr},
        {"12345678901234567890.123456789", "98765432109876543210.987654321", nullptr},
    };
    CheckTable("*", std::begin(mul), std::end(mul), [](const Decimal& a, const Decimal& b) { return a * b; });
}

TEST(DecimalTest, DivisionIsExactWhenItCanBeAndRoundedOtherwise) {
    // An exact quotient starts at scale max(0, scale a - scale b) and grows until it is whole:
    // 4.00 / 2 starts at 2 and stays 2.00, 1.0000 / 8 starts at 4 and gives 0.1250, and 2 / 1.25
    // starts at 0 and needs one place for 1.6. For tiny values the tie rule shows again: 0.5 units
    // of the last place go to 0 and 1.5 units go to 2.
    const BinaryCase div[] = {
        {"1", "4", "0.25"},
        {"4.00", "2", "2.00"},
        {"1", "0.5", "2"},
        {"2", "1.25", "1.6"},
        {"1.6", "0.8", "2"},
        {"7", "7", "1"},
        {"-1", "8", "-0.125"},
        {"-1", "-8", "0.125"},
        {"1", "3", "0.3333333333333333333333333333"},
        {"2", "3", "0.6666666666666666666666666667"},
        {"10", "3", "3.3333333333333333333333333333"},
        {"1000", "3", "333.33333333333333333333333333"},
        {kMax, "1", kMax},
        {kMax, kMax, "1"},
        {"1.000", "8", "0.125"},
        {"1.0000", "8", "0.1250"},
        // A rounded quotient drops its trailing zeros, down to a plain 0.
        {"1", "186", "0.005376344086021505376344086"},
        {"-1", "186", "-0.005376344086021505376344086"},
        {"1.00", "186", "0.005376344086021505376344086"},
        {"0.0000000000000000000000000001", "3", "0"},
        {"0.0000000000000000000000000005", "10", "0"},
        {"0.0000000000000000000000000015", "10", "0.0000000000000000000000000002"},
        {kMax, "0.1", nullptr},
        {kMax, "0.5", nullptr},
    };
    CheckTable("/", std::begin(div), std::end(div), [](const Decimal& a, const Decimal& b) { return a / b; });
    // A zero divisor is a domain_error, not an overflow, so it can't be a table row. The 0.00
    // shows that a zero with a scale counts as zero too.
    EXPECT_THROW(D("1") / D("0.00"), std::domain_error);
}

// Equality ignores the scale, so 1.0 equals 1. That is why the arithmetic tables compare printed
// text: EXPECT_EQ on decimals would not notice a wrong scale.
TEST(DecimalTest, ComparisonIsByValue) {
    EXPECT_EQ(D("0.00"), Decimal(0));
    EXPECT_EQ(D("1.0"), Decimal(1));
    EXPECT_EQ(D("-0.0"), D("0"));
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_GT(D("1.10"), D("1.09"));
    EXPECT_LT(D("-0.5"), Decimal(0));
    EXPECT_LT(D("-1"), D("-0.9"));
    // Neighbours at the top of the range, too close together for a double to tell apart.
    EXPECT_GT(D(kMax), D("79228162514264337593543950334"));
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal(0));
    // Both mantissas are 1 and only the scales differ, 28 against 27, so the scales have to be
    // brought in line before mantissas are compared.
    EXPECT_LT(D("0.0000000000000000000000000001"), D("0.000000000000000000000000001"));
    EXPECT_NE(D("2.5"), D("2.50001"));
}

TEST(DecimalTest, WholeNumbersAndSignsConvertExactly) {
    EXPECT_EQ(Decimal(0).ToString(), "0");
    EXPECT_EQ(Decimal(-7).ToString(), "-7");
    EXPECT_EQ(Decimal(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
    // The magnitude 2^63 does not fit in int64_t, so a conversion that negates the value as a
    // signed number would overflow here.
    EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ((-D("1.50")).ToString(), "-1.50");
    // Zero carries no sign, so negating it must not print "-0".
    EXPECT_EQ((-D("0")).ToString(), "0");
    EXPECT_EQ((D("0.5") * Decimal(100)).Scale(), 1);
}

// Truncation and rounding have separate expectations because a value near the limits can pass one
// and overflow the other.
struct IntCase {
    const char* text;
    std::optional<int32_t> truncated;  // nullopt: overflow
    std::optional<int32_t> rounded;
};

TEST(DecimalTest, ToInt32TruncatesAndRoundToInt32GoesHalfToEven) {
    // The range check applies to the converted result, not to the input. 2147483647.5 truncates to
    // the maximum, but its tie is on an odd number and goes to 2147483648, which overflows. In the
    // same way -2147483648.9 truncates to the minimum but rounds to -2147483649.
    const IntCase cases[] = {
        {"10.5", 10, 10},
        {"-10.5", -10, -10},
        {"62.5", 62, 62},
        {"12.5", 12, 12},
        {"13.5", 13, 14},
        {"0.5", 0, 0},
        {"1.5", 1, 2},
        {"-1.5", -1, -2},
        {"2.4999", 2, 2},
        {"2.5001", 2, 3},
        {"0.125", 0, 0},
        {"2147483647.4", 2147483647, 2147483647},
        {"2147483647.5", 2147483647, std::nullopt},
        {"-2147483648.9", -2147483648, std::nullopt},
        {"-2147483648.4", -2147483648, -2147483648},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        Decimal d = D(c.text);
        if (c.truncated) {
            EXPECT_EQ(d.ToInt32(), *c.truncated) << c.text;
        } else {
            EXPECT_THROW(d.ToInt32(), DecimalOverflow) << c.text;
        }
        if (c.rounded) {
            EXPECT_EQ(d.RoundToInt32(), *c.rounded) << c.text;
        } else {
            EXPECT_THROW(d.RoundToInt32(), DecimalOverflow) << c.text;
        }
    }
    // The products are exactly 12.500 and 13.500, so both are true ties and go to the even
    // neighbours 12 and 14.
    EXPECT_EQ((D("0.125") * Decimal(100)).RoundToInt32(), 12);
    EXPECT_EQ((D("0.135") * Decimal(100)).RoundToInt32(), 14);
}

TEST(DecimalTest, ARoundedQuotientCarriesItsShortScaleIntoLaterResults) {
    // At 28 places 1/186 ends in a zero, which a rounded quotient drops, leaving scale 27.
    // Multiplying back gives 5376344086021505376344086 x 186 = 999999999999999999999999996 at
    // scale 27, so the lost part shows as a final 6 instead of a clean 1.
    Decimal q = D("1") / D("186");
    EXPECT_EQ(q.Scale(), 27);
    EXPECT_EQ((q * D("186")).ToString(), "0.999999999999999999999999996");
    EXPECT_EQ((q + D("1")).ToString(), "1.005376344086021505376344086");
}

TEST(DecimalTest, FromFloatKeepsSevenDigitsAndFromDoubleFifteen) {
    struct FloatCase {
        float value;
        const char* printed;
    };
    // 0.01f is stored slightly below 0.01, so its first digit is in the third place and seven
    // digits reach scale 9. There it rounds to 10000000; at most six zeros are dropped, which
    // leaves 10 at scale 3, printed 0.010. 0.001f is stored slightly above, gives 1000000 and
    // loses all six zeros. For 123456789.0f the seven digits end at the hundreds, so the rest is
    // filled with zeros.
    const FloatCase floats[] = {
        {0.1f, "0.1"},         {1.0f, "1"},          {100.0f, "100"},       {1.5f, "1.5"},
        {-0.3f, "-0.3"},       {0.0f, "0"},          {-0.0f, "0"},          {123456789.0f, "123456800"},
        {1.0f / 3.0f, "0.3333333"}, {2.5e-7f, "0.00000025"}, {1e-30f, "0"},
        {1.2345678e-27f, "0.0000000000000000000000000012"},
        // Just below a power of ten, the seven digits round up to it and one trailing zero stays.
        {0.01f, "0.010"},     {0.0001f, "0.00010"},   {0.001f, "0.001"},     {1e-5f, "0.000010"},
        // Where scale 28 cuts the seven digits, one rounding: 1.49999994e-28 is nearer 1e-28.
        {1.5e-28f, "0.0000000000000000000000000001"},
        {2.5e-27f, "0.0000000000000000000000000025"},
        // The largest float below 2^96.
        {std::nextafter(79228162514264337593543950336.0f, 0.0f), "79228160000000000000000000000"},
    };
    for (const auto& c : floats) EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.printed) << c.value;

    struct DoubleCase {
        double value;
        const char* printed;
    };
    // With fifteen digits up to fourteen zeros are dropped, and 1e-7, stored just below its power
    // of ten, keeps one in the same way. 2.5e-28 and 6.5e-28 go up to 3 and 7 because the stored
    // doubles lie just above the ties; exact ties would go to 2 and 6.
    const DoubleCase doubles[] = {
        {0.1, "0.1"}, {2.5, "2.5"}, {1.0 / 3.0, "0.333333333333333"}, {123456789012345678.0, "123456789012346000"},
        {-1e-5, "-0.00001"}, {1e-7, "0.00000010"},
        {2.5e-28, "0.0000000000000000000000000003"}, {6.5e-28, "0.0000000000000000000000000007"},
        {std::nextafter(79228162514264337593543950336.0, 0.0), "79228162514264300000000000000"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.printed) << c.value;

    EXPECT_THROW(Decimal::FromFloat(3.4e38f), DecimalOverflow);
    // NaN and infinity have no decimal form and are reported as DecimalOverflow, like a value that
    // is too large.
    EXPECT_THROW(Decimal::FromFloat(std::nanf("")), DecimalOverflow);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), DecimalOverflow);
    EXPECT_THROW(Decimal::FromDouble(1e29), DecimalOverflow);
    // 2^96 itself, and anything above, overflows however it would round.
    EXPECT_THROW(Decimal::FromFloat(79228162514264337593543950336.0f), DecimalOverflow);
    // 2^96 is a power of two, so float and double hold it exactly. Its seven-digit form,
    // 79228160000000000000000000000, would fit in 96 bits, so the range has to be checked on the
    // input before it is rounded.
    EXPECT_THROW(Decimal::FromFloat(-79228162514264337593543950336.0f), DecimalOverflow);
    EXPECT_THROW(Decimal::FromDouble(79228162514264337593543950336.0), DecimalOverflow);
    EXPECT_THROW(Decimal::FromDouble(std::nextafter(79228162514264337593543950336.0, 1e30)), DecimalOverflow);
}

TEST(DecimalTest, BackToFloatAndDoubleIsTheNearestValue) {
    EXPECT_EQ(D("0.1").ToFloat(), 0.1f);
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-2.75").ToFloat(), -2.75f);
    EXPECT_EQ(D("0.3333333").ToFloat(), 0.3333333f);
    // The nearest double to 2^96 - 1 is 2^96 itself, which is what the literal becomes. The
    // largest decimal therefore can't go to double and back: FromDouble rejects that value.
    EXPECT_EQ(D(kMax).ToDouble(), 79228162514264337593543950335.0);
    // Seven digits are enough to get 0.7f back. This is not a promise for other floats, since some
    // need nine significant digits to survive the trip.
    EXPECT_EQ(Decimal::FromFloat(0.7f).ToFloat(), 0.7f);
}

}  // namespace
