// Prize lines: reading, per-arena amounts, the request form, the quest display scaling, merges
// into prize collections, and the chest table that the scaling reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/RemoteConfig.h"
#include "data/DataController.h"
#include "data/DataError.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "data/PrizeCollection.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "shell/Authorization.h"
#include "shop/NodeChestData.h"
#include "support/LogCapture.h"
#include "support/JsonText.h"

using namespace game;
using engine::Json;

namespace {

using test::Parse;

// Builds a line through the JSON constructor and lets its DataError pass to the caller, which the
// EXPECT_THROW checks below depend on.
Prize Read(const std::string& text) {
    Json js = Parse(text);
    return Prize(JsonNode(js));
}

using List = std::vector<int32_t>;

TEST(PrizeTest, ReadsTheJsonForm) {
    struct Case {
        const char* json;
        int index;
        PrizeType type;
        List count;
        std::string data;
        std::string base;
    };
    // Absent and unreadable members differ. Without "index" the index is -1, but "x" gives 0;
    // without "count" the list is empty, but an empty array gives {0}. Amounts are whole numbers:
    // the text "7" reads as 7, while 2.5 becomes 0 without disturbing the elements beside it.
    const Case cases[] = {
        {R"({"index": 2, "type": "coin", "count": 5, "data": "x", "Base": "Gold"})", 2, PrizeType::coin, {5}, "x", "Gold"},
        {R"({"type": "gem", "count": [10, 20, 30]})", -1, PrizeType::gem, {10, 20, 30}, "", ""},
        // An array without elements reads as one plain value.
        {R"({"type": "card", "count": []})", -1, PrizeType::card, {0}, "", ""},
        {R"({"type": "card", "count": "7", "data": "archer"})", -1, PrizeType::card, {7}, "archer", ""},
        // Unreadable amounts are 0; "{}" as Base is no Base.
        {R"({"count": ["abc", 2.5, 4], "Base": "{}"})", -1, PrizeType::None, {0, 0, 4}, "", ""},
        {R"({"index": "x"})", 0, PrizeType::None, {}, "", ""},
        {R"({})", -1, PrizeType::None, {}, "", ""},
    };
    for (const Case& c : cases) {
        Prize p = Read(c.json);
        EXPECT_EQ(p.Index(), c.index) << c.json;
        EXPECT_EQ(p.Type(), c.type) << c.json;
        EXPECT_EQ(p.GetCountCollection(), c.count) << c.json;
        EXPECT_EQ(p.Data(), c.data) << c.json;
        // A line read from JSON has data even when the member is absent; it is then an empty text.
        // Lines built in code without data are different, and ToJson writes null for them.
        EXPECT_TRUE(p.HasData()) << c.json;
        EXPECT_EQ(p.Base, c.base) << c.json;
        EXPECT_TRUE(p.Factor.IsZero()) << c.json;
    }
}

// Type names compare with letter case, and an empty text is an error too. Only a missing "type"
// reads as PrizeType::None.
TEST(PrizeTest, ATypeThatNamesNoMemberIsAReadingError) {
    EXPECT_THROW(Read(R"({"type": "Coin"})"), DataError);
    EXPECT_THROW(Read(R"({"type": ""})"), DataError);
    EXPECT_THROW(Read(R"({"type": "gold"})"), DataError);
    // The constructor with the kind given ignores "type".
    Json js = Parse(R"({"type": "nonsense", "count": 3})");
    Prize p(PrizeType::card, JsonNode(js));
    EXPECT_EQ(p.Type(), PrizeType::card);
    EXPECT_EQ(p.Count(), 3);
}

// The request form carries one resolved number in "count", never the per-arena list, and adds
// "Base" only when it is not empty.
TEST(PrizeTest, ToJsonWritesTheRequestForm) {
    EXPECT_EQ(Read(R"({"type": "coin", "count": 5})").ToJson().Dump(),
              R"({"index":-1,"type":"coin","count":5,"data":""})");
    EXPECT_EQ(Read(R"({"index": 3, "type": "Chest", "count": [1], "data": "Gold", "Base": "Gold"})").ToJson().Dump(),
              R"({"index":3,"type":"Chest","count":1,"data":"Gold","Base":"Gold"})");
    // A line built in code without data sends null; one without amounts sends 0.
    EXPECT_EQ(Prize(4, PrizeType::gem, 9).ToJson().Dump(), R"({"index":4,"type":"gem","count":9,"data":null})");
    EXPECT_EQ(Prize(0, PrizeType::Sticker, std::string("JokerGang")).ToJson().Dump(),
              R"({"index":0,"type":"Sticker","count":0,"data":"JokerGang"})");

    // Reading back what ToJson wrote gives the same line with the resolved amount.
    Prize original = Read(R"({"index": 1, "type": "Hero", "count": [2, 8], "data": "Arash", "Base": "Wood"})");
    // The trip through ToJson loses the other arenas. The count [2, 8] is written as the first
    // arena's amount, 2, so the line read back holds the one-value list {2}.
    Json written = original.ToJson();
    Prize back{JsonNode(written)};
    EXPECT_EQ(back.Index(), 1);
    EXPECT_EQ(back.Type(), PrizeType::Hero);
    EXPECT_EQ(back.Data(), "Arash");
    EXPECT_EQ(back.Base, "Wood");
    EXPECT_EQ(back.GetCountCollection(), List{2});
}

// A scene with the data hub, an arena road of three arenas (0, 100 and 300 cups) and the player.
class PrizeSceneTest : public ::testing::Test {
protected:
    // Prize is never handed these components; Count and Calc find the player and the tables by
    // themselves. They must therefore be in the scene, with the road loaded, before a test asks
    // for an arena's amount.
    void SetUp() override {
        hub = scene.CreateObject("Data")->AddComponent<DataController>();
        auth = scene.CreateObject("Auth")->AddComponent<Authorization>();
        Json road = Parse(R"({"arenaSteps": [{"index": 1, "needCup": 0}, {"index": 2, "needCup": 100},
                                             {"index": 3, "needCup": 300}]})");
        hub->ArenaData->SetData(JsonNode(road));
    }
    // Loads the chest table from a JSON array whose entries pair a chestType with its prize
    // bundle.
    void SetChests(const std::string& text) {
        Json js = Parse(text);
        hub->ChestData->SetData(JsonNode(js));
    }
    // Declared before the scene, so it is constructed first and destroyed last, and messages
    // logged while the scene is torn down are still captured.
    test::LogCapture log;
    engine::Scene scene;
    DataController* hub = nullptr;
    Authorization* auth = nullptr;
};

// An arena starts at its needCup: 0 to 99 cups read the first amount, 100 to 299 the second, and
// 300 or more the third.
TEST_F(PrizeSceneTest, CountResolvesTheAmountOfTheCurrentArena) {
    Prize single = Read(R"({"type": "coin", "count": 5})");
    Prize perArena = Read(R"({"type": "coin", "count": [10, 20, 30]})");
    Prize none = Read(R"({"type": "coin"})");
    struct Case {
        int maxCup;
        int expected;
    };
    // 300 cups is the end of the road (the last amount); 350 is past it, arena 3.
    for (Case c : {Case{0, 10}, Case{99, 10}, Case{100, 20}, Case{299, 20}, Case{300, 30}, Case{350, 30}}) {
        // The cups are read when Count is called, not when the line is built, so the same three
        // lines are asked again for each case. A one-value list ignores the arena, and a list
        // without amounts gives 0.
        auth->user.Arena.MaxCup = c.maxCup;
        EXPECT_EQ(perArena.Count(), c.expected) << c.maxCup;
        EXPECT_EQ(single.Count(), 5) << c.maxCup;
        EXPECT_EQ(none.Count(), 0) << c.maxCup;
    }
    // A two-arena list on a three-arena road: arena 3 reads the last value.
    auth->user.Arena.MaxCup = 350;
    EXPECT_EQ(Read(R"({"type": "coin", "count": [1, 2]})").Count(), 2);
}

TEST_F(PrizeSceneTest, CountWithoutAnArenaRoadReadsTheFirstArena) {
    // Without a road no arena can be worked out, and Count then takes the first amount, 10,
    // instead of failing.
    hub->ArenaData->Data.reset();
    EXPECT_EQ(Read(R"({"type": "coin", "count": [10, 20, 30]})").Count(), 10);
}

// Calc acts on a line whose data is "Chest": it looks up the Steel chest's line of the same type,
// stores that amount in Factor and clears the data. The amount itself is not multiplied, so a
// display has to apply Factor on its own.
TEST_F(PrizeSceneTest, CalcScalesQuestChestLinesByTheSteelChest) {
    SetChests(R"([{"chestType": "Wood", "prize": {"Coin": [7]}},
                  {"chestType": "Steel", "prize": {"Coin": [100, 200, 300], "Gem": [4]}}])");
    // Calc needs a level above 0 to do anything, so the level is set before it is called.
    auth->user.userLevel = 3;
    Prize quest = Read(R"({"type": "coin", "count": 2, "data": "Chest"})");
    quest.Calc();
    // The Wood chest also has coins, 7 of them, so a Factor of 100 shows that the Steel entry was
    // chosen by kind and not by position in the table.
    EXPECT_EQ(quest.Factor, Decimal(100));
    EXPECT_EQ(quest.Data(), "");
    EXPECT_EQ(quest.Count(), 2);  // the view shows 2 x 100; the request still sends 2
    EXPECT_EQ(quest.ToJson()["count"].Text(), "2");

    // The Steel amount is resolved for the player's arena.
    auth->user.Arena.MaxCup = 150;
    // A new line is needed because the first Calc cleared the "Chest" mark on the earlier one.
    // With 150 cups the player is in arena 2, so [100, 200, 300] gives 200.
    Prize second = Read(R"({"type": "coin", "count": 1, "data": "Chest"})");
    second.Calc();
    EXPECT_EQ(second.Factor, Decimal(200));
}

TEST_F(PrizeSceneTest, CalcChangesNothingOutsideItsCase) {
    SetChests(R"([{"chestType": "Steel", "prize": {"Coin": [100]}}])");
    struct Case {
        const char* json;
        int level;
    };
    // Each case breaks one condition of Calc and keeps the others. Factor then stays zero and the
    // data stays as read, so a "Chest" mark is not lost when the scaling could not be done.
    const Case cases[] = {
        {R"({"type": "coin", "count": 2, "data": "Chest"})", 0},     // level 0: profile not loaded
        {R"({"type": "coin", "count": 2, "data": "Gold"})", 3},      // not a quest chest line
        {R"({"type": "Crystal", "count": 2, "data": "Chest"})", 3},  // the Steel chest has no crystals
    };
    for (const Case& c : cases) {
        auth->user.userLevel = c.level;
        Prize p = Read(c.json);
        std::string before = p.Data();
        p.Calc();
        EXPECT_TRUE(p.Factor.IsZero()) << c.json;
        EXPECT_EQ(p.Data(), before) << c.json;
    }
}

// Lists of different lengths are added arena by arena. One added value goes to every arena. A
// shorter own list is first extended with its last value: {10, 20} plus {1, 2, 3} is worked as
// {10, 20, 20} and gives {11, 22, 23}. An added list of two or more values is not extended, so
// {10, 20, 30} plus {1, 2} leaves the third amount at 30.
TEST_F(PrizeSceneTest, AddToCountAddsOneValueToEveryArena) {
    struct Case {
        List mine;
        List added;
        List expected;
    };
    const Case cases[] = {
        {{10, 20, 30}, {5}, {15, 25, 35}},
        {{10}, {5}, {15}},
        {{10, 20}, {}, {10, 20}},
        {{}, {5}, {5}},                      // a line without amounts counts as 0
        {{5}, {1, 2, 3}, {6, 7, 8}},         // a one-value list holds every arena's amount
        {{10, 20}, {1, 2, 3}, {11, 22, 23}}, // a shorter list extends with its last value
        {{10, 20, 30}, {1, 2}, {11, 22, 30}},
        {{}, {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        Prize p(0, PrizeType::coin, c.mine);
        p.AddToCount(c.added);
        EXPECT_EQ(p.GetCountCollection(), c.expected);
    }
}

// Copies point to the same amount list until one of them changes. AddToCount must build a new list
// rather than write into the shared one, or adding to a copy would also change the line it came
// from.
TEST_F(PrizeSceneTest, AddToCountLeavesASharedListAlone) {
    Prize original(0, PrizeType::coin, List{10, 20});
    Prize copy(original);  // copies share the list
    // The addresses are compared, not the contents, since equal values alone would not prove that
    // the list is shared.
    EXPECT_EQ(&copy.GetCountCollection(), &original.GetCountCollection());
    copy.AddToCount({5});
    EXPECT_EQ(copy.GetCountCollection(), (List{15, 25}));
    EXPECT_EQ(original.GetCountCollection(), (List{10, 20}));

    // Clone shares the list just as the copy constructor does, but it writes into an existing
    // line, whose own Factor survives.
    Prize cloned;
    cloned.Factor = Decimal(3);
    cloned.Clone(original);
    EXPECT_EQ(&cloned.GetCountCollection(), &original.GetCountCollection());
    EXPECT_EQ(cloned.Factor, Decimal(3));  // Clone keeps Factor
}

// SetPrize adds to what the collection already holds. The coin lines merge across the two calls, 5
// + 10 = 15, and the two gem lines merge within one call, 3 + 1 = 4. A merged line keeps the index
// of the line that came first, so gem stays at 2 and not 3.
TEST_F(PrizeSceneTest, SetPrizeMergesLinesOfTheSameKind) {
    PrizeCollection collection;
    collection.SetPrize({Prize(0, PrizeType::coin, 5)});
    collection.SetPrize({Prize(1, PrizeType::coin, 10), Prize(2, PrizeType::gem, 3), Prize(3, PrizeType::gem, 1)});
    const auto& lines = collection.GetPrize();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Type(), PrizeType::coin);
    EXPECT_EQ(lines[0].Count(), 15);
    EXPECT_EQ(lines[1].Type(), PrizeType::gem);
    EXPECT_EQ(lines[1].Index(), 2);
    EXPECT_EQ(lines[1].Count(), 4);
}

// Lines taken from the table share its amount lists, so a merge that wrote in place would raise
// the chest's contents for every later reader. The second SetPrize gives {7 + 7, 8 + 8} in the
// collection only.
TEST_F(PrizeSceneTest, MergingNeverChangesTheChestTable) {
    SetChests(R"([{"chestType": "Wood", "prize": {"Coin": [7, 8]}}])");
    std::vector<Prize> fromTable = hub->ChestData->GetChestPrize(ChestType::Wood);
    PrizeCollection collection;
    collection.SetPrize(fromTable);
    collection.SetPrize(fromTable);  // the same lines again merge into the appended copy
    ASSERT_EQ(collection.GetPrize().size(), 1u);
    EXPECT_EQ(collection.GetPrize()[0].GetCountCollection(), (List{14, 16}));
    EXPECT_EQ(fromTable[0].GetCountCollection(), (List{7, 8}));
    // The table is asked again, because checking the lines fetched earlier would not prove that a
    // new lookup still gives the old amounts.
    EXPECT_EQ(hub->ChestData->GetChestPrize(ChestType::Wood)[0].GetCountCollection(), (List{7, 8}));
}

// The order of the lines is fixed by kind and does not follow the JSON: Hero is written before
// Card but comes out last. Hero values become one line each, so [1, 2] gives two lines, while a
// card list such as [20, 30] stays one line with an amount per arena.
TEST_F(PrizeSceneTest, ChestTableFlattensABundleIntoLines) {
    SetChests(R"([{"chestType": "Gold", "prize": {
        "Gem": [3], "Hero": [1, 2],
        "Card": {"Legendary": [1], "common": [20, 30]},
        "NewCard": {"rare": [2]},
        "Unit": [{"count": 4, "data": "archer"}]}}])");
    std::vector<Prize> lines = hub->ChestData->GetChestPrize(ChestType::Gold);
    struct Expect {
        PrizeType type;
        int count;
        std::string data;
    };
    // Running indices from 0; card entries in rarity order whatever the key order.
    const std::vector<Expect> expected = {
        {PrizeType::gem, 3, ""},       {PrizeType::card, 20, "common"}, {PrizeType::card, 1, "Legendary"},
        {PrizeType::card, 2, "rare"},  {PrizeType::card, 4, "archer"},  {PrizeType::Hero, 1, ""},
        {PrizeType::Hero, 2, ""},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // The index runs on across the kinds without restarting, so it equals the line's position
        // in the result.
        EXPECT_EQ(lines[i].Index(), static_cast<int>(i));
        EXPECT_EQ(lines[i].Type(), expected[i].type) << i;
        EXPECT_EQ(lines[i].Count(), expected[i].count) << i;
        EXPECT_EQ(lines[i].Data(), expected[i].data) << i;
    }
    // Data() is empty for a hero line as well, so only HasData shows that no data was set, as
    // opposed to an empty text.
    EXPECT_FALSE(lines[5].HasData());
}

// An empty amount list means that the amount comes from the same rarity in the chest named by
// "Base". Steel's rare entry reads Wood's [5, 6] and gets 5 for the first arena. A rarity that the
// base lacks gives 0 and an error in the log, but its line is still produced.
TEST_F(PrizeSceneTest, ChestCardsWithoutAmountsTakeThemFromTheirBase) {
    SetChests(R"([{"chestType": "Wood", "prize": {"Card": {"rare": [5, 6]}}},
                  {"chestType": "Steel", "prize": {"Card": {"Base": "Wood", "rare": [], "epic": []}}}])");
    std::vector<Prize> lines = hub->ChestData->GetChestPrize(ChestType::Steel);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Count(), 5);
    EXPECT_EQ(lines[1].Count(), 0);  // the base has no epic cards
    EXPECT_TRUE(log.Contains("has no epic cards"));
    // The base's line holds its amount for the player's arena; the entry keeps what it found.
    EXPECT_EQ(hub->ChestData->GetChest(ChestType::Steel)->exterdata.CardCollection[0].count, List{5});
}

// Wood's rare cards ask Steel, which asks Wood again. The lookup has to notice that it has
// returned to a base already being read; without that it would never end. The line stays, with
// amount 0.
TEST_F(PrizeSceneTest, ChestBasesThatLoopEndWithAnError) {
    SetChests(R"([{"chestType": "Wood", "prize": {"Card": {"Base": "Steel", "rare": []}}},
                  {"chestType": "Steel", "prize": {"Card": {"Base": "Wood", "rare": []}}}])");
    std::vector<Prize> lines = hub->ChestData->GetChestPrize(ChestType::Wood);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Count(), 0);
    EXPECT_TRUE(log.Contains("lead back to themselves"));
}

TEST_F(PrizeSceneTest, ABaseThatNamesItselfIsReadOnceAndItsLoopReportedOnce) {
    // Four entries without amounts whose base (none given) is this same offer: each level of the
    // loop used to read the base once per entry.
    const std::string text =
        R"({"RemoteOfferV2":[0,0,0,{"Extradata":{"Card":{"common":[],"rare":[],"epic":[],"Legendary":[]}}}]})";
    // The remote configuration must be in the scene before GetPrize, since an entry without a
    // named base looks for its amounts in the fourth RemoteOfferV2 offer. The three zeros in the
    // text only fill the places before it.
    auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    config->SetConfig(Parse(text));
    Json offer = Parse(text)["RemoteOfferV2"][3]["Extradata"];
    Exterdata bundle{JsonNode(offer)};
    std::vector<Prize> lines = bundle.GetPrize();
    ASSERT_EQ(lines.size(), 4u);
    for (const Prize& line : lines) EXPECT_EQ(line.Count(), 0) << line.Data();
    // Four entries run into the loop but share one reading of the base, so a single error is
    // expected, not four.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("lead back to themselves"));
    // A later lookup starts afresh and reports the loop again.
    EXPECT_EQ(Exterdata{JsonNode(offer)}.GetPrizes().size(), 4u);
    // The capture keeps counting through the test: one error from GetPrize and one from this
    // GetPrizes call make 2. The memory of bases already read must therefore last for one lookup
    // only.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 2u) << log.Text();
}

TEST_F(PrizeSceneTest, BasesSharedAlongAChainAreReadOnce) {
    // Legendary1's entries take amounts from Gold, which takes them from Legendary2 for rare and
    // reports that it has no epic cards: once, though two entries of Legendary1 reach it.
    SetChests(R"([{"chestType": "Gold", "prize": {"Card": {"Base": "OfferLegend2", "rare": [], "epic": []}}}])");
    auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    // The base name differs from the configuration key: "OfferLegend2" is read from the
    // "Legendary2" entry.
    config->SetConfig(Parse(R"({"Legendary2": {"Extradata": {"Card": {"rare": [7]}}}})"));
    // The common entry has its own amount and never asks the base; only the two empty lists do.
    Json bundle = Parse(R"({"Card": {"Base": "Gold", "common": [1], "rare": [], "epic": []}})");
    std::vector<Prize> lines = Exterdata{JsonNode(bundle)}.GetPrize();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Count(), 1);
    // The 7 passes through two bases, from Legendary2 to the Gold chest and from there to this
    // bundle.
    EXPECT_EQ(lines[1].Count(), 7);
    EXPECT_EQ(lines[2].Count(), 0);
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("the base OfferLegend2 has no epic cards"));
}

// Silver is not a chest kind the table knows, so that entry is dropped and logged by its position
// while the entries after it still load. Asking for a kind without an entry logs an error and
// returns no lines, so callers must not index the result blindly.
TEST_F(PrizeSceneTest, ChestTableSkipsBadEntriesAndAnswersMissingKindsEmpty) {
    SetChests(R"([{"chestType": "Silver", "prize": {"Coin": [1]}}, {"chestType": "Wood", "prize": {"Coin": [2]}}])");
    ASSERT_EQ(hub->ChestData->data.size(), 1u);
    EXPECT_TRUE(log.Contains("chestDataV3[0] left out"));
    EXPECT_EQ(hub->ChestData->GetChestPrize(ChestType::Wood)[0].Count(), 2);
    EXPECT_TRUE(hub->ChestData->GetChestPrize(ChestType::Legend).empty());
    EXPECT_TRUE(log.Contains("has no Legend"));
}

// No chest table is loaded here: this kind is put together from the Legendary1 offer. The offer's
// 500 coins do not appear in the result; one Legendary card comes first, followed by a line for
// each hero value, 2 and 3.
TEST_F(PrizeSceneTest, TheSeasonPassLegendaryChestIsBuiltFromTheLegendaryOffer) {
    auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    config->SetConfig(Parse(R"({"Legendary1": {"sku": "Legendary1", "currency": "Rial", "count": 3,
        "Extradata": {"Coin": [500], "Hero": [2, 3]}}})"));
    std::vector<Prize> lines = hub->ChestData->GetChestPrize(ChestType::BattlePassLegendery);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Type(), PrizeType::card);
    EXPECT_EQ(lines[0].Data(), "Legendary");
    EXPECT_EQ(lines[0].Count(), 1);
    EXPECT_EQ(lines[1].Type(), PrizeType::Hero);
    EXPECT_EQ(lines[1].Count(), 2);
    EXPECT_EQ(lines[2].Count(), 3);
}

// The base name decides where the amounts are read: OfferSilver, OfferGold and OfferCrystal are
// RemoteOffer entries 0, 1 and 2, and OfferLegend2 is Legendary2. The name "Hero" and an empty
// name both end at RemoteOfferV2 entry 3. Every source holds a different number, so a wrong turn
// shows up in the count.
TEST_F(PrizeSceneTest, OfferBasesReadTheRemoteOffers) {
    auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    config->SetConfig(Parse(R"({
        "RemoteOffer": [{"Extradata": {"Card": {"rare": [1]}}}, {"Extradata": {"Card": {"rare": [2]}}},
                        {"Extradata": {"Card": {"rare": [3]}}}],
        "Legendary2": {"Extradata": {"Card": {"rare": [20]}}},
        "RemoteOfferV2": [{}, {}, {}, {"Extradata": {"Card": {"rare": [40]}}}]})"));
    struct Case {
        const char* base;
        int expected;
    };
    for (Case c : {Case{"OfferSilver", 1}, Case{"OfferGold", 2}, Case{"OfferCrystal", 3}, Case{"OfferLegend2", 20},
                   Case{"Hero", 40}, Case{"", 40}}) {
        // The rare list is left empty on purpose of the lookup: with an amount of its own the
        // entry would not consult the base.
        Json bundle = Parse(std::string(R"({"Card": {"Base": ")") + c.base + R"(", "rare": []}})");
        Exterdata data{JsonNode(bundle)};
        std::vector<Prize> lines = data.GetPrize();
        ASSERT_EQ(lines.size(), 1u) << c.base;
        EXPECT_EQ(lines[0].Count(), c.expected) << c.base;
    }
}

}  // namespace
