// Enumerations as text: member numbers in declared order, strict and lenient parses, letter case
// and the optional error line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/Ability.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/Grouping.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "data/UnitType.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

TEST(EnumTextTest, MemberNumbersFollowTheDeclaredOrder) {
    EXPECT_EQ(static_cast<int>(UnitName::None), 0);
    EXPECT_EQ(static_cast<int>(UnitName::Monk), 37);
    EXPECT_EQ(static_cast<int>(Rarity::Legendary), 3);
    EXPECT_EQ(static_cast<int>(Rarity::None), 4);
    EXPECT_EQ(static_cast<int>(Grouping::None), 5);
    EXPECT_EQ(EnumInfo<UnitName>::members.size(), 38u);
    EXPECT_EQ(EnumInfo<Ability>::members.size(), 37u);
    EXPECT_EQ(EnumText::Name(Ability::atkSpeedInc), "atkSpeedInc");
    EXPECT_EQ(EnumText::Name(static_cast<Ability>(34)), "atkSpeedInc");
    EXPECT_EQ(EnumText::Name(static_cast<Ability>(19)), "BufAttackSpeed");
    EXPECT_EQ(EnumText::Name(UnitName::portalKeeper), "portalKeeper");
    // A number that names no member prints as its digits.
    EXPECT_EQ(EnumText::Name(static_cast<Rarity>(9)), "9");
}

struct ParseCase {
    const char* text;
    std::optional<int> strict;  // nullopt: an error
    int lenient;                // ToEnum with default Rarity::None (4)
    bool logged;                // ToEnum writes "Enum Parse: "
};

TEST(EnumTextTest, StrictAndLenientParses) {
    const ParseCase cases[] = {
        {"Legendary", 3, 3, false},
        {"legendary", std::nullopt, 4, true},
        {" epic ", 2, 2, false},
        {"2", 2, 2, false},
        {"-1", -1, -1, false},
        {"+1", 1, 1, false},
        {"17", 17, 17, false},  // a number is taken whether or not a member has it
        {"", std::nullopt, 4, false},
        {"   ", std::nullopt, 4, false},
        {"1.5", std::nullopt, 4, true},
        {"common,rare", std::nullopt, 4, true},
        {"99999999999", std::nullopt, 4, true},
    };
    for (const auto& c : cases) {
        auto strict = EnumText::TryParse<Rarity>(c.text);
        if (c.strict) {
            ASSERT_TRUE(strict.has_value()) << "\"" << c.text << "\"";
            EXPECT_EQ(static_cast<int>(*strict), *c.strict) << "\"" << c.text << "\"";
        } else {
            EXPECT_FALSE(strict.has_value()) << "\"" << c.text << "\"";
            EXPECT_THROW(EnumText::Parse<Rarity>(c.text), DataError);
        }
        test::LogCapture log;
        Rarity lenient = ExtensionMethods::ToEnum(c.text, Rarity::None);
        EXPECT_EQ(static_cast<int>(lenient), c.lenient) << "\"" << c.text << "\"";
        EXPECT_EQ(log.Contains("Enum Parse: "), c.logged) << "\"" << c.text << "\"";
        if (c.logged) {
            EXPECT_TRUE(log.Contains(std::string("Enum Parse: ") + c.text));
        }
    }
}

TEST(EnumTextTest, LetterCaseMattersAndTheErrorLineIsOptional) {
    EXPECT_EQ(EnumText::Parse<UnitType>("summon"), UnitType::summon);
    EXPECT_THROW(EnumText::Parse<UnitType>("Summon"), DataError);
    test::LogCapture log;
    EXPECT_EQ(ExtensionMethods::ToEnum("Summon", UnitType::Damage, false), UnitType::Damage);
    EXPECT_FALSE(log.Contains("Enum Parse"));
}

TEST(EnumTextTest, ZeroInitialisedValuesReadAsTheFirstMembers) {
    UnitName u{};
    Rarity r{};
    Grouping g{};
    EXPECT_EQ(u, UnitName::None);
    EXPECT_EQ(r, Rarity::common);
    EXPECT_EQ(g, Grouping::All);
}

}  // namespace
