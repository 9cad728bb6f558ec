// The shipped default remote configuration (assets/config/RemoteConfig.json) installed through
// RemoteConfig and read by every reader the client has: list and scalar getters, the chest table,
// bundle bases, the arena road, prize lines, opponent decks, the critical-damage base and the
// faction cash back. Each read must succeed without an error line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Deck.h"
#include "backend/RemoteConfigAsset.h"
#include "backend/RemoteConfig.h"
#include "backend/myUnit.h"
#include "data/DataController.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "data/UnitDataCTRL.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "progression/ArenaData.h"
#include "progression/FactionBlessingWindowController.h"
#include "progression/NodeArenaData.h"
#include "shop/ChestType.h"
#include "shop/Exterdata.h"
#include "shop/NodeChestData.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Gives each test a fresh scene in which one component holds the parsed document and a second one,
// the data hub, owns the tables built from it. Tests that only need raw values ask the config
// directly; those about chests, bundles or arenas call BuildTables first, because the hub's tables
// are filled there from the config. A log capture runs for the whole life of the fixture, and each
// test ends by checking that no error was written to it.
class DefaultRemoteConfigTest : public ::testing::Test {
protected:
    // The assertions are fatal, so a missing or malformed document ends the setup here and
    // GoogleTest skips the test body, which would otherwise use null pointers. SetConfig comes
    // last because it takes the document by move; doc must not be read afterwards.
    void SetUp() override {
        std::string error;
        std::optional<engine::Json> doc = remote_config_test::LoadDefaultConfig(&error);
        ASSERT_TRUE(doc.has_value()) << error;
        ASSERT_TRUE(doc->IsObject());
        config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        hub = scene.CreateObject("Data")->AddComponent<DataController>();
        config->SetConfig(std::move(*doc));
    }

    // Counts errors since the fixture was constructed, so one logged during SetUp or BuildTables
    // fails the test as well. The whole captured log becomes the failure message.
    void ExpectNoErrors() const { EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text(); }

    // The chest table and the arena road, as the data hub's first stage builds them.
    void BuildTables() {
        // Needs the config installed by SetUp, since both tables are filled from its JSON.
        hub->ChestData->SetData(config->FindConfigJson("chestDataV3"));
        hub->ArenaData->SetData(config->FindConfigJson("arenaV3"));
    }

    // Declared before the scene, so it is constructed first and destroyed last: lines logged while
    // the scene is torn down still find the capture alive.
    test::LogCapture log;
    engine::Scene scene;
    // Both pointers refer to components living on objects of the scene; the fixture never deletes
    // them.
    RemoteConfig* config = nullptr;
    DataController* hub = nullptr;
};

}  // namespace

TEST_F(DefaultRemoteConfigTest, ListAndScalarGettersFindEveryValueTheClientReads) {
    for (const char* key : {"UserLevelsXp", "endMatchWinCoin", "lvlUpInGameMana", "VideoAddsCoinReward",
                            "BoosterCashBack", "unitLvlCrystalNeed_Legendary"})
        EXPECT_FALSE(config->FindConfig_intList(key).empty()) << key;
    // The rarity is appended to the key exactly as spelled here, so "epic" reads
    // "unitLvlCardNeed_epic" and "unitLvlCoin_epic". Note the capital in "Legendary".
    for (const char* rarity : {"common", "rare", "epic", "Legendary"}) {
        EXPECT_FALSE(config->FindConfig_intList(std::string("unitLvlCardNeed_") + rarity).empty()) << rarity;
        EXPECT_FALSE(config->FindConfig_intList(std::string("unitLvlCoin_") + rarity).empty()) << rarity;
    }
    EXPECT_GT(config->FindConfigInt("endMatchWinBattlePoint"), 0);
    EXPECT_GT(config->FindConfigInt("finishNowSPG"), 0);
    EXPECT_GT(config->FindConfigInt("VideoAddsTime"), 0);
    EXPECT_EQ(config->FindConfigInt("RateUsText"), 1);  // the prompt's built-in custom text
    EXPECT_TRUE(config->FindConfigBool("ActiveAISticker", false));
    EXPECT_FALSE(config->FindConfig_StringList("TipData").empty());
    ExpectNoErrors();
}

TEST_F(DefaultRemoteConfigTest, ChestTableGivesEveryChestKindItsPrizes) {
    BuildTables();
    // Compares the table with the document entry for entry, so a chest dropped while the table is
    // built shows up before single kinds are looked up.
    ASSERT_EQ(hub->ChestData->data.size(), config->FindConfigJson("chestDataV3").Count());
    // The kinds are listed by hand: a chest kind added to the enum is not covered until it is
    // added here.
    for (ChestType type : {ChestType::Wood, ChestType::Steel, ChestType::Gold, ChestType::WoodPermium,
                           ChestType::SteelPermium, ChestType::Legend, ChestType::BattlePassLegendery})
        EXPECT_FALSE(hub->ChestData->GetChestPrize(type).empty()) << EnumText::Name(type);
    // The season pass's legendary chest: the hero value of "Legendary1" and one legendary card.
    std::vector<Prize> pass = hub->ChestData->GetChestPrize(ChestType::BattlePassLegendery);
    // Fatal because the next two lines index both elements. The order matters too: the card comes
    // first and the hero second.
    ASSERT_EQ(pass.size(), 2u);
    EXPECT_EQ(pass[0].Type(), PrizeType::card);
    EXPECT_EQ(pass[1].Type(), PrizeType::Hero);
    ExpectNoErrors();
}

TEST_F(DefaultRemoteConfigTest, CardEntriesWithoutAmountsTakeThemFromEveryKindOfBase) {
    BuildTables();
    struct Case {
        const char* base;
        const char* rarity;
    };
    const Case cases[] = {{"Wood", "common"},          {"Steel", "common"},         {"Legend", "common"},
                          {"OfferSilver", "common"},   {"OfferGold", "common"},     {"OfferCrystal", "common"},
                          {"OfferLegend1", "Legendary"}, {"OfferLegend2", "Legendary"}, {"OfferLegend3", "Legendary"},
                          {"Hero", "common"},          {"", "common"}};
    for (const Case& c : cases) {
        // For the first row this gives {"Card": {"Base": "Wood", "common": []}}. The amount list
        // is empty, so any count found below has to come from the named base.
        std::string text = std::string(R"({"Card": {"Base": ")") + c.base + R"(", ")" + c.rarity + R"(": []}})";
        engine::Json json = test::Parse(text);
        // The braces matter: with parentheses, this line would be parsed as the declaration of a
        // function taking a JsonNode, not as an object.
        Exterdata bundle{JsonNode(json)};
        std::vector<Prize> lines = bundle.GetPrize();
        // One rarity in the entry must give exactly one prize line. A mismatch leaves the whole
        // test, so the bases after the failing one are not tried.
        ASSERT_EQ(lines.size(), 1u) << c.base;
        EXPECT_FALSE(bundle.CardCollection[0].GetCountCollection().empty()) << c.base;
        EXPECT_GT(lines[0].Count(), 0) << c.base;
    }
    ExpectNoErrors();
}

TEST_F(DefaultRemoteConfigTest, EveryPrizeLineAndBundleReads) {
    BuildTables();
    const engine::Json& all = config->Configs.AllConfigJson;
    size_t lines = 0;
    // The walk covers the whole document, and at.where names the spot of each line in a failure
    // message.
    remote_config_test::ForEachPrize(all, [&](const engine::Json& line, const remote_config_test::Place& at) {
        ++lines;
        try {
            Prize prize{JsonNode(line)};
            EXPECT_NE(prize.Type(), PrizeType::None) << at.where;
        } catch (const DataError& e) {
            ADD_FAILURE() << at.where << ": " << e.what();
        }
    });
    // Without this count the test would pass even if the walk found no prize lines at all.
    EXPECT_GT(lines, 0u);
    remote_config_test::ForEachBundle(all, [&](const engine::Json& node, const remote_config_test::Place& at) {
        // Leaves only the callback, not the test; the walk continues with the next node.
        if (node.IsNull() || node.empty()) return;  // a product without a bundle (a store price point)
        try {
            Exterdata bundle{JsonNode(node)};
            EXPECT_FALSE(bundle.GetPrize().empty()) << at.where;
        } catch (const DataError& e) {
            ADD_FAILURE() << at.where << ": " << e.what();
        }
    });
    ExpectNoErrors();
}

TEST_F(DefaultRemoteConfigTest, ArenaRoadPlacesANewPlayerInTheFirstArena) {
    BuildTables();
    const ArenaData& road = *hub->ArenaData->Data;
    ASSERT_EQ(road.ArenaStepCollection.size(), config->FindConfigJson("arenaV3")["arenaSteps"].Count());
    // The first step asks for no cups, so a player who has won none already qualifies for it.
    EXPECT_EQ(road.ArenaStepCollection.front().NeedCup, 0);
    // Arena numbers start at 1 here, while the same step is element 0 of the collection.
    EXPECT_EQ(road.GetIndexArena(), 1);
    EXPECT_FALSE(road.IsEndArena());
    ExpectNoErrors();
}

TEST_F(DefaultRemoteConfigTest, TournamentOpponentDecksNameFiveKnownUnits) {
    JsonNode pages = config->FindConfigJson("TournamentClassic");
    size_t decks = 0;
    for (size_t p = 0; p < pages.Count(); ++p) {
        JsonNode list = pages[p]["decks"];
        // decks advances with d but is not reset per page, so it ends as the total over all pages.
        for (size_t d = 0; d < list.Count(); ++d, ++decks) {
            Deck deck(list[d]);
            // The message counts pages from 1 and decks from 0: "page 1 deck 0" is
            // pages[0]["decks"][0].
            EXPECT_EQ(deck.GetUnitCollection().size(), 5u) << "page " << p + 1 << " deck " << d;
        }
    }
    EXPECT_GT(decks, 0u);
    ExpectNoErrors();  // an unknown unit would have been replaced by a default slot and logged
}

TEST_F(DefaultRemoteConfigTest, AFreshPlayersCriticalDamageStartsAtTheConfiguredBase) {
    UnitDataCTRL* units = scene.CreateObject("Units")->AddComponent<UnitDataCTRL>();
    // The unit assets have to be loaded before GetSword is asked below; on failure the captured
    // log explains why.
    ASSERT_TRUE(units->LoadShippedAssets()) << log.Text();
    scene.Step(0.02f);
    // The starter collection at its first card level adds nothing of its own.
    std::vector<myUnit> starter;
    for (UnitName kind : {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::lightningMage,
                          UnitName::poisoner})
        starter.emplace_back(kind, 1);
    // As the five level 1 units contribute nothing, 200 is the configured base alone. Changing
    // that base in the document means changing this number as well.
    EXPECT_EQ(units->GetSword(starter), 200);
    ExpectNoErrors();
}

TEST_F(DefaultRemoteConfigTest, FactionCashBackHasAnAmountForEveryMergeLevel) {
    auto* booster = scene.CreateObject("Booster")->AddComponent<FactionBlessingWindowController>();
    const std::vector<int32_t> list = config->FindConfig_intList("BoosterCashBack");
    // The merge level is the index into the list, so level 0 must return the first amount, level 1
    // the second, and so on.
    for (int level = 0; level < static_cast<int>(list.size()); ++level) {
        EXPECT_EQ(booster->GetManaCashBack(level), list[static_cast<size_t>(level)]);
        // Amounts must rise strictly. Level 0 has no predecessor, hence the guard against reading
        // index -1.
        if (level > 0) EXPECT_GT(list[static_cast<size_t>(level)], list[static_cast<size_t>(level - 1)]);
    }
    // Together with the strict rise, a positive amount at level 0 means that every higher level
    // pays back something too.
    EXPECT_GT(booster->GetManaCashBack(0), 0);
    ExpectNoErrors();
}
