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
#include "progression/NodeArenaData.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/CollectionController.h"
#include "shop/NodeChestData.h"
#include "shop/OpenChest.h"

using namespace game;

namespace {

class PrizeRollTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        chests = scene->CreateObject("ChestCTRL")->AddComponent<ChestCTRL>();
        ui->AnimOpenChestController = scene->CreateObject("AnimOpenChest")->AddComponent<AnimOpenChestController>();
        engine::GameObject* summaryObject = scene->CreateObject("OpeningChest");
        summary = summaryObject->AddComponent<OpenChest>();
        summaryObject->SetActive(false);
        ui->OpeningChest = summary;
        frame = scene->CreateObject("SafeArea");
        ui->safeArea = frame;
        hub->ChestData->SetData(JsonNode(profile_test::Parse(R"([{"chestType": "Steel", "prize": {"Coin": [30]}}])")));
        ReadUnits(R"([{"unit":"archer"},{"unit":"coldMage"},{"unit":"fireMage"},{"unit":"lightningMage"},
                      {"unit":"poisoner"}])");
        engine::Random::InitState(7);
    }
    void ReadUnits(const std::string& units) {
        ASSERT_TRUE(Read(R"({"coin":100,"gem":10,"crystal":5,"myHero":[{"hero":"Trainer","lvl":1}],
            "meta":{"creationDate":"1600000000000","login":9},"quest":{"startTime":1714881600},"myUnits":)" +
                         units + "}"));
        Pump();
    }
    static Prize Line(const std::string& json) { return Prize(JsonNode(profile_test::Parse(json))); }
    static std::vector<Prize> Roll(const std::vector<Prize>& prizes, bool preview = false) {
        auto rolled = ChestCTRL::CalcPrize(prizes, ChestType::None, preview);
        EXPECT_TRUE(rolled.has_value());
        return rolled.value_or(std::vector<Prize>{});
    }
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
    ASSERT_EQ(rolled.size(), 6u);  // the chest line is dropped
    for (size_t i = 0; i < rolled.size(); ++i) EXPECT_EQ(rolled[i].Index(), static_cast<int32_t>(i));

    EXPECT_EQ(rolled[0].Type(), PrizeType::coin);
    EXPECT_EQ(rolled[0].Count(), 10);  // the amount sent and granted stays
    EXPECT_EQ(rolled[0].Factor, Decimal(30));
    EXPECT_EQ(rolled[0].Data(), "Chest");
    EXPECT_EQ(rolled[1].Type(), PrizeType::gem);
    EXPECT_EQ(rolled[2].Type(), PrizeType::Hero);
    EXPECT_EQ(rolled[2].Count(), 1);
    EXPECT_TRUE(std::set<std::string>({"Trainer", "Arash", "Hadi"}).count(rolled[2].Data()));
    EXPECT_EQ(rolled[3].Data(), "Hex");
    EXPECT_EQ(rolled[3].Count(), 3);  // the first arena's amount
    EXPECT_EQ(rolled[4].Type(), PrizeType::BattlePassPoint);
    EXPECT_EQ(rolled[5].Data(), "WitcherCry");

    EXPECT_EQ(designed[0].Index(), 4) << "the designed list is not changed";
    EXPECT_EQ(designed[0].Factor, Decimal(0));
    EXPECT_TRUE(Roll({}).empty());
}

TEST_F(PrizeRollTest, HeroLinesDrawTrainerHalfTheTime) {
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i) ++drawn[Roll({Line(R"({"type": "Hero", "count": [1]})")})[0].Data()];
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_GT(drawn["Trainer"], 160);
    EXPECT_LT(drawn["Trainer"], 240);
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
            EXPECT_EQ(units.size(), lines.size()) << "one line per unit";
            sizes.insert(lines.size());
        }
        EXPECT_GE(*sizes.begin(), 1u) << c.cards;
        EXPECT_EQ(*sizes.rbegin(), c.most) << c.cards;
    }
    EXPECT_TRUE(Roll({Line(R"({"type": "card", "data": "common", "count": [0]})")}).empty());

    ReadUnits(R"([{"unit":"archer"},{"unit":"engineer"}])");  // one owned unit of each rarity
    const auto rare = Roll({Line(R"({"type": "card", "data": "rare", "count": [12]})")});
    ASSERT_EQ(rare.size(), 1u);
    EXPECT_EQ(rare[0].Data(), "engineer");
    EXPECT_EQ(rare[0].Count(), 12);
}

TEST_F(PrizeRollTest, WithoutAnOwnedUnitTheRoadsUnlockedUnitsTakeTheCards) {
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
    ASSERT_EQ(rare.size(), 1u);
    EXPECT_EQ(rare[0].Data(), "engineer");
    EXPECT_EQ(rare[0].Count(), 9);
    const auto legendary = Roll({Line(R"({"type": "card", "data": "Legendary", "count": [4]})")});
    ASSERT_EQ(legendary.size(), 1u);
    EXPECT_EQ(legendary[0].Data(), "Stasis");

    EXPECT_TRUE(Roll({Line(R"({"type": "card", "data": "epic", "count": [4]})")}).empty()) << "no candidate at all";
    EXPECT_TRUE(log->Contains("no unit of rarity epic"));
}

TEST_F(PrizeRollTest, APreviewKeepsRarityLinesAndBadCardDataFailsTheWholeRoll) {
    const auto preview = Roll({Line(R"({"type": "card", "data": "rare", "count": [4]})"),
                               Line(R"({"type": "Hero", "count": [3]})")},
                              true);
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[0].Data(), "rare");
    EXPECT_EQ(preview[1].Count(), 1) << "heroes are drawn in previews too";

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
    const std::string hero = rolled[6].Data();
    int afterActions = 0;
    summary->SetAffter([&afterActions] { ++afterActions; });
    ui->AnimOpenChestController->Init(ChestType::None, rolled);

    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_FALSE(frame->activeSelf()) << "the summary hides the menu frame itself";
    EXPECT_EQ(user().Crystal, 5 + 6);
    EXPECT_TRUE(user().CheckMyUnits(UnitName::engineer));
    EXPECT_EQ(user().GetUnitCard(UnitName::engineer), 2);  // a new unit keeps cards - 1
    EXPECT_EQ(user().GetUnitCard(UnitName::archer), 2);
    EXPECT_EQ(user().StickerCollection.back(), StickerName::WitcherCry);
    EXPECT_TRUE(user().HasHero(ExtensionMethods::ToEnum(hero, HeroType::None)));
    EXPECT_EQ(user().coin, 100) << "coins wait for the close";
    EXPECT_EQ(user().gem, 10);

    summary->Click();
    EXPECT_EQ(user().coin, 150);
    EXPECT_EQ(user().gem, 14);
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(afterActions, 1);
    summary->Click();
    EXPECT_EQ(afterActions, 1) << "the after-action runs once";
}

}  // namespace
