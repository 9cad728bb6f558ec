// The number texts of the card screens, as tables of values and the texts they print.
#include <gtest/gtest.h>

#include "cards/CardNumberText.h"

namespace {

using game::CardNumberText;
using game::Decimal;

// Feeds decimal texts to the number formatters and compares the printed result with the expected
// one. A Case pairs input and output, and D parses the input into an exact Decimal, so ties such
// as 1.125 are true ties and the rounding rules can be told apart.
struct Case {
    const char* value;
    const char* text;
};

Decimal D(const char* text) { return Decimal::Parse(text); }

TEST(CardNumberTextTest, DecimalDigitKeepsOnlyTheFractionDigitsThatShow) {
    // The digit count fits the value before rounding: 0.995 has two fraction digits that count and
    // prints as 1.00, while 0.109 has a zero in second place and prints as 0.1. Halves go away
    // from zero, 0.125 to 0.13.
    const Case cases[] = {
        {"15", "15"},       {"1500", "1,500"},     {"1.5", "1.5"},     {"0.25", "0.25"},   {"1.05", "1.05"},
        {"0.123", "0.12"},  {"1.001", "1.0"},      {"0.109", "0.1"},   {"-0.5", "-0.5"},   {"25.00", "25"},
        {"0.125", "0.13"},  {"-0.125", "-0.13"},   {"1234567.5", "1,234,567.5"},           {"0.995", "1.00"},
        {"-1500.25", "-1,500.25"}, {"0", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(CardNumberText::GetDecimalDigit(D(c.value)), c.text) << c.value;
}

TEST(CardNumberTextTest, ExactTextKeepsTheScaleTheValueCarries) {
    EXPECT_EQ(CardNumberText::Exact(D("0.50")), "0.50");
    // Multiplying adds the scales: 0.5 has one fraction digit and 100 has none, so 50.0 keeps one.
    EXPECT_EQ(CardNumberText::Exact(D("0.5") * Decimal(100)), "50.0");
    EXPECT_EQ(CardNumberText::Exact(D("0.15") * Decimal(100)), "15.00");
    EXPECT_EQ(CardNumberText::Exact(D("-2.500")), "-2.500");
    EXPECT_EQ(CardNumberText::Exact(D("12000")), "12000");
}

TEST(CardNumberTextTest, MoraleShowsATenthOnlyWhenThereIsOne) {
    // The tenths digit decides before rounding: 2.05 has a zero there and prints 2, while 2.96 has
    // a 9 and becomes 3.0.
    const Case cases[] = {{"2.5", "2.5"}, {"2.05", "2"}, {"2.96", "3.0"}, {"1234.25", "1,234.3"},
                          {"12000", "12,000"}, {"-1.5", "-1.5"}, {"-1.05", "-1"}, {"0.1", "0.1"}};
    for (const Case& c : cases) EXPECT_EQ(CardNumberText::Morale(D(c.value)), c.text) << c.value;
}

TEST(CardNumberTextTest, R2RoundsHalvesToEvenAndWholeTruncates) {
    // 1.125 and 1.135 are both ties and go to the even digit, 1.12 and 1.14. A negative value that
    // rounds to zero loses its minus sign.
    const Case r2[] = {{"1.125", "1.12"}, {"1.135", "1.14"}, {"1.5", "1.5"}, {"2", "2"}, {"-0.005", "0.00"},
                       {"0.3333", "0.33"}, {"-1.255", "-1.26"}};
    for (const Case& c : r2) EXPECT_EQ(CardNumberText::R2(D(c.value)), c.text) << c.value;
    const Case whole[] = {{"120.7", "120"}, {"-3.9", "-3"}, {"0.5", "0"}, {"15", "15"}, {"1500.0", "1500"}};
    for (const Case& c : whole) EXPECT_EQ(CardNumberText::Whole(D(c.value)), c.text) << c.value;
}

}  // namespace
