// The prize roll and the grant: which concrete lines a designed prize list becomes, how the cards
// of a rarity are dealt over units, and what the prize summary grants when it opens and when it
// closes.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "progression/NodeArenaData.h"
#include "progression/RoadTrophyPreview.h"
#include "shell/MainCtrl.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/Collecting.h"
#include "shop/CollectionController.h"
#include "shop/NodeChestData.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"
#include "shop/PlaneChest.h"
#include "shop/UnitChooser.h"
#include "support/ClaimScreens.h"

using namespace game;

namespace {

// A designed prize list goes through ChestCTRL::CalcPrize, which turns it into concrete lines, and
// those lines go to TakePrize or to the chest opening and its summary, which grant them. Random
// draws come from the engine's global generator, so tests reseed it for a repeatable roll or loop
// over many seeds to see the whole range of results. Coins and gems are credited later than the
// other prizes: they wait as queued fly-ins until the fly-in layer is made active. The owned
// units, the arena road and the chest table all steer a roll, so tests change them before rolling.
class PrizeRollTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        chests = scene->CreateObject("ChestCTRL")->AddComponent<ChestCTRL>();
        test::AddChestOpening(*scene, *ui);
        summary = test::AddPrizeSummary(*scene, *ui);
        frame = scene->CreateObject("SafeArea");
        ui->safeArea = frame;
        // The Steel chest's 30 coins are the value that a coin line with the data "Chest" later
        // carries as its Factor.
        hub->ChestData->SetData(JsonNode(profile_test::Parse(R"([{"chestType": "Steel", "prize": {"Coin": [30]}}])")));
        ReadUnits(R"([{"unit":"archer"},{"unit":"coldMage"},{"unit":"fireMage"},{"unit":"lightningMage"},
                      {"unit":"poisoner"}])");
        // Seeded last, so that draws made while the scene is built cannot shift the rolls of a
        // test.
        engine::Random::InitState(7);
    }
    // Loads a whole profile around the given units. Its 100 coins, 10 gems and 5 crystals are the
    // starting amounts that the grant tests add to. A failed assertion leaves this function alone,
    // not the test that called it.
    void ReadUnits(const std::string& units) {
        ASSERT_TRUE(Read(R"({"coin":100,"gem":10,"crystal":5,"myHero":[{"hero":"Trainer","lvl":1}],
            "meta":{"creationDate":"1600000000000","login":9},"quest":{"startTime":1714881600},"myUnits":)" +
                         units + "}"));
        Pump();
    }
    static Prize Line(const std::string& json) { return Prize(JsonNode(profile_test::Parse(json))); }
    // Rolls without a chest type. A failed roll is reported as a test failure and then turned into
    // an empty list; the test that expects a failure calls CalcPrize directly to see the missing
    // value.
    static std::vector<Prize> Roll(const std::vector<Prize>& prizes, bool preview = false) {
        auto rolled = ChestCTRL::CalcPrize(prizes, ChestType::None, preview);
        EXPECT_TRUE(rolled.has_value());
        return rolled.value_or(std::vector<Prize>{});
    }
    // Adds up the counts of the lines whatever their type, so it gives a number of cards only for
    // a list made of card lines.
    static int32_t Cards(const std::vector<Prize>& lines) {
        return std::accumulate(lines.begin(), lines.end(), 0, [](int32_t n, const Prize& p) { return n + p.Count(); });
    }

    ChestCTRL* chests = nullptr;
    OpenChest* summary = nullptr;
    engine::GameObject* frame = nullptr;
};

TEST_F(PrizeRollTest, EachKindOfLineRollsByItsRuleAndTheResultIsNumberedAfresh) {
    const std::vector<Prize> designed = {
        Line(R"({"index": 4, "type": "coin", "count": [10], "data": "Chest"})"),
        Line(R"({"type": "Chest", "data": "Gold"})"),
        Line(R"({"type": "gem", "count": [5]})"),
        Line(R"({"type": "Hero", "count": [5]})"),
        Line(R"({"type": "card", "count": [3, 6, 9], "data": "Hex"})"),
        Line(R"({"type": "BattlePassPoint", "count": [7]})"),
        Line(R"({"type": "Sticker", "count": [1], "data": "WitcherCry"})"),
    };
    const std::vector<Prize> rolled = Roll(designed);
    // Dropping the chest line shifts what follows: the designed gem line at position 2 is found at
    // position 1 of the result, and so on.
    ASSERT_EQ(rolled.size(), 6u);  // the chest line is dropped
    // The first designed line has index 4 and the others none, yet the result must run from 0 to 5
    // without a gap.
    for (size_t i = 0; i < rolled.size(); ++i) EXPECT_EQ(rolled[i].Index(), static_cast<int32_t>(i));

    EXPECT_EQ(rolled[0].Type(), PrizeType::coin);
    EXPECT_EQ(rolled[0].Count(), 10);  // the amount sent and granted stays
    EXPECT_EQ(rolled[0].Factor, Decimal(30));
    EXPECT_EQ(rolled[0].Data(), "Chest");
    EXPECT_EQ(rolled[1].Type(), PrizeType::gem);
    EXPECT_EQ(rolled[2].Type(), PrizeType::Hero);
    // The designed count of 5 is ignored: a hero line gives one hero.
    EXPECT_EQ(rolled[2].Count(), 1);
    EXPECT_TRUE(std::set<std::string>({"Trainer", "Arash", "Hadi"}).count(rolled[2].Data()));
    EXPECT_EQ(rolled[3].Data(), "Hex");
    EXPECT_EQ(rolled[3].Count(), 3);  // the first arena's amount
    EXPECT_EQ(rolled[4].Type(), PrizeType::BattlePassPoint);
    EXPECT_EQ(rolled[5].Data(), "WitcherCry");

    EXPECT_EQ(designed[0].Index(), 4) << "the designed list is not changed";
    EXPECT_EQ(designed[0].Factor, Decimal(0));
    // An empty list is a successful roll with no lines; Roll would report a failure if CalcPrize
    // returned no value.
    EXPECT_TRUE(Roll({}).empty());
}

TEST_F(PrizeRollTest, HeroLinesDrawTrainerHalfTheTime) {
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i) ++drawn[Roll({Line(R"({"type": "Hero", "count": [1]})")})[0].Data()];
    // Checked before the lookups by name, because operator[] on a map inserts a missing key and
    // would change the size.
    EXPECT_EQ(drawn.size(), 3u);
    // With a chance of one half, 400 draws give 200 on average with a standard deviation of 10, so
    // the bounds lie four deviations away on either side.
    EXPECT_GT(drawn["Trainer"], 160);
    EXPECT_LT(drawn["Trainer"], 240);
    // Over many seeds as well: Trainer one time in two, Arash and Hadi one in four each.
    std::map<std::string, int> seeded;
    for (uint64_t seed = 1; seed <= 800; ++seed) {
        // Reseeding before every roll tests the first draw after a seed, whereas the loop above
        // tests successive draws from one seed.
        engine::Random::InitState(seed);
        ++seeded[Roll({Line(R"({"type": "Hero", "count": [2]})")})[0].Data()];
    }
    EXPECT_NEAR(seeded["Trainer"], 400, 60);
    EXPECT_NEAR(seeded["Arash"], 200, 50);
    EXPECT_NEAR(seeded["Hadi"], 200, 50);
}

TEST_F(PrizeRollTest, RarityCardsAreDealtOverFewOwnedUnitsOfThatRarity) {
    // The most units a line of that many cards is dealt over (a chosen unit may get no card).
    struct Case {
        int cards;
        size_t most;
    };
    const Case cases[] = {{3, 2}, {7, 3}, {12, 4}, {40, 4}};
    const std::set<std::string> commons = {"archer", "coldMage", "fireMage", "lightningMage", "poisoner"};
    for (const Case& c : cases) {
        // Collects how many lines each seed gave, so the smallest and largest split can be checked
        // after the loop.
        std::set<size_t> sizes;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            const std::string line = R"({"type": "card", "data": "common", "count": [)" + std::to_string(c.cards) + "]}";
            const auto lines = Roll({Line(line)});
            EXPECT_EQ(Cards(lines), c.cards);
            std::set<std::string> units;
            for (size_t i = 0; i < lines.size(); ++i) {
                EXPECT_TRUE(commons.count(lines[i].Data())) << lines[i].Data();
                EXPECT_GT(lines[i].Count(), 0);
                EXPECT_EQ(lines[i].Index(), static_cast<int32_t>(i));
                units.insert(lines[i].Data());
            }
            // The set drops repeated names, so equal sizes mean that no unit was given two lines.
            EXPECT_EQ(units.size(), lines.size()) << "one line per unit";
            sizes.insert(lines.size());
        }
        EXPECT_GE(*sizes.begin(), 1u) << c.cards;
        // An equality and not just a limit: for 7 cards no seed may give more than three lines,
        // and at least one of the 40 seeds must reach three.
        EXPECT_EQ(*sizes.rbegin(), c.most) << c.cards;
    }
    // Zero cards make no line at all, rather than a line with a count of 0.
    EXPECT_TRUE(Roll({Line(R"({"type": "card", "data": "common", "count": [0]})")}).empty());

    ReadUnits(R"([{"unit":"archer"},{"unit":"engineer"}])");  // one owned unit of each rarity
    // Archer is owned too but is common, so engineer is the sole candidate and takes all 12 cards.
    const auto rare = Roll({Line(R"({"type": "card", "data": "rare", "count": [12]})")});
    ASSERT_EQ(rare.size(), 1u);
    EXPECT_EQ(rare[0].Data(), "engineer");
    EXPECT_EQ(rare[0].Count(), 12);
}

TEST_F(PrizeRollTest, WithoutAnOwnedUnitTheRoadsUnlockedUnitsTakeTheCards) {
    // The road names engineer twice and one unknown unit. The unknown name is logged and skipped,
    // while the repeated one stays in the unlocked list.
    hub->ArenaData->SetData(JsonNode(profile_test::Parse(R"({"arenaSteps": [
        {"index": 1, "needCup": 0, "unlock": {"units": ["archer", "engineer", "engineer", "noSuchUnit"]}},
        {"index": 2, "needCup": 400, "unlock": {"units": ["Hex"]}}]})")));
    EXPECT_TRUE(log->Contains("noSuchUnit"));
    ReadUnits(R"([{"unit":"archer"}])");
    EXPECT_EQ(hub->ArenaData->Data->GetUnitLockCollection(Rarity::rare),
              (std::vector<UnitName>{UnitName::engineer, UnitName::engineer}));
    EXPECT_TRUE(hub->ArenaData->Data->GetUnitLockCollection(Rarity::common).empty()) << "owned units are left out";
    EXPECT_TRUE(hub->ArenaData->Data->GetUnitLockCollection(Rarity::epic).empty()) << "arena 2 is not reached";

    const auto rare = Roll({Line(R"({"type": "card", "data": "rare", "count": [9]})")});
    // Engineer is listed twice among the candidates, yet the 9 cards come as one line, so the
    // repeat must be merged before dealing.
    ASSERT_EQ(rare.size(), 1u);
    EXPECT_EQ(rare[0].Data(), "engineer");
    EXPECT_EQ(rare[0].Count(), 9);
    const auto legendary = Roll({Line(R"({"type": "card", "data": "Legendary", "count": [4]})")});
    ASSERT_EQ(legendary.size(), 1u);
    // Stasis is neither owned nor named on this road, so when both of those give nothing the roll
    // still has a further source for the rarity.
    EXPECT_EQ(legendary[0].Data(), "Stasis");

    // Hex waits at arena 2, which is not reached. The line vanishes with a log entry, but the roll
    // as a whole still succeeds, unlike one with unreadable card data.
    EXPECT_TRUE(Roll({Line(R"({"type": "card", "data": "epic", "count": [4]})")}).empty()) << "no candidate at all";
    EXPECT_TRUE(log->Contains("no unit of rarity epic"));
}

TEST_F(PrizeRollTest, APreviewKeepsRarityLinesAndBadCardDataFailsTheWholeRoll) {
    // The third argument of the roll asks for a preview: the rare line stays as it was designed
    // instead of being dealt over units.
    const auto preview = Roll({Line(R"({"type": "card", "data": "rare", "count": [4]})"),
                               Line(R"({"type": "Hero", "count": [3]})")},
                              true);
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[0].Data(), "rare");
    EXPECT_EQ(preview[1].Count(), 1) << "heroes are drawn in previews too";

    // The coin line before the bad one is valid, but no partial list comes back: one card line
    // that names neither a rarity nor a unit leaves the result without a value.
    EXPECT_FALSE(ChestCTRL::CalcPrize({Line(R"({"type": "coin", "count": [5]})"),
                                       Line(R"({"type": "card", "data": "Dragon", "count": [1]})")},
                                      ChestType::None)
                     .has_value());
    EXPECT_TRUE(log->Contains("\"Dragon\" is neither a rarity nor a unit"));
}

TEST_F(PrizeRollTest, TheSummaryGrantsAtOnceAndCreditsCoinsAndGemsWhenClosed) {
    flyIn->gameObject()->SetActive(true);
    const std::vector<Prize> rolled = Roll({
        Line(R"({"type": "coin", "count": [50]})"),
        Line(R"({"type": "gem", "count": [4]})"),
        Line(R"({"type": "Crystal", "count": [6]})"),
        Line(R"({"type": "card", "data": "engineer", "count": [3]})"),
        Line(R"({"type": "card", "data": "archer", "count": [2]})"),
        Line(R"({"type": "Sticker", "count": [1], "data": "WitcherCry"})"),
        Line(R"({"type": "Hero", "count": [1]})"),
        Line(R"({"type": "BattlePassPoint", "count": [9]})"),
    });
    // The hero is drawn at random, so its name has to be read from the roll. No line is dropped
    // from this list, which keeps the hero at position 6.
    const std::string hero = rolled[6].Data();
    int afterActions = 0;
    // Set before the opening starts, so the action is already in place when the summary is closed.
    summary->SetAffter([&afterActions] { ++afterActions; });
    ui->AnimOpenChestController->Init(ChestType::None, rolled);

    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_FALSE(frame->activeSelf()) << "the summary hides the menu frame itself";
    EXPECT_EQ(user().Crystal, 5 + 6);
    EXPECT_TRUE(user().CheckMyUnits(UnitName::engineer));
    EXPECT_EQ(user().GetUnitCard(UnitName::engineer), 2);  // a new unit keeps cards - 1
    // Archer was owned before, so both cards are kept; engineer is new, and one of its three cards
    // goes into unlocking it.
    EXPECT_EQ(user().GetUnitCard(UnitName::archer), 2);
    EXPECT_EQ(user().StickerCollection.back(), StickerName::WitcherCry);
    EXPECT_TRUE(user().HasHero(ExtensionMethods::ToEnum(hero, HeroType::None)));
    EXPECT_EQ(user().coin, 100) << "coins wait for the close";
    EXPECT_EQ(user().gem, 10);

    // Closing releases the held credits: 100 + 50 coins and 10 + 4 gems.
    summary->Click();
    EXPECT_EQ(user().coin, 150);
    EXPECT_EQ(user().gem, 14);
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(afterActions, 1);
    // A second click on the closed summary must not run the stored action again.
    summary->Click();
    EXPECT_EQ(afterActions, 1) << "the after-action runs once";
}

TEST_F(PrizeRollTest, AChestCoinLineShowsTheSteelCoinsAsFactorButSendsAndGrantsItsOwnAmount) {
    const Prize designed = Line(R"({"type": "coin", "count": [10], "data": "Chest"})");
    const std::vector<Prize> rolled = Roll({designed});
    ASSERT_EQ(rolled.size(), 1u);
    EXPECT_EQ(rolled[0].Factor, Decimal(30));
    // The JSON form carries the designed 10 and not the Factor of 30, so the amount reported
    // matches the amount granted.
    EXPECT_EQ(rolled[0].ToJson()["count"].AsInt64(), 10);
    EXPECT_EQ(rolled[0].ToJson()["data"].Text(), "Chest");
    flyIn->gameObject()->SetActive(true);
    chests->TakePrize(rolled);
    // The grant only queued the coins; making the layer active pays them out. The total of 110
    // shows that the Factor has no part in it.
    flyIn->ChangeActive(true);
    EXPECT_EQ(user().coin, 100 + 10);

    // Without a Steel chest (or one without coins) the factor stays as it was.
    struct Case {
        const char* table;
        const char* why;
    };
    const Case cases[] = {
        {R"([{"chestType": "Gold", "prize": {"Coin": [80]}}])", "no Steel chest"},
        {R"([{"chestType": "Steel", "prize": {"Gem": [3]}}])", "a Steel chest without coins"},
    };
    for (const Case& c : cases) {
        hub->ChestData->SetData(JsonNode(profile_test::Parse(c.table)));
        // The table was just replaced, so the 30 of the earlier Steel chest must not linger: the
        // factor is looked up anew at every roll.
        EXPECT_EQ(Roll({designed})[0].Factor, Decimal(0)) << c.why;
    }
}

TEST_F(PrizeRollTest, TheVarietyOfARarityLineFollowsItsCardCount) {
    // Five common units owned: the number of units that may receive cards, over many seeds.
    struct Case {
        int cards;
        std::set<int32_t> varieties;
    };
    // The counts sit on both sides of the steps: below 5 cards the variety is 1 or 2, from 5 to 9
    // it is 2 or 3, and from 10 on it is 2 to 4.
    const Case cases[] = {{0, {1, 2}}, {4, {1, 2}}, {5, {2, 3}}, {9, {2, 3}}, {10, {2, 3, 4}}, {25, {2, 3, 4}}};
    const std::vector<UnitName> owned = {UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                         UnitName::lightningMage, UnitName::poisoner};
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            engine::Random::InitState(seed);
            // The chooser is used directly, without CalcPrize, because the variety it drew cannot
            // be read from the lines: a chosen unit may end up with no card and so no line.
            UnitChooser chooser(owned, Rarity::common, ChestType::None);
            EXPECT_EQ(Cards(chooser.GetPrizes(c.cards)), c.cards);
            seen.insert(chooser.autoVariety);
        }
        // Comparing whole sets demands that every allowed variety turns up within the 60 seeds and
        // that no other one does.
        EXPECT_EQ(seen, c.varieties) << c.cards << " cards";
    }

    // The variety never passes the owned units, and a unit named twice is one candidate.
    ReadUnits(R"([{"unit":"archer"},{"unit":"coldMage"}])");
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        // Twenty cards would allow a variety of up to 4, but the three names are just two
        // different units, so 2 is the limit.
        UnitChooser chooser({UnitName::archer, UnitName::archer, UnitName::coldMage}, Rarity::common, ChestType::None);
        const auto lines = chooser.GetPrizes(20);
        EXPECT_LE(chooser.autoVariety, 2);
        EXPECT_LE(lines.size(), 2u);
        EXPECT_EQ(Cards(lines), 20);
    }
}

TEST_F(PrizeRollTest, TheSameSeedDealsTheSameCards) {
    // Reseeds and rolls, then keeps just the unit or hero name and the count of each line, which
    // makes two deals easy to compare.
    auto deal = [this](uint64_t seed) {
        engine::Random::InitState(seed);
        std::vector<std::pair<std::string, int32_t>> out;
        for (const Prize& p : Roll({Line(R"({"type": "card", "data": "common", "count": [30]})"),
                                    Line(R"({"type": "Hero", "count": [1]})")}))
            out.emplace_back(p.Data(), p.Count());
        return out;
    };
    EXPECT_EQ(deal(11), deal(11));
    std::set<std::vector<std::pair<std::string, int32_t>>> deals;
    for (uint64_t seed = 1; seed <= 10; ++seed) deals.insert(deal(seed));
    // Guards against a roll that ignores the seed, which would pass the equality check above as
    // well.
    EXPECT_GT(deals.size(), 1u);
}

TEST_F(PrizeRollTest, AUnitLineTakesTheAmountOfThePlayersArena) {
    const Prize line = Line(R"({"type": "card", "count": [3, 6, 9], "data": "Hex"})");
    struct Case {
        int32_t maxCup;
        int32_t cards;
    };
    // Arenas at 0, 400 and 3000 cups; the last value once the road's end is reached.
    const Case cases[] = {{0, 3}, {399, 3}, {400, 6}, {3000, 9}};
    for (const Case& c : cases) {
        // The best cup count picks the amount, and the current count is left alone. With 3, 6 and
        // 9 designed, 399 cups still give 3 and 400 give 6.
        user().Arena.MaxCup = c.maxCup;
        const auto rolled = Roll({line});
        ASSERT_EQ(rolled.size(), 1u);
        EXPECT_EQ(rolled[0].Index(), 0);
        EXPECT_EQ(rolled[0].Count(), c.cards) << c.maxCup << " cups";
        // The amounts for the other arenas must not travel along, or a later reading of the line
        // could pick a different one.
        EXPECT_EQ(rolled[0].GetCountCollection().size(), 1u) << "the new line holds one amount";
    }
}

// Offer chests for a player without a unit of the rarity: the cards go to one unit of the
// arenas ahead.
class OfferChestRollTest : public PrizeRollTest {
protected:
    // Runs the base setup first and then replaces its road and its owned units. Owning engineer
    // alone leaves the player without a common unit, which sends common lines to the road.
    void SetUp() override {
        PrizeRollTest::SetUp();
        // Arena n at (n - 1) * 100 cups; engineer (rare) and Tesla (not in the unit table) are
        // never common.
        hub->ArenaData->SetData(JsonNode(profile_test::Parse(R"({"arenaSteps": [
            {"index": 1, "needCup": 0, "unlock": {"units": ["archer"]}},
            {"index": 2, "needCup": 100, "unlock": {"units": ["coldMage"]}},
            {"index": 3, "needCup": 200, "unlock": {"units": ["fireMage", "engineer"]}},
            {"index": 4, "needCup": 300, "unlock": {"units": ["lightningMage"]}},
            {"index": 5, "needCup": 400, "unlock": {"units": ["poisoner"]}},
            {"index": 6, "needCup": 500, "unlock": {"units": ["Tesla"]}}]})")));
        bar = scene->CreateObject("RoadTrophyPreview")->AddComponent<RoadTrophyPreview>();
        ui->RoadTrophyPreview = bar;
        ReadUnits(R"([{"unit":"engineer"}])");  // no common unit
    }
    // The player at `cups` (both the current and the best count), the bar refreshed.
    void AtCups(int32_t cups) {
        top->cup = cups;
        user().Arena.MaxCup = cups;
        bar->SetBaseData();
    }
    // Every unit that the rolls of a common line of 7 cards gave cards to, over many seeds; each
    // roll must give exactly one line when `single`.
    std::set<std::string> UnitsOver(ChestType chest, bool single) {
        std::set<std::string> units;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            auto rolled = ChestCTRL::CalcPrize({Line(R"({"type": "card", "data": "common", "count": [7]})")}, chest);
            EXPECT_TRUE(rolled.has_value());
            // The failure is already recorded; going on would dereference an empty optional.
            if (!rolled) continue;
            EXPECT_EQ(Cards(*rolled), 7);
            if (single) {
                EXPECT_EQ(rolled->size(), 1u);
            }
            for (const Prize& p : *rolled) units.insert(p.Data());
        }
        return units;
    }

    RoadTrophyPreview* bar = nullptr;
};

TEST_F(OfferChestRollTest, TheCardsGoToOneUnitOfTheThreeArenasAhead) {
    struct Case {
        ChestType chest;
        int32_t cups;
        bool single;
        std::set<std::string> units;
        const char* why;
    };
    // At 100 cups the player is in arena 2, so arenas 3 to 5 count. Engineer unlocks in arena 3
    // but is rare and must not appear in a common line.
    const Case cases[] = {
        {ChestType::OfferGold, 100, true, {"fireMage", "lightningMage", "poisoner"}, "arena 2: arenas 3 to 5"},
        {ChestType::OfferCrystal, 100, true, {"fireMage", "lightningMage", "poisoner"}, "the crystal offer too"},
        {ChestType::OfferGold, 0, true, {"coldMage", "fireMage", "lightningMage"}, "arena 1: arena 5 is too far"},
        {ChestType::OfferGold, 399, true, {"poisoner"}, "arena 4: only arena 5 has a common unit ahead"},
        // No unit ahead, or not an offer chest: the road's unlocked units up to the arena.
        {ChestType::OfferGold, 400, false, {"archer", "coldMage", "fireMage", "lightningMage", "poisoner"},
         "arena 5: nothing common ahead"},
        {ChestType::OfferSilver, 100, false, {"archer", "coldMage"}, "another offer chest"},
        {ChestType::None, 100, false, {"archer", "coldMage"}, "no chest"},
    };
    for (const Case& c : cases) {
        AtCups(c.cups);
        EXPECT_EQ(UnitsOver(c.chest, c.single), c.units) << c.why;
    }

    // A player owning a common unit deals over it as any roll does.
    ReadUnits(R"([{"unit":"archer"}])");
    // The cups are set again after the profile is read, so the result does not rest on what
    // loading leaves there. Archer is then the one owned common unit and takes all the cards, and
    // the arenas ahead play no part.
    AtCups(100);
    EXPECT_EQ(UnitsOver(ChestType::OfferGold, true), std::set<std::string>{"archer"});
}

TEST_F(OfferChestRollTest, TheTrophyBarChoosesTheArenaByTheCurrentCups) {
    struct Case {
        int32_t cups;
        int32_t arena;
        float full;
    };
    // Below the first arena the first one; the last arena is full at its own cups (no steps).
    const Case cases[] = {{-5, 1, 100}, {0, 1, 100}, {99, 1, 100}, {100, 2, 200}, {450, 5, 500}, {900, 6, 500}};
    for (const Case& c : cases) {
        // The best count is not touched here, so the arena found can only follow the current cups.
        top->cup = c.cups;
        bar->SetBaseData();
        EXPECT_EQ(bar->CurrentArena, c.arena) << c.cups;
        EXPECT_EQ(bar->TotalNeedCup, c.full) << c.cups;
    }
}

TEST_F(PrizeRollTest, TheGrantStartsChestCoinsAtTheOpeningSlotAndSkipsCardsOfNoUnit) {
    MainCtrl* menu = scene->CreateObject("MainCtrl")->AddComponent<MainCtrl>();
    ui->mainCtrl = menu;
    for (int i = 0; i < 2; ++i) {
        PlaneChest* slot = scene->CreateObject("PlaneChest")->AddComponent<PlaneChest>();
        // The slots stand at x = 100 and x = 200, and the default start is elsewhere, so a
        // position read later tells which of them was used.
        slot->transform().SetPosition({100.0f * (i + 1), 50, 0});
        menu->planeChests.emplace_back(slot);
    }
    engine::GameObject* start = scene->CreateObject("DefultPositionStart");
    start->transform().SetPosition({7, 8, 0});
    flyIn->DefultPositionStart = start;
    flyIn->gameObject()->SetActive(true);
    // Built by hand because a roll would reject "Dragon" outright; this is how a card line without
    // a unit gets as far as the grant.
    const std::vector<Prize> rolled = {Prize(0, PrizeType::coin, 5), Prize(1, PrizeType::card, 3, "Dragon"),
                                       Prize(2, PrizeType::gem, 2)};

    // No slot opening: the layer's default start.
    chests->TakePrize(rolled);
    EXPECT_FALSE(flyIn->gameObject()->activeSelf()) << "the grant holds the fly-ins";
    // Only the coin and gem lines become fly-ins. The bad card line between them is logged and
    // passed over, and the gem line after it is still granted.
    EXPECT_EQ(flyIn->TaskCollection.size(), 2u);
    EXPECT_FALSE(flyIn->TaskCollection[0].StartPos.has_value());
    EXPECT_TRUE(log->Contains("the card line names no unit: \"Dragon\""));
    // Making the layer active turns the queued tasks into flying items and pays them out. A task
    // without a start position takes the layer's default one.
    flyIn->ChangeActive(true);
    ASSERT_EQ(flyIn->collectingCollection.size(), 2u);
    EXPECT_EQ(flyIn->collectingCollection[0]->spawnLocation, engine::Vector3(7, 8, 0));

    menu->planeChests[1]->IsOpening = true;
    chests->TakePrize(rolled);
    // Two tasks and not four: the first grant's queue was emptied when the layer became active.
    ASSERT_EQ(flyIn->TaskCollection.size(), 2u);
    for (const NodeInstantiateCollecting& task : flyIn->TaskCollection)
        EXPECT_EQ(task.StartPos, std::optional<engine::Vector3>(engine::Vector3(200, 50, 0)));
    EXPECT_EQ(flyIn->TaskCollection[0].Type, TypeParticle::Coin);
    EXPECT_EQ(flyIn->TaskCollection[1].Type, TypeParticle::Gem);
    // The 5 coins of the first grant are paid, and those of the second still wait. Releasing them
    // gives 110 coins, and two grants of 2 gems bring 10 up to 14.
    EXPECT_EQ(user().coin, 105);
    flyIn->ChangeActive(true);
    EXPECT_EQ(user().coin, 110);
    EXPECT_EQ(user().gem, 14);
}

TEST_F(PrizeRollTest, AChestsPrizeListComesFreshFromTheTable) {
    std::vector<Prize> steel = chests->GetPrize(ChestType::Steel);
    ASSERT_EQ(steel.size(), 1u);
    EXPECT_EQ(steel[0].Type(), PrizeType::coin);
    EXPECT_EQ(steel[0].Count(), 30);
    // Changes the returned list alone: the next call must still give index 0, so callers may alter
    // their list without touching the chest table.
    steel[0].SetIndex(9);
    EXPECT_EQ(chests->GetPrize(ChestType::Steel)[0].Index(), 0);
    // A chest type absent from the table yields an empty list and a log entry.
    EXPECT_TRUE(chests->GetPrize(ChestType::Gold).empty());
    EXPECT_TRUE(log->Contains("the chest table has no Gold"));
}

}  // namespace
