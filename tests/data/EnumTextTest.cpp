// Enumerations as text: member numbers in declared order, strict and lenient parses, letter case
// and the optional error line.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "data/Ability.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/Grouping.h"
#include "data/PrizeType.h"
#include "data/Rarity.h"
#include "data/StickerUseType.h"
#include "data/Target.h"
#include "data/TypeNumber.h"
#include "data/TypeSecend.h"
#include "data/TypeUnitGamePlay.h"
#include "data/UnitName.h"
#include "data/UnitType.h"
#include "data/When.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Member numbers start at 0, so the last UnitName, Monk, has number 37 while the table holds 38
// entries. A member added in the middle shifts the ones after it, and the checks on late members
// here then fail.
TEST(EnumTextTest, MemberNumbersFollowTheDeclaredOrder) {
    EXPECT_EQ(static_cast<int>(UnitName::None), 0);
    EXPECT_EQ(static_cast<int>(UnitName::Monk), 37);
    EXPECT_EQ(static_cast<int>(Rarity::Legendary), 3);
    // None is not at one fixed number: UnitName has it at 0, but Rarity has it at 4 and Grouping
    // at 5, after the real values. A zero therefore means "none" for some enums only.
    EXPECT_EQ(static_cast<int>(Rarity::None), 4);
    EXPECT_EQ(static_cast<int>(Grouping::None), 5);
    EXPECT_EQ(EnumInfo<UnitName>::members.size(), 38u);
    EXPECT_EQ(EnumInfo<Ability>::members.size(), 37u);
    EXPECT_EQ(EnumText::Name(Ability::atkSpeedInc), "atkSpeedInc");
    // The cast from a bare number shows that the name is looked up by value: position 34 counted
    // from 0 is atkSpeedInc, and position 19 is BufAttackSpeed.
    EXPECT_EQ(EnumText::Name(static_cast<Ability>(34)), "atkSpeedInc");
    EXPECT_EQ(EnumText::Name(static_cast<Ability>(19)), "BufAttackSpeed");
    EXPECT_EQ(EnumText::Name(UnitName::portalKeeper), "portalKeeper");
    // A number that names no member prints as its digits.
    EXPECT_EQ(EnumText::Name(static_cast<Rarity>(9)), "9");
}

// The member table of E is exactly `names`, numbered from 0: each number prints as its name and
// each name parses back to its number.
template <class E>
void ExpectMembers(const char* what, std::initializer_list<std::string_view> names) {
    // The assertion ends this helper on a size mismatch, before the loop can index past the end of
    // a shorter table. It returns from the helper only, so the calling test still goes on to its
    // next enumeration.
    ASSERT_EQ(EnumInfo<E>::members.size(), names.size()) << what;
    int32_t value = 0;
    for (std::string_view name : names) {
        // The stored value must equal its own position, which rules out gaps, duplicates and
        // entries out of order.
        EXPECT_EQ(EnumInfo<E>::members[static_cast<size_t>(value)].value, value) << what << " " << name;
        EXPECT_EQ(EnumText::Name(static_cast<E>(value)), name) << what << " " << value;
        // Comparing against a filled optional checks presence and value together; a failed parse
        // shows up as a mismatch and nothing empty is dereferenced.
        EXPECT_EQ(EnumText::TryParse<E>(name), std::optional<E>(static_cast<E>(value))) << what << " " << name;
        ++value;
    }
}

// Adding, renaming or moving a member of one of these enumerations needs the same edit in its list
// here. The type's name is passed as text because a failure is reported at a line inside the
// shared helper, which would not tell which enumeration was at fault.
TEST(EnumTextTest, MemberTablesOfTheGameDataAreExactlyTheseNamesInThisOrder) {
    ExpectMembers<UnitName>(
        "UnitName",
        {"None",         "archer",  "coldMage",      "fireMage",  "poisoner",     "engineer",      "reaper",
         "portalKeeper", "drum",    "magicCauldron", "alchemist", "plagueDoctor", "lightningMage", "hunter",
         "chemist",      "Rogue",   "Tesla",         "Hex",       "Executioner",  "Sentry",        "Zealot",
         "Joker",        "Thrower", "Mime",          "Catapult",  "Piestess",     "Thunderer",     "Daryad",
         "Shaman",       "Stasis",  "Kurd",          "Ninja",     "Demonologist", "Vampire",       "Pyrotechnic",
         "Bruiser",      "Trapper", "Monk"});
    // Spelling is part of the check: parsing is case-sensitive, so "summon" must stay in lower
    // case beside its capitalised neighbours.
    ExpectMembers<UnitType>("UnitType", {"Damage", "Debuff", "Special", "Support", "summon"});
    ExpectMembers<Target>("Target", {"none", "first", "rnd", "MaxHealth"});
    ExpectMembers<Rarity>("Rarity", {"common", "rare", "epic", "Legendary", "None"});
    ExpectMembers<Grouping>("Grouping", {"All", "Past", "Present", "Future", "Myth", "None"});
    ExpectMembers<When>("When", {"eachHit", "firstHit", "mrg", "Merge", "OneUseForMerge", "des", "killMonster",
                                 "afterMove", "beSideCell", "connectedCell", "FirstInit", "ChangeCount", "Destroy"});
    ExpectMembers<Ability>(
        "Ability",
        {"slow", "stun", "RandomDmg", "killHit", "moreDmg", "venom", "incPoison", "armorDestruction", "addMana",
         "first3Enemy", "aoe", "rndRouteSelection", "KillHitPercent", "CalculationMana", "bossDmgInc",
         "CantMoveTargetInAttack", "LightningEnemyWithRank", "TimeKeepingArea", "PlusDmgIncLimit", "BufAttackSpeed",
         "TakeMana", "OddActive", "changePos", "takeShield", "ChargeCell", "DmgPerCharge",
         "MergeWithOtherTypeOneWay", "MergeWithOtherTypeTwoWay", "ChangeType", "UnChangeType", "IncMerge",
         "DestroyUnitOPP", "CreateEnemy", "CritDmgInc", "atkSpeedInc", "CritKillHit", "PlusDmgInc"});
    ExpectMembers<PrizeType>("PrizeType",
                             {"None", "coin", "gem", "card", "Crystal", "Chest", "Sticker", "BattlePassPoint", "Hero"});
    ExpectMembers<TypeUnitGamePlay>("TypeUnitGamePlay", {"Attack", "NoAttack", "Support"});
    ExpectMembers<StickerUseType>("StickerUseType", {"None", "Happy", "Sad", "Angry", "StartGame"});
    ExpectMembers<TypeNumber>("TypeNumber", {"Count"});
    ExpectMembers<TypeSecend>("TypeSecend", {"Hour", "Minute"});
}

// One input text with the results expected from both parsers. The numbers are plain ints so that a
// row can hold values such as 17 or -1 that no Rarity member has. Where the strict parse succeeds,
// the lenient one gives the same number.
struct ParseCase {
    const char* text;
    std::optional<int> strict;  // nullopt: an error
    // No row that parses has the number 4, so a 4 here can only come from the fallback.
    int lenient;                // ToEnum with default Rarity::None (4)
    bool logged;                // ToEnum writes "Enum Parse: "
};

TEST(EnumTextTest, StrictAndLenientParses) {
    // Spaces around a name are ignored, but a difference in case is an error. Empty and blank
    // texts fail without a log line, unlike other unreadable texts. 99999999999 does not fit in 32
    // bits and is refused, not wrapped to some smaller number.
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
            // Asserted, not merely expected, because the next line dereferences the optional.
            ASSERT_TRUE(strict.has_value()) << "\"" << c.text << "\"";
            EXPECT_EQ(static_cast<int>(*strict), *c.strict) << "\"" << c.text << "\"";
        } else {
            EXPECT_FALSE(strict.has_value()) << "\"" << c.text << "\"";
            // Both strict forms must agree on what is an error: where TryParse gives an empty
            // optional, Parse throws DataError.
            EXPECT_THROW(EnumText::Parse<Rarity>(c.text), DataError);
        }
        // A new capture for each case, created after the strict parses, keeps the log checks below
        // tied to this one ToEnum call.
        test::LogCapture log;
        Rarity lenient = ExtensionMethods::ToEnum(c.text, Rarity::None);
        EXPECT_EQ(static_cast<int>(lenient), c.lenient) << "\"" << c.text << "\"";
        EXPECT_EQ(log.Contains("Enum Parse: "), c.logged) << "\"" << c.text << "\"";
        if (c.logged) {
            // The line must quote the rejected text right after the prefix, for example "Enum
            // Parse: 1.5".
            EXPECT_TRUE(log.Contains(std::string("Enum Parse: ") + c.text));
        }
    }
}

TEST(EnumTextTest, LetterCaseMattersAndTheErrorLineIsOptional) {
    EXPECT_EQ(EnumText::Parse<UnitType>("summon"), UnitType::summon);
    EXPECT_THROW(EnumText::Parse<UnitType>("Summon"), DataError);
    test::LogCapture log;
    // With false as the third argument the default still comes back for an unreadable text, but no
    // line is written. Left out, as in the table test above, the argument leaves logging on.
    EXPECT_EQ(ExtensionMethods::ToEnum("Summon", UnitType::Damage, false), UnitType::Damage);
    EXPECT_FALSE(log.Contains("Enum Parse"));
}

// Value-initialisation gives the number 0, whatever member has it. An unset Rarity therefore reads
// as common and an unset Grouping as All, not as their None members; code that needs "not set" has
// to assign None itself.
TEST(EnumTextTest, ZeroInitialisedValuesReadAsTheFirstMembers) {
    UnitName u{};
    Rarity r{};
    Grouping g{};
    EXPECT_EQ(u, UnitName::None);
    EXPECT_EQ(r, Rarity::common);
    EXPECT_EQ(g, Grouping::All);
}

}  // namespace
