// The bot's tuning from the remote configuration: the merge lists and factors, the DPS and
// desirability settings, the per-difficulty rule sets completed with default rules, and the
// shortcut table that expands rule codes.
#include <gtest/gtest.h>

#include "ai/AI_Data.h"
#include "ai/Base_AIData.h"
#include "ai/NodeAIData.h"
#include "ai/ShortcutCTRL.h"
#include "backend/RemoteConfig.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

using namespace game;
using M = Membership;

namespace {

// The tests hand small JSON texts to the readers of the bot's tuning and check the values that
// come out, above all the ones the text leaves out. Rule sets are built straight from a text, with
// codes expanded through the fixture's shortcut table. The merge and DPS settings go through a
// node's SetData, while its per-difficulty entries come from the remote configuration component,
// which the tests fill first. Rejected input shows up as counted log errors. The last test takes
// the same path with the configuration file from the assets.
class TuningDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        shortcuts = scene.CreateObject("Shortcuts")->AddComponent<ShortcutCTRL>();
        config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    }
    // A text that does not parse fails the test but still returns a default value, so the caller
    // goes on without reading an empty optional. ASSERT_TRUE cannot be used here, since it needs a
    // function that returns nothing.
    static engine::Json Parse(const char* text) {
        std::optional<engine::Json> tree = engine::Json::Parse(text);
        EXPECT_TRUE(tree) << text;
        return tree ? *tree : engine::Json();
    }
    // The parsed tree is kept in the member, so it outlives the node made from it, and the next
    // call overwrites it. The name hides the enum of the same name inside the tests, which is why
    // they write game::Difficulty in full.
    Base_AIData Difficulty(const char* text) { return Base_AIData(JsonNode(tree = Parse(text))); }

    // Declared before the scene, so it is destroyed after it and still captures what the scene
    // logs while it is torn down.
    test::LogCapture log;
    engine::Scene scene;
    ShortcutCTRL* shortcuts = nullptr;
    RemoteConfig* config = nullptr;
    engine::Json tree;
};

TEST_F(TuningDataTest, UncoveredCombinationsGetGoodRulesInCombinationOrder) {
    const Base_AIData none = Difficulty(R"({"delaySpawn": 1.5})");
    // With no rule written, every combination is filled in: 3 unit classes x 3 enemy classes x 3
    // mana classes = 27 for spawning, and 3 x 3 = 9 for powering up.
    ASSERT_EQ(none.ruleSpawn.size(), 27u);
    ASSERT_EQ(none.rulePowerup.size(), 9u);
    for (const FuzzyRule& r : none.ruleSpawn) EXPECT_EQ(r.res, Disirebility::Good);
    // The unit class varies fastest, then the enemy class, then mana.
    EXPECT_EQ(none.ruleSpawn[0].ifs, (std::vector<M>{M::UnitCount_Few, M::EnemyCount_Few, M::ManaState_Low}));
    // The position is unit + 3 * enemy + 9 * mana, each class counted from 0. So 1 moves the unit
    // class, 3 moves the enemy class, and 26 = 2 + 3 * 2 + 9 * 2 is the last class of all three.
    EXPECT_EQ(none.ruleSpawn[1].ifs, (std::vector<M>{M::UnitCount_Normal, M::EnemyCount_Few, M::ManaState_Low}));
    EXPECT_EQ(none.ruleSpawn[3].ifs, (std::vector<M>{M::UnitCount_Few, M::EnemyCount_Normal, M::ManaState_Low}));
    EXPECT_EQ(none.ruleSpawn[26].ifs, (std::vector<M>{M::UnitCount_Lot, M::EnemyCount_Lot, M::ManaState_More}));
    EXPECT_EQ(none.rulePowerup[1].ifs, (std::vector<M>{M::CountOfUnit_Normal, M::ManaState_Low}));
    EXPECT_EQ(none.rulePowerup[3].ifs, (std::vector<M>{M::CountOfUnit_Few, M::ManaState_Ok}));
    EXPECT_FLOAT_EQ(none.DelaySpawn(), 1.5f);
    EXPECT_FLOAT_EQ(none.DelayMerge(), 0);

    // A rule of two codes covers the three combinations that begin with them.
    const Base_AIData prefix =
        Difficulty(R"({"rulsSpawn": [{"i": [{"i": "UnitCount_Few"}, {"i": "EnemyCount_Lot"}], "res": "Bad"}]})");
    // The written rule takes three combinations away and adds itself: 27 - 3 + 1 = 25. Written
    // rules come first and the filled-in ones follow.
    ASSERT_EQ(prefix.ruleSpawn.size(), 25u);
    EXPECT_EQ(prefix.ruleSpawn[0].res, Disirebility::Bad);
    // Starts at 1 because entry 0 is the written rule itself.
    for (size_t i = 1; i < prefix.ruleSpawn.size(); ++i)
        EXPECT_FALSE(prefix.ruleSpawn[i].ifs[0] == M::UnitCount_Few && prefix.ruleSpawn[i].ifs[1] == M::EnemyCount_Lot);

    // Codes are compared position by position: a lone enemy class meets the unit class and covers
    // nothing.
    const Base_AIData misplaced = Difficulty(R"({"rulsSpawn": [{"i": [{"i": "EnemyCount_Lot"}], "res": "VeryGood"}]})");
    // Nothing is covered, so all 27 defaults stay beside the written rule, which is kept although
    // it covers none.
    ASSERT_EQ(misplaced.ruleSpawn.size(), 28u);
    EXPECT_EQ(misplaced.ruleSpawn[0].ifs, std::vector<M>{M::EnemyCount_Lot});
}

TEST_F(TuningDataTest, RuleCodesExpandThroughTheShortcutTable) {
    shortcuts->SetText(R"([{"shortcut": "UF", "key": "UnitCount_Few"}, {"shortcut": "UF", "key": "UnitCount_Lot"},
                           {"shortcut": "VG", "key": "VeryGood"}, {"shortcut": "X", "key": ""}])");
    EXPECT_TRUE(shortcuts->Check("UF"));
    // Check looks for the short code, not for the text it expands to.
    EXPECT_FALSE(shortcuts->Check("UnitCount_Few"));
    EXPECT_EQ(shortcuts->GetValue("UF"), "UnitCount_Few") << "the first entry wins";
    EXPECT_EQ(shortcuts->GetValue("EnemyCount_Lot"), "EnemyCount_Lot") << "an unlisted code is used as it is";
    EXPECT_EQ(shortcuts->GetValue("X"), std::nullopt);

    // The first three rules are kept, each showing one way to state an outcome. The last four are
    // each dropped for a reason of their own.
    const Base_AIData d = Difficulty(R"({"rulsPowerup": [
        {"i": [{"i": "UF"}], "res": "VG"},
        {"i": [{"i": "CountOfUnit_Lot"}], "res": "X"},
        {"i": [{"i": "CountOfUnit_Normal"}]},
        {"i": [{"i": "X"}], "res": "Bad"},
        {"i": [{}], "res": "Bad"},
        {"i": [{"i": "CountOfUnit_Few"}, {"i": "ManaState_Low"}, {"i": "ManaState_Low"}], "res": "Bad"},
        {"i": [{"i": "CountOfUnit_Few"}], "res": "Worse"}]})");
    // Stops the test before the three indexed reads below if too few rules were kept.
    ASSERT_GE(d.rulePowerup.size(), 3u);
    // The expanded code belongs to the spawn rules' unit classes, not to CountOfUnit. It is
    // accepted here, but it matches no power-up combination.
    EXPECT_EQ(d.rulePowerup[0].ifs, std::vector<M>{M::UnitCount_Few});
    EXPECT_EQ(d.rulePowerup[0].res, Disirebility::VeryGood);
    EXPECT_EQ(d.rulePowerup[1].res, Disirebility::Good) << "an outcome that expands to nothing reads as Good";
    EXPECT_EQ(d.rulePowerup[2].res, Disirebility::Good) << "a missing outcome reads as Good";
    // The last four name no class, carry too many codes or name no outcome: left out, logged.
    EXPECT_EQ(d.rulePowerup.size(), 3u + 3u);  // CountOfUnit_Few's three combinations stay uncovered
    // One error for each dropped rule. The two outcomes that fell back to Good log none.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 4u) << log.Text();
}

TEST_F(TuningDataTest, MergeSettingsListsAndDefaults) {
    // The difficulty entries are read from here, not from the tree given to SetData below.
    // "hardData" is left out on purpose.
    config->SetConfig(Parse(R"({"noobData": {}, "easyData": {}, "normalData": {}})"));
    tree = Parse(R"({"merge": {"atk": 1.2, "noAtk": 0.8, "crit_sup": 1.3,
                      "weight_CountOfUnits": [{"weight": 2}, {"weight": 4}, {"weight": 6}, {"weight": 8}],
                      "mergeLevelTarget": [{"lvlTarget": 1}, {"lvlTarget": 2}, {"lvlTarget": 2}, {"lvlTarget": 3},
                        {"lvlTarget": 3}, {"lvlTarget": 4}, {"lvlTarget": 4}, {"lvlTarget": 5}, {"lvlTarget": 5},
                        {"lvlTarget": 6}]},
                    "DPS": {"minDif": 0.75}})");
    NodeAIData node;
    node.SetData(JsonNode(tree));
    const AI_Data& data = *node.Data;
    EXPECT_EQ(data.mergeData.weight_CountOfUnits.size(), 4u);
    EXPECT_EQ(data.mergeData.mergeLevelTarget.size(), 10u);
    struct Case {
        int32_t copies, weight;
    };
    // The list starts at two copies, so the entry is copies - 2: 3 copies read the second weight,
    // 4. Fewer than two copies weigh 0, and counts past the end use the last weight, as 9 copies
    // do.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{3, 4}, Case{5, 8}, Case{9, 8}})
        EXPECT_EQ(data.GetWeightCountIfUnits(c.copies), c.weight) << c.copies << " copies";
    struct Wave {
        int32_t wave, target;
    };
    // The entry is wave - 1, held inside the list: waves -1 and 0 read the first target, wave 14
    // the tenth.
    for (Wave w : {Wave{-1, 1}, Wave{0, 1}, Wave{1, 1}, Wave{2, 2}, Wave{10, 6}, Wave{14, 6}})
        EXPECT_EQ(data.GetMergeLevelTarget(w.wave), w.target) << "wave " << w.wave;
    EXPECT_FLOAT_EQ(data.GetFactorTypeUnit("atk"), 1.2f);
    EXPECT_FLOAT_EQ(data.GetFactorTypeUnit("sup"), 0) << "a missing factor reads as 0";
    // A type the settings do not know gets the neutral factor 1, unlike a known type whose factor
    // is missing.
    EXPECT_FLOAT_EQ(data.GetFactorTypeUnit("magic"), 1);
    EXPECT_FLOAT_EQ(data.GetCritFactorTypeUnit("sup"), 1.3f);

    const DPS& dps = node.GetData_DPS();
    EXPECT_FLOAT_EQ(dps.MinDif(), 0.75f);
    // Only "minDif" is given, so the other DPS values are defaults, as is the whole desirability
    // section.
    EXPECT_EQ(dps.Factor(), 53);
    EXPECT_EQ(dps.MinFactor(), 10);
    EXPECT_FLOAT_EQ(dps.MinClamp(), 0.5f);
    EXPECT_FLOAT_EQ(dps.MaxClamp(), 2);
    EXPECT_FLOAT_EQ(node.GetData_Desirability().Factor(), 53);
    EXPECT_FLOAT_EQ(node.GetData_Desirability().DisiblityMerge(), 1);

    // "hardData" is missing: no entry, logged.
    EXPECT_NE(node.GetBaseData(game::Difficulty::normal), nullptr);
    EXPECT_EQ(node.GetBaseData(game::Difficulty::hard), nullptr);
    EXPECT_TRUE(log.Contains("hardData")) << log.Text();

    // Empty lists read as 0.
    tree = Parse(R"({"merge": {}})");
    // Setting data again replaces the earlier lists: three copies weighed 4 before and weigh 0
    // now.
    node.SetData(JsonNode(tree));
    EXPECT_EQ(node.Data->GetWeightCountIfUnits(3), 0);
    EXPECT_EQ(node.Data->GetMergeLevelTarget(2), 0);
}

TEST_F(TuningDataTest, TheShippedConfigurationReadsWithoutErrors) {
    std::optional<engine::Json> shipped = engine::Assets::LoadJson("config/RemoteConfig.json");
    ASSERT_TRUE(shipped);
    config->SetConfig(*shipped);
    NodeAIData node;
    node.SetData(config->FindConfigJson("data_AI"));
    for (game::Difficulty d : {game::Difficulty::noob, game::Difficulty::easy, game::Difficulty::normal,
                               game::Difficulty::hard}) {
        const Base_AIData* entry = node.GetBaseData(d);
        // Ends the test on a missing difficulty, since the entry is dereferenced next.
        ASSERT_NE(entry, nullptr);
        EXPECT_GT(entry->DelaySpawn(), 0);
    }
    // The easiest bot has to wait longer between spawns than the normal one.
    EXPECT_GT(node.GetBaseData(game::Difficulty::noob)->DelaySpawn(),
              node.GetBaseData(game::Difficulty::normal)->DelaySpawn());
    // An empty list would read as 0 instead of failing, so the shipped lists are checked for
    // entries directly.
    EXPECT_FALSE(node.Data->mergeData.weight_CountOfUnits.empty());
    EXPECT_FALSE(node.Data->mergeData.mergeLevelTarget.empty());
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

}  // namespace
