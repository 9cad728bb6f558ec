// The unit table: reading card records (errors keep what came before), colours, copies, grouping
// by rarity, level queries, morale sums, critical damage and the profile's and opponent's levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/RemoteConfig.h"
#include "battle/OppCTRL.h"
#include "data/NodeAnimAttackUnit.h"
#include "data/NodeDescriptionUnitData.h"
#include "data/NodeUnitData.h"
#include "data/OldUnit.h"
#include "data/UnitColor.h"
#include "data/UnitData.h"
#include "data/UnitDataCTRL.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "shell/Authorization.h"
#include "support/LogCapture.h"
#include "support/JsonText.h"

using namespace game;
using engine::Json;

namespace {

using test::Parse;
// The parsed document is a local that ends with this call, so every check on the returned record
// runs after its JSON is gone.
UnitData Record(std::string_view text) {
    Json j = Parse(text);
    return UnitData(JsonNode(j));
}

TEST(UnitDataTest, ReadsACardRecord) {
    UnitData u = Record(R"({"unit": "archer", "unitType": "Damage", "target": "first", "rarity": "rare",
        "grouping": "Past",
        "skill": [{"when": "eachHit", "action": "slow", "amount": "false", "target": ["a", "b"]},
                  {"when": "mrg", "action": "atkSpeedInc"}, {"when": "des", "action": "aoe", "amount": "yes"}],
        "lvlData": [{"cardLvl": 1, "dmg": 10}, {"cardLvl": 2, "dmg": 5}],
        "mrgData": [{"dmg": 1.5}], "manaData": [{"dmg": 2}],
        "description": "x", "color": {"bgColor": "255,0,0", "borderColor": "0, 128 ,255"}})");
    EXPECT_EQ(u._unit, UnitName::archer);
    EXPECT_EQ(u._target, Target::first);
    EXPECT_EQ(u._rarity, Rarity::rare);
    EXPECT_EQ(u._grouping, Grouping::Past);
    ASSERT_EQ(u.allSkill.size(), 3u);
    // An ability's amount has three states: the text "false" gives false, "yes" gives true, and an
    // absent key leaves the optional empty. A reader has to tell empty from false.
    EXPECT_EQ(u.allSkill[0].amount, std::optional<bool>(false));
    EXPECT_EQ(u.allSkill[0].target, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(u.allSkill[1].amount.has_value());
    EXPECT_EQ(u.allSkill[1]._action, Ability::atkSpeedInc);
    EXPECT_EQ(u.allSkill[2].amount, std::optional<bool>(true));
    EXPECT_EQ(u._levelData.size(), 2u);
    EXPECT_EQ(u._mergeData.size(), 1u);
    EXPECT_EQ(u._manaData.size(), 1u);
    EXPECT_EQ(u._description, "x");
    ASSERT_TRUE(u.Color());
    // Each channel is divided by 255, and a text with three numbers gets alpha 1.
    EXPECT_EQ(u.Color()->_bgRGB, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(u.Color()->BG(), engine::Color(1, 0, 0, 1));
    // Spaces around a number are accepted: the green part of "0, 128 ,255" reads as 128.
    EXPECT_FLOAT_EQ(u.Color()->Border().g, 128.0f / 255.0f);
    // The lookup goes by cardLvl and returns that single entry, so level 2 gives its own 5 and not
    // the running sum 15.
    EXPECT_EQ(u.GetLevelData(2).Dmg(), 5);
    EXPECT_EQ(u.GetLevelData(9).Dmg(), 10);  // no such level: the first entry
}

// A bad record does not throw out of the constructor. It logs the error and stays as far as it was
// filled, so each case pins down what has been read by the time its error strikes.
TEST(UnitDataTest, AnErrorKeepsWhatWasReadBeforeIt) {
    struct Case {
        const char* json;
        UnitName unit;
        Rarity rarity;
        size_t skills, levels;
        bool described, coloured;
    };
    // Together the cases fix the reading order: unit, rarity, abilities, levels, description,
    // colour. Moving a step would change what survives an error. The first case holds "epic" and
    // still ends as common, because the rarity comes after the failed name; names are also matched
    // by exact case, so "Archer" is not archer.
    const Case cases[] = {
        // A bad unit name: unit None, rarity common, nothing else.
        {R"({"unit": "Archer", "unitType": "Damage", "target": "first", "rarity": "epic", "grouping": "Past",
             "lvlData": [{"cardLvl": 1}]})", UnitName::None, Rarity::common, 0, 0, false, false},
        {R"({"unitType": "Damage"})", UnitName::None, Rarity::common, 0, 0, false, false},
        // A bad ability action: the abilities before it stay, the levels are not read.
        {R"({"unit": "Hex", "unitType": "Debuff", "target": "rnd", "rarity": "epic", "grouping": "Myth",
             "skill": [{"when": "eachHit", "action": "slow"}, {"when": "eachHit", "action": "Slow"}],
             "lvlData": [{"cardLvl": 1}]})", UnitName::Hex, Rarity::epic, 1, 0, false, false},
        // A bad colour text: everything but the colour.
        {R"({"unit": "Hex", "unitType": "Debuff", "target": "rnd", "rarity": "epic", "grouping": "Myth",
             "lvlData": [{"cardLvl": 1}], "description": "d", "color": {"bgColor": "255,0", "borderColor": "1,1,1"}})",
         UnitName::Hex, Rarity::epic, 0, 1, true, false},
        {R"({"unit": "Hex", "unitType": "Debuff", "target": "rnd", "rarity": "epic", "grouping": "Myth",
             "color": {"bgColor": "256,0,0", "borderColor": "1,1,1"}})", UnitName::Hex, Rarity::epic, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so that a message from an earlier record cannot satisfy
        // the check.
        test::LogCapture log;
        UnitData u = Record(c.json);
        EXPECT_TRUE(log.Contains("UnitData")) << c.json;
        EXPECT_EQ(u._unit, c.unit) << c.json;
        EXPECT_EQ(u._rarity, c.rarity) << c.json;
        EXPECT_EQ(u.allSkill.size(), c.skills) << c.json;
        EXPECT_EQ(u._levelData.size(), c.levels) << c.json;
        // The last case has no description key and still counts as described, because the
        // placeholder for an absent key is set before the colour is read. The bad ability case
        // stops earlier and keeps an empty text.
        EXPECT_EQ(!u._description.empty(), c.described) << c.json;
        EXPECT_EQ(u.Color() != nullptr, c.coloured) << c.json;
    }
}

TEST(UnitDataTest, DescriptionAndColourDefaults) {
    // The shared fields come without braces, so each check can append its own optional keys before
    // closing the object.
    const char* head = R"("unit": "Hex", "unitType": "Debuff", "target": "rnd", "rarity": "epic", "grouping": "Myth")";
    EXPECT_EQ(Record(std::string("{") + head + "}")._description, "بدون توضیحات!!!");
    // Only an absent key stands for no description: a present text is kept as it is, empty or not.
    EXPECT_EQ(Record(std::string("{") + head + R"(, "description": ""})")._description, "");
    EXPECT_EQ(Record(std::string("{") + head + R"(, "description": "{}"})")._description, "{}");
    EXPECT_EQ(Record(std::string("{") + head + "}").Color(), nullptr);

    test::LogCapture log;
    // Half a colour still yields a colour object. The missing border stops the reading before the
    // background is taken, so the given "0,0,0" is dropped and the defaults stay: white
    // background, fully transparent border.
    UnitData bgOnly = Record(std::string("{") + head + R"(, "color": {"bgColor": "0,0,0"}})");
    ASSERT_TRUE(bgOnly.Color());
    EXPECT_EQ(bgOnly.Color()->_bgRGB, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(bgOnly.Color()->_borderRGB, engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(log.Contains("UnitColor"));
    // The missing key is reported by the colour itself and does not reach the record. A malformed
    // colour text, as in the test above, fails the record's reading instead and leaves no colour
    // at all.
    EXPECT_FALSE(log.Contains("UnitData"));

    // Here the border is stored before the missing background is noticed, so it survives beside
    // the default white. The fourth number, 9, has no effect: alpha stays 1.
    UnitData borderOnly = Record(std::string("{") + head + R"(, "color": {"borderColor": "0,0,255,9"}})");
    EXPECT_EQ(borderOnly.Color()->_bgRGB, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(borderOnly.Color()->_borderRGB, engine::Color(0, 0, 1, 1));
}

TEST(UnitDataTest, ColourTextsAndQuantisation) {
    EXPECT_EQ(UnitColor::GetColor("255,0,0"), (std::vector<uint8_t>{255, 0, 0}));
    // The parser returns as many numbers as the text holds and does not insist on three.
    EXPECT_EQ(UnitColor::GetColor(" 1 , 2,3 ,4"), (std::vector<uint8_t>{1, 2, 3, 4}));
    // Rejected are an empty text, an empty item (also after a trailing comma), letters, a sign, a
    // fraction and a value above 255.
    for (const char* bad : {"", "1,,2", "1,2,", "a,b,c", "-1,0,0", "1.5,0,0", "300,0,0"})
        EXPECT_THROW(UnitColor::GetColor(bad), DataError) << bad;
    UnitColor c;
    // BG() limits each channel to 0..1 and then snaps it to a multiple of 1/255. The first two
    // values lie outside the range on either side, the last two fall halfway between steps.
    c._bgRGB = engine::Color(1.7f, -0.2f, 0.5f, 0.3f);
    engine::Color q = c.BG();
    EXPECT_EQ(q.r, 1.0f);
    EXPECT_EQ(q.g, 0.0f);
    EXPECT_EQ(q.b, 128.0f / 255.0f);  // 127.5 goes to the even 128
    // 0.3 * 255 is 76.5 and goes down to the even 76. Rounding halves up would pass the blue check
    // with 128 but give 77 here.
    EXPECT_EQ(q.a, 76.0f / 255.0f);
}

TEST(UnitDataTest, CloneAndLightCopy) {
    UnitData src = Record(R"({"unit": "drum", "unitType": "Support", "target": "none", "rarity": "rare",
        "grouping": "Present", "skill": [{"when": "beSideCell", "action": "BufAttackSpeed"}],
        "lvlData": [{"cardLvl": 1}], "mrgData": [{}], "manaData": [{}], "description": "d",
        "color": {"bgColor": "1,2,3", "borderColor": "4,5,6"}})");
    UnitData copy;
    copy.Clone(src);
    EXPECT_EQ(copy._unit, UnitName::drum);
    EXPECT_EQ(copy._description, "d");
    EXPECT_EQ(copy._mergeData.size(), 1u);
    EXPECT_EQ(copy.Color(), src.Color());  // the colour object is shared
    // A light copy keeps the abilities and levels but drops merge and mana entries, description
    // and colour, so code that receives one must expect a null colour.
    UnitData light = UnitData::LightCopy(src);
    EXPECT_EQ(light._levelData.size(), 1u);
    EXPECT_EQ(light.allSkill.size(), 1u);
    EXPECT_TRUE(light._mergeData.empty());
    EXPECT_TRUE(light._manaData.empty());
    EXPECT_TRUE(light._description.empty());
    EXPECT_EQ(light.Color(), nullptr);
}

// The unit table service in a scene, with a small table and the player's profile.
class UnitTableTest : public ::testing::Test {
protected:
    void Load(const std::string& table) {
        // Both texts must be set before the step, since Start parses them during it.
        service->data_Unit = table;
        service->data_AnimAttack = "{}";
        scene.Step(0.02f);  // Start parses the assets
    }
    // The components are added but the scene is not stepped yet, which leaves each test free to
    // fill the assets first or to work without them.
    void SetUp() override {
        auth = scene.CreateObject("Auth")->AddComponent<Authorization>();
        service = scene.CreateObject("Units")->AddComponent<UnitDataCTRL>();
    }
    engine::Scene scene;
    // Both pointers come from the scene, are not deleted here and must not outlive it.
    Authorization* auth = nullptr;
    UnitDataCTRL* service = nullptr;
};

// The rows are picked for their edge cases. Piestess starts at card level 6 and stands first
// despite the highest rarity here, Hex has gaps between its levels, and Tesla has rarity None. The
// sword values 0.125 and 0.135 give 12.5 and 13.5 points, two halves that round in opposite
// directions.
const char* kTable = R"([
 {"unit": "Piestess", "unitType": "Support", "target": "none", "rarity": "Legendary", "grouping": "Myth",
  "lvlData": [{"cardLvl": 6, "sword": 0.1, "morale": 10}, {"cardLvl": 7, "sword": 0.05, "morale": 2}]},
 {"unit": "archer", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "dmg": 10, "sword": 0.01, "morale": 1}, {"cardLvl": 2, "dmg": 5, "sword": 0.02, "morale": 1},
              {"cardLvl": 3, "dmg": 5, "sword": 0.03, "morale": 1}],
  "mrgData": [{"dmg": 1.5}, {"dmg": 2}], "manaData": [{"dmg": 4}, {"dmg": 4}]},
 {"unit": "Hex", "unitType": "Debuff", "target": "rnd", "rarity": "rare", "grouping": "None",
  "lvlData": [{"cardLvl": 1, "morale": 3}, {"cardLvl": 3, "morale": 4}, {"cardLvl": 5, "morale": 5}]},
 {"unit": "coldMage", "unitType": "Debuff", "target": "first", "rarity": "common", "grouping": "Present",
  "lvlData": [{"cardLvl": 1, "sword": 0.125}, {"cardLvl": 2, "sword": 0.01}]},
 {"unit": "Tesla", "unitType": "Damage", "target": "first", "rarity": "None", "grouping": "Future",
  "lvlData": [{"cardLvl": 1}]},
 {"unit": "fireMage", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "sword": 0.135}, {"cardLvl": 2, "sword": 0}]}
])";

TEST_F(UnitTableTest, TableIsGroupedByRarityAndDropsNone) {
    // Created before Load, so messages written while the table is read are caught as well.
    test::LogCapture log(true);
    Load(kTable);
    const auto& t = *service->NodeUnitData;
    // The order is common, rare, Legendary, and inside one rarity the order of the table. Piestess
    // therefore moves from first to last.
    EXPECT_EQ(t.GetUnitNameCollection(), (std::vector<UnitName>{UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                                                  UnitName::Hex, UnitName::Piestess}));
    EXPECT_EQ(t.GetCount(), 5);
    EXPECT_EQ(t.GetData(UnitName::Tesla), nullptr);
    EXPECT_TRUE(log.Contains("Null: Tesla"));
    // All returns every unit, whereas None is a grouping like the others and matches just the
    // units marked with it, here Hex.
    EXPECT_EQ(t.GetGrouping(Grouping::All), t.GetUnitNameCollection());
    EXPECT_EQ(t.GetGrouping(Grouping::Past), (std::vector<UnitName>{UnitName::archer, UnitName::fireMage}));
    EXPECT_EQ(t.GetGrouping(Grouping::None), (std::vector<UnitName>{UnitName::Hex}));
    EXPECT_EQ(t.SortWithRarity(Rarity::common).size(), 3u);
    EXPECT_EQ(service->GetRarityCollection(Rarity::Legendary).size(), 1u);
    EXPECT_EQ(service->GetRarity(UnitName::Hex), Rarity::rare);
    // A unit that is not in the table answers None instead of throwing. The text form below does
    // throw for a name that matches no unit, and case counts.
    EXPECT_EQ(service->GetRarity(UnitName::Tesla), Rarity::None);
    EXPECT_EQ(service->GetRarity("Piestess"), Rarity::Legendary);
    EXPECT_THROW(service->GetRarity("piestess"), DataError);
}

TEST_F(UnitTableTest, LevelQueriesAndShift) {
    Load(kTable);
    // A level outside the list is clamped: 0 gives the first entry and 40 the last one, level 3.
    EXPECT_EQ(service->GetUnitData(UnitName::archer, 0).CardLvl(), 1);
    EXPECT_EQ(service->GetUnitData(UnitName::archer, 2).CardLvl(), 2);
    EXPECT_EQ(service->GetUnitData(UnitName::archer, 40).CardLvl(), 3);
    EXPECT_EQ(service->GetUnitData(UnitName::Piestess, 7).CardLvl(), 7);
    EXPECT_EQ(service->GetUnitDataFixed(UnitName::Hex, 3).CardLvl(), 3);
    EXPECT_EQ(service->GetUnitDataFixed(UnitName::Hex, 5).CardLvl(), 5);
    EXPECT_EQ(service->GetUnitDataFixed(UnitName::Hex, 2).CardLvl(), 3);  // no level 2: by position 2 - 1
    // The index is the distance from the unit's first card level: 7 - 6 = 1.
    EXPECT_EQ(service->GetIndexLvl(UnitName::Piestess, 7), 1);
    // Without a table entry there is no first level to subtract, and the level comes back
    // unchanged.
    EXPECT_EQ(service->GetIndexLvl(UnitName::Tesla, 7), 7);
    EXPECT_TRUE(service->IsMax(UnitName::archer, 3));
    EXPECT_TRUE(service->IsMax(UnitName::archer, 9));
    EXPECT_FALSE(service->IsMax(UnitName::archer, 2));
    // FixedLvlUnit rewrites the level in place: a stored 1 becomes Piestess's first card level 6,
    // while archer's 2 below stays 2.
    int stored = 1;
    service->FixedLvlUnit(UnitName::Piestess, stored);
    EXPECT_EQ(stored, 6);
    stored = 2;
    service->FixedLvlUnit(UnitName::archer, stored);
    EXPECT_EQ(stored, 2);
    // Asking for the data of a dropped unit throws, unlike GetRarity and GetIndexLvl, which give a
    // fallback.
    EXPECT_THROW(service->GetUnitData(UnitName::Tesla, 1), std::out_of_range);
    EXPECT_EQ(UnitDataCTRL::BaseCardLvl(UnitName::Piestess), 6);
}

// Levels from a server answer can be anything: the level arithmetic must not overflow.
TEST_F(UnitTableTest, ExtremeLevelsDoNotOverflow) {
    Load(kTable);
    // INT32_MIN - 6 does not fit in 32 bits, so the result stays at the lower limit instead of
    // wrapping to a large positive index.
    EXPECT_EQ(service->GetIndexLvl(UnitName::Piestess, INT32_MIN), INT32_MIN);
    EXPECT_EQ(service->GetIndexLvl(UnitName::Piestess, INT32_MAX), INT32_MAX - 6);
    // The extreme index is still clamped into the list, so the first entry comes back.
    EXPECT_EQ(service->GetUnitData(UnitName::Piestess, INT32_MIN).CardLvl(), 6);
    int stored = INT32_MAX;
    service->FixedLvlUnit(UnitName::Piestess, stored);
    EXPECT_EQ(stored, INT32_MAX);

    // A malformed first level at the bottom of the range.
    Json bad = Parse(R"([{"unit": "archer", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
              "lvlData": [{"cardLvl": -2147483648, "dmg": 1}, {"cardLvl": 2, "dmg": 2}]}])");
    // SetData replaces the table at once; no further scene step is needed.
    service->NodeUnitData->SetData(JsonNode(bad));
    // 5 - (-2147483648) is 2147483653, above INT32_MAX, so the index stops at the upper limit.
    EXPECT_EQ(service->GetIndexLvl(UnitName::archer, 5), INT32_MAX);
    // The result is the first card level although it lies far below the stored 1, so FixedLvlUnit
    // is not a plain maximum of the two.
    stored = 1;
    service->FixedLvlUnit(UnitName::archer, stored);
    EXPECT_EQ(stored, INT32_MIN);
    auto* card = scene.CreateObject("Card")->AddComponent<OldUnit>();
    card->Init(UnitName::archer, 5);
    EXPECT_EQ(card->indexLvl, INT32_MAX);
    // An index of INT32_MAX must not run past the list: both entries are summed, 1 + 2 = 3.
    EXPECT_EQ(card->baseData.Dmg(), 3);  // clamped to the last entry
}

TEST_F(UnitTableTest, MoraleSums) {
    Load(kTable);
    std::vector<DeckNode> deck{DeckNode(1, UnitName::archer), DeckNode(2, UnitName::Hex)};
    deck[0].lvl = 2;
    deck[1].lvl = 2;  // Hex has no level 2: every entry counts
    // Morale adds up the entries up to the card's level: archer gives 1 + 1 = 2, Hex 3 + 4 + 5 =
    // 12.
    EXPECT_FLOAT_EQ(service->GetMorale(deck), 2 + 12);
    // The two forms differ when a level is absent. The deck form above looks for an equal level
    // and ends up with all 12, this one gives 3 + 4 = 7 for the same card.
    EXPECT_FLOAT_EQ(service->GetMorale(UnitName::Hex, 2), 7);  // stops at level 3, the first >= 2
    EXPECT_FLOAT_EQ(service->GetMorale(UnitName::Hex, 9), 12);
    EXPECT_FLOAT_EQ(service->GetMorale(UnitName::archer, 1), 1);
}

TEST_F(UnitTableTest, CriticalDamageInBothForms) {
    Load(kTable);
    // The sword fractions are summed up to the level and turned into percent points: 0.01 + 0.02 +
    // 0.03 gives 6.
    EXPECT_EQ(service->GetSword(UnitName::archer, 3, false), 6);
    EXPECT_EQ(service->GetSword(UnitName::archer, 1, true), 1);
    EXPECT_EQ(service->GetSword(UnitName::archer, 0, false), 0);
    // Halves go to the even number, so 12.5 falls and 13.5 on the next line rises.
    EXPECT_EQ(service->GetSword(UnitName::coldMage, 1, false), 12);   // 12.5 -> 12
    EXPECT_EQ(service->GetSword(UnitName::fireMage, 1, false), 14);   // 13.5 -> 14
    EXPECT_EQ(service->GetSword(UnitName::fireMage, 9, false), 14);   // no level 9: all entries
    // A unit without a table entry adds nothing; no exception is thrown.
    EXPECT_EQ(service->GetSword(UnitName::Tesla, 1, false), 0);

    // The collection form skips cards at their first level and truncates.
    EXPECT_EQ(service->GetSword(std::vector<myUnit>{myUnit(UnitName::archer, 3)}), 6);
    EXPECT_EQ(service->GetSword(std::vector<myUnit>{myUnit(UnitName::archer, 1)}), 0);
    // The sum is 12.5 + 1 = 13.5. The single-unit form would round it to 14, so this value tells
    // the two forms apart.
    EXPECT_EQ(service->GetSword(std::vector<myUnit>{myUnit(UnitName::coldMage, 2)}), 13);  // 13.5 -> 13
    // Piestess at stored level 2 counts both entries, 10 + 5, and archer adds 1 + 2.
    EXPECT_EQ(service->GetSword(std::vector<myUnit>{myUnit(UnitName::Piestess, 2), myUnit(UnitName::archer, 2)}), 15 + 3);
}

// Statistics come from the table: sums and points past their ranges stay at the limits.
TEST_F(UnitTableTest, StatisticSumsPastTheirRangesStayAtTheLimits) {
    // This is 2^96 - 1. Two of them are added below and the expected morale is still one of them,
    // not the double: the sum stops at the limit.
    const std::string max = "79228162514264337593543950335";
    struct Case {
        std::string levels;  // archer's lvlData
        int32_t rounded;     // GetSword(archer, 2, false)
        int32_t truncated;   // GetSword of an owned archer at level 2
        float morale;        // GetMorale(archer, 2)
    };
    // The first sword value makes 2147483648030 points. Simply cut to 32 bits that would be 30, a
    // believable but wrong number, so the conversion has to saturate. Level 2 is queried because
    // the collection form skips cards at their first level.
    const Case cases[] = {
        {R"({"cardLvl": 1, "sword": 21474836480.3}, {"cardLvl": 2})", INT32_MAX, INT32_MAX, 0},
        {R"({"cardLvl": 1, "sword": -21474836480.3}, {"cardLvl": 2})", INT32_MIN, INT32_MIN, 0},
        {R"({"cardLvl": 1, "sword": )" + max + R"(}, {"cardLvl": 2, "sword": )" + max + "}", INT32_MAX, INT32_MAX, 0},
        {R"({"cardLvl": 1, "morale": )" + max + R"(}, {"cardLvl": 2, "morale": )" + max + "}", 0, 0, 7.9228163e28f},
        {R"({"cardLvl": 1, "morale": -)" + max + R"(}, {"cardLvl": 2, "morale": -)" + max + "}", 0, 0, -7.9228163e28f},
    };
    for (const Case& c : cases) {
        Json table = Parse(R"([{"unit": "archer", "unitType": "Damage", "target": "first", "rarity": "common",
                                "grouping": "Past", "lvlData": [)" + c.levels + "]}]");
        // Load is not called in this test: the table object can be filled before Start has run.
        // Each call replaces the previous case's table, so no sums carry over.
        service->NodeUnitData->SetData(JsonNode(table));
        EXPECT_EQ(service->GetSword(UnitName::archer, 2, false), c.rounded) << c.levels;
        EXPECT_EQ(service->GetSword(std::vector<myUnit>{myUnit(UnitName::archer, 2)}), c.truncated) << c.levels;
        EXPECT_FLOAT_EQ(service->GetMorale(UnitName::archer, 2), c.morale) << c.levels;
        std::vector<DeckNode> deck{DeckNode(1, UnitName::archer)};
        deck[0].lvl = 2;
        EXPECT_FLOAT_EQ(service->GetMorale(deck), c.morale) << c.levels;
    }
}

TEST_F(UnitTableTest, CriticalDamageAddsTheRemoteBase) {
    Load(kTable);
    // The config component is added after Start has run, so the service has to look it up when the
    // sum is asked for.
    RemoteConfig* rc = scene.CreateObject("Remote")->AddComponent<RemoteConfig>();
    rc->SetConfig(Parse(R"({"baceCriticalDamage": 150})"));
    std::vector<myUnit> cards{myUnit(UnitName::archer, 3)};
    // The base 150 is added to the cards' own 6 points.
    EXPECT_EQ(service->GetSword(cards), 156);
    // A value that is not a number counts as no base. The earlier 150 must not linger.
    rc->SetConfig(Parse(R"({"baceCriticalDamage": "abc"})"));
    EXPECT_EQ(service->GetSword(cards), 6);
}

TEST_F(UnitTableTest, ProfileAndOpponentLevels) {
    Load(kTable);
    auth->user.myUnits = {myUnit(UnitName::Piestess, 2), myUnit(UnitName::archer, 2)};
    EXPECT_EQ(auth->user.GetUnitLvl(UnitName::archer), 2);
    EXPECT_EQ(auth->user.GetUnitLvl(UnitName::Hex), 1);  // not owned: the first card level
    // The profile holds 2 for Piestess, which is the second entry, index 1.
    EXPECT_EQ(auth->user.GetUnitIndexLvl(UnitName::Piestess), 1);
    EXPECT_EQ(auth->user.GetUnitIndexLvl(UnitName::Hex), 0);
    OppCTRL* opp = scene.CreateObject("Opp")->AddComponent<OppCTRL>();
    opp->myUnits = {myUnit(UnitName::Hex, 5)};
    EXPECT_EQ(opp->GetUnitLvl(UnitName::Hex), 5);
    // A unit the opponent does not own falls back to its first card level, which is 6 for Piestess
    // and not 1.
    EXPECT_EQ(opp->GetUnitLvl(UnitName::Piestess), 6);
    // The index is 5 - 1 = 4 although Hex has three entries, so it is no valid position by itself
    // and must be clamped before use.
    EXPECT_EQ(opp->GetUnitIndexLvl(UnitName::Hex), 4);
    // The record's own level follows the player's profile, not the table or the opponent.
    EXPECT_EQ(service->NodeUnitData->GetData(UnitName::archer)->CardLvl(), 2);
}

TEST_F(UnitTableTest, OldUnitComposesTheEffectiveStatistics) {
    Load(kTable);
    OldUnit* card = scene.CreateObject("Card")->AddComponent<OldUnit>();
    card->Init(UnitName::archer, 3);
    EXPECT_EQ(card->indexLvl, 2);
    // Level entries are increments, so index 2 sums the first three: 10 + 5 + 5.
    EXPECT_EQ(card->baseData.Dmg(), 20);
    // A merge multiplies the level sum, 20 * 1.5 = 30, and mana is added afterwards, 30 + 4 = 34.
    // The other order would give 36.
    card->MergeLvlUp();
    EXPECT_EQ(card->baseData.Dmg(), 30);
    card->ManaLvlUp();
    EXPECT_EQ(card->baseData.Dmg(), 34);
    EXPECT_EQ(card->GetMoral(), Decimal(3));

    // A level above the list stops at the last entry; one below it adds no level entry.
    card->Init(UnitName::archer, 15);
    // Init also clears the earlier merge and mana steps: 20 again, not 34.
    EXPECT_EQ(card->baseData.Dmg(), 20);
    card->Init(UnitName::archer, 0);
    EXPECT_EQ(card->baseData.Dmg(), 0);

    // More power-ups than entries: both are added, then "Mana Bug".
    test::LogCapture log;
    auth->user.myUnits = {myUnit(UnitName::archer, 2)};
    // The flag true takes the level from the player's profile. The card gets three mana power-ups
    // where the unit has two, and merge level 2.
    card->Init(*service->NodeUnitData->GetData(UnitName::archer), true, 3, 2);
    EXPECT_EQ(card->CardLvl, 2);
    EXPECT_EQ(card->maxLvlMerge, 2);
    // The levels give 10 + 5 = 15. Merging uses the single entry of the reached level, 2, and not
    // the product 1.5 * 2, whereas mana entries add up, 4 + 4 = 8. The total is 38.
    EXPECT_EQ(card->baseData.Dmg(), 15 * 2 + 8);
    EXPECT_TRUE(log.Contains("Mana Bug"));

    card->mergeLevel = 3;  // past the card's two merge entries
    // Excess mana is tolerated with a message, but a merge level beyond the list throws.
    EXPECT_THROW(card->SetData(), std::out_of_range);
    // The card stays in the scene and is used again below, so its levels go back into range.
    card->mergeLevel = 0;
    card->manaLevel = 0;

    OldUnit* other = scene.CreateObject("Card2")->AddComponent<OldUnit>();
    other->Init(UnitName::Hex, 5);
    // Archer at level 2 gives 1 + 1, and Hex at level 5 gives all three entries, 12.
    EXPECT_FLOAT_EQ(service->GetMorale(std::vector<OldUnit*>{card, other}), 2 + 12);
}

TEST_F(UnitTableTest, AnOpponentsCardTakesItsLevelsFromTheOpponentSide) {
    Load(kTable);
    const UnitData& archer = *service->NodeUnitData->GetData(UnitName::archer);
    auth->user.myUnits = {myUnit(UnitName::archer, 1)};  // the player's own card must not count
    OldUnit* card = scene.CreateObject("Card")->AddComponent<OldUnit>();

    // Without an opponent side yet: the kind's first card level.
    card->Init(archer, false, 0, 0);
    EXPECT_EQ(card->CardLvl, 1);
    EXPECT_EQ(card->indexLvl, 0);
    EXPECT_EQ(card->baseData.Dmg(), 10);

    // The opponent side appears after the card was made. The next Init finds it without a scene
    // step.
    OppCTRL* opp = scene.CreateObject("Opp")->AddComponent<OppCTRL>();
    opp->myUnits = {myUnit(UnitName::archer, 3)};
    test::LogCapture log(true);
    card->Init(archer, false, 1, 1);
    EXPECT_EQ(card->CardLvl, 3);
    EXPECT_EQ(card->indexLvl, 2);
    EXPECT_EQ(card->mergeLevel, 1);
    EXPECT_EQ(card->manaLevel, 1);
    EXPECT_EQ(card->maxLvlMerge, 2);
    // Level 3 gives 20, the first merge entry makes it 30 and one mana entry 34. The factor 1.5 is
    // written as * 3 / 2 to keep the expected value an integer.
    EXPECT_EQ(card->baseData.Dmg(), (10 + 5 + 5) * 3 / 2 + 4);
    // Level 3 is archer's last level and still within the table, so there is no message yet.
    EXPECT_FALSE(log.Contains("Max Cart"));

    opp->myUnits = {myUnit(UnitName::archer, 15)};
    card->Init(archer, false, 0, 0);
    // The level is kept as given, 15, and not cut to the table's last one; it is merely reported.
    EXPECT_EQ(card->CardLvl, 15);
    EXPECT_TRUE(log.Contains("Max Cart: archer"));
    card->Init(archer, true, 0, 0);  // the player's side never writes it
    EXPECT_EQ(card->CardLvl, 1);
    // First and last position agree when the text occurs once. The Contains check above rules out
    // the case where both searches find nothing.
    EXPECT_EQ(log.Text().find("Max Cart"), log.Text().rfind("Max Cart"));
}

TEST(DescriptionTableTest, BadNameKeepsTheEntriesBefore) {
    NodeDescriptionUnitData t;
    EXPECT_TRUE(t.IsNullData());
    EXPECT_EQ(t.GetData(UnitName::archer), "اضافه شدن توضیحات در اپدیت های اینده...");
    test::LogCapture log;
    // Reading stops at the unknown name "nobody", so the drum entry behind it is lost while the
    // three before it stay.
    t.SetData(R"([{"UnitName": "archer", "description": "one"}, {"UnitName": "archer", "description": "two"},
                 {"UnitName": "Hex"}, {"UnitName": "nobody", "description": "x"}, {"UnitName": "drum", "description": "y"}])");
    EXPECT_EQ(t.GetCount(), 3);
    // Duplicates are both stored, and a lookup returns the first.
    EXPECT_EQ(t.GetData(UnitName::archer), "one");
    // An entry without a description gives an empty text. The placeholder is for units that have
    // no entry at all, such as drum below.
    EXPECT_EQ(t.GetData(UnitName::Hex), "");
    EXPECT_EQ(t.GetData(UnitName::drum), "اضافه شدن توضیحات در اپدیت های اینده...");
    EXPECT_TRUE(log.Contains("NodeDescriptionUnitData"));
    // A text that cannot be parsed leaves the table empty; the old entries do not survive.
    t.SetData("not json");
    EXPECT_TRUE(t.IsNullData());
    // Hero descriptions sit in a list of their own and use the same placeholder for a hero without
    // an entry.
    t.heroData.emplace_back(HeroType::Hadi, "h");
    EXPECT_EQ(t.GetData(HeroType::Hadi), "h");
    EXPECT_EQ(t.GetData(HeroType::Arash), "اضافه شدن توضیحات در اپدیت های اینده...");
}

TEST(AnimAttackTest, TimingLookupsAndSpeedRange) {
    Json designer = Parse(R"({"archer": [{"lvlMerge": 0, "min": 0.5, "max": 2, "startAttack": 0.2, "speed": 1},
                                        {"lvlMerge": 1, "min": 1, "max": 3, "speed": 1.5}, {"lvlMerge": 1, "speed": 9}],
                             "nobody": []})");
    NodeAnimAttackUnit t;
    test::LogCapture log;
    // An unknown unit name is logged and gets no entry, while archer's timings are kept.
    t.SetDesignerData(JsonNode(designer));
    EXPECT_TRUE(log.Contains("nobody"));
    ASSERT_EQ(t.data.size(), 1u);
    EXPECT_EQ(t.GetAnimController(UnitName::archer)->GetCount(), 3);
    EXPECT_EQ(t.GetAnimController(UnitName::Hex), nullptr);
    EXPECT_EQ(t.GetDefultSpeed(UnitName::archer, 1), 1.5f);  // the first entry of the level counts
    // The speed is clamped to the entry's range, here 0.5 to 2: 0.3 rises to 0.5, 2.5 falls to 2,
    // and a value on the border passes unchanged.
    for (auto [in, out] : {std::pair{0.3f, 0.5f}, {2.5f, 2.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}})
        EXPECT_EQ(t.GetChangedSpeed(UnitName::archer, 0, in), out) << in;
    // Lookups of an entry answer null for an absent merge level, so callers must test the result.
    // Asking for the speed of an absent unit throws instead.
    EXPECT_EQ(t.GetBaseAnim(UnitName::archer, 4), nullptr);
    EXPECT_THROW(t.GetDefultSpeed(UnitName::Hex, 0), std::out_of_range);
    EXPECT_EQ(t.GetBaseAnim(UnitName::archer, 0)->GetStartedAttack(), 0.2f);
}

}  // namespace
