// The classic tournament pages as read from the remote configuration, and the prize ladder
// queries at the player's record: current, top and next prize, and the difficulty by win count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfigAsset.h"
#include "data/JsonNode.h"
#include "engine/Scene.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicData.h"
#include "shell/Authorization.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Checks how tournament pages are read from JSON and which prizes and difficulty they give at a
// player's win count. Prizes are turned into Line values, which compare by type, count and data,
// so whole lists can be matched in one expectation. Tests of the reading alone need no scene,
// while the ladder tests create an Authorization component and put a tournament record on its
// user. A page looks up that record when it is asked, so a test can change the wins and query the
// same page again.
struct Line {
    PrizeType type;
    int32_t count;
    std::string data;
    bool operator==(const Line&) const = default;
};

// Leaves out a prize's Index, so a test that cares about it has to check it separately.
std::vector<Line> LinesOf(const std::vector<Prize>& prizes) {
    std::vector<Line> out;
    for (const Prize& p : prizes) out.push_back({p.Type(), p.Count(), p.Data()});
    return out;
}

// GoogleTest uses this to print a Line when a comparison fails. It must stay in Line's own
// namespace to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << static_cast<int>(l.type) << " x" << l.count << " " << l.data;
}

// The parsed document is destroyed on return, so the data must have copied what it needs while it
// was being built.
TournamentClassicData Read(const std::string& json) {
    engine::Json doc = profile_test::Parse(json);
    return TournamentClassicData(JsonNode(doc));
}

// A scene with the start-up component, so pages find the player's records.
class TournamentPrizeTest : public ::testing::Test {
protected:
    void SetUp() override { auth = scene.CreateObject("Authorization")->AddComponent<Authorization>(); }
    // Builds the record through the JSON keys that AddTournamentUser reads. The index must match
    // the page's Index, as the page finds its record by it.
    void Enter(int32_t index, int32_t wins, int32_t losses) {
        engine::Json record = engine::Json::MakeObject();
        record.Set("index", index);
        record.Set("win", wins);
        record.Set("loss", losses);
        auth->user.AddTournamentUser(JsonNode(record));
    }
    // Needs a record made by Enter for that index, because the result of the lookup is used
    // without a check.
    void SetWins(int32_t index, int32_t wins) { auth->user.GetTournamentUser(index)->winCount = wins; }

    // Declared before the scene, so the capture is set up first and is destroyed only after the
    // scene and its objects.
    test::LogCapture log;
    engine::Scene scene;
    Authorization* auth = nullptr;
};

// Four prizes for at most three wins, because zero wins has a step as well. The counts rise from
// step to step, which makes the differences in the next-prize test easy to follow.
const char* kLadder = R"([{"index": 1, "maxWin": 3, "maxLose": 2, "enter": {"value": 100},
    "prize": [{"Coin": [100]}, {"Coin": [250], "Gem": [5]}, {"Coin": [400], "Gem": [10]},
              {"Coin": [900], "Gem": [20], "Card": {"Base": "", "rare": [3], "epic": [1]}}],
    "difficulty": ["easy", "normal", "hard", "hard"]}])";

}  // namespace

TEST(TournamentClassicDataTest, PagesReadTheirFieldsAndFallBackOnMissingOrUnknownValues) {
    test::LogCapture log;
    // The first page names its fields in full, while the other three leave some out or give an odd
    // currency. A bad value must not cost the page its place, so four pages are expected.
    TournamentClassicData data = Read(R"([
        {"index": 7, "arenaLevel": 2, "baseUnitLevel": 4, "maxWin": 2, "maxLose": 1,
         "enter": {"value": 30, "currency": "Crystal"},
         "prize": [{"Coin": [10]}, {"Gem": [2]}, {"Crystal": [3]}], "difficulty": ["hard", "bogus"],
         "decks": [{"index": 1, "allDeck": [{"index": 1, "unit": "archer"}]}, {"index": 2}]},
        {"maxWin": 1, "enter": {"value": 5}, "prize": [{"Coin": [1]}]},
        {"index": 3, "enter": {"value": 5, "currency": "Diamond"}},
        {"index": 4, "enter": {"value": 5, "currency": "Rial"}}])");
    ASSERT_EQ(data.PageSteps.size(), 4u);

    const TournamentClassicPageStep& full = data.PageSteps[0];
    EXPECT_EQ(full.Index, 7);
    EXPECT_EQ(full.UnlockArenaLevel, 2);
    EXPECT_EQ(full.BaseUnitLevel, 4);
    EXPECT_EQ(full.MaxWin, 2);
    EXPECT_EQ(full.MaxLose, 1);
    EXPECT_EQ(full.EnterFeeCount, 30);
    EXPECT_EQ(full.EnterFeeCurrencyType, Currency::Crystal);
    ASSERT_EQ(full.Steps.size(), 3u);
    // The number of steps follows the three prizes, not the two difficulty names. Step 0 takes
    // hard, while the unknown second name and the absent third both become noob.
    EXPECT_EQ(full.Steps[0].Difficulty, Difficulty::hard);
    EXPECT_EQ(full.Steps[1].Difficulty, Difficulty::noob) << "an unknown name";
    EXPECT_EQ(full.Steps[2].Difficulty, Difficulty::noob) << "no name for the step";
    EXPECT_TRUE(full.IsMirror());
    ASSERT_EQ(full.Decks.size(), 2u);
    EXPECT_EQ(full.Decks[0].index, 1);
    EXPECT_FALSE(full.userInTournament) << "no profile, no record";

    const TournamentClassicPageStep& bare = data.PageSteps[1];
    // Places count from 1, so the second page without an index becomes 2.
    EXPECT_EQ(bare.Index, 2) << "numbered by its place";
    EXPECT_EQ(bare.EnterFeeCurrencyType, Currency::Gem) << "no currency";
    EXPECT_FALSE(bare.IsMirror());
    EXPECT_EQ(data.PageSteps[2].EnterFeeCurrencyType, Currency::Gem) << "an unknown currency";
    EXPECT_TRUE(data.PageSteps[2].Steps.empty());
    EXPECT_EQ(data.PageSteps[3].EnterFeeCurrencyType, Currency::Rial) << "a named currency is kept";

    // get searches by Index and not by position: 7 finds the first page and 2 the second. No page
    // carries 1, so the result is null even though there is a first page.
    EXPECT_EQ(data.get(7), &data.PageSteps[0]);
    EXPECT_EQ(data.get(2), &data.PageSteps[1]);
    EXPECT_EQ(data.get(1), nullptr);
    EXPECT_TRUE(Read(R"({"index": 1})").PageSteps.empty()) << "not an array";
}

TEST(TournamentClassicDataTest, TheShippedPagesHaveAStepForEveryWinCountAndFiveCardDecks) {
    test::LogCapture log;
    std::string error;
    std::optional<engine::Json> config = remote_config_test::LoadDefaultConfig(&error);
    // Stops here with the loader's own message, since the optional is dereferenced next.
    ASSERT_TRUE(config.has_value()) << error;
    const engine::Json& pagesJson = (*config)["TournamentClassic"];
    TournamentClassicData data{JsonNode(pagesJson)};
    ASSERT_FALSE(data.PageSteps.empty());
    for (size_t p = 0; p < data.PageSteps.size(); ++p) {
        const TournamentClassicPageStep& page = data.PageSteps[p];
        // Indexes must run 1, 2, 3 and so on in the order of the list.
        EXPECT_EQ(page.Index, static_cast<int32_t>(p) + 1);
        EXPECT_GT(page.MaxWin, 0);
        EXPECT_GT(page.MaxLose, 0);
        EXPECT_GT(page.EnterFeeCount, 0);
        // A run can end with 0 up to MaxWin wins, which makes MaxWin + 1 steps. A page with MaxWin
        // 3 needs four.
        ASSERT_EQ(page.Steps.size(), static_cast<size_t>(page.MaxWin) + 1) << "page " << page.Index;
        for (const TournamentClassicStep& step : page.Steps)
            EXPECT_FALSE(TournamentClassicPageStep::PrizesOf(step).empty()) << "page " << page.Index;
        EXPECT_GT(TournamentClassicCTRL::GetTopCoin(page.Steps), 0);
        for (const Deck& deck : page.Decks) EXPECT_EQ(deck.GetUnitCollection().size(), 5u) << "page " << page.Index;
    }
    // Unusable values fall back quietly in the fields, so the log is checked too for errors met
    // while reading.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

TEST_F(TournamentPrizeTest, TheCurrentPrizeIsTheStepOfTheWinsReachedAndNoneWithoutARecord) {
    TournamentClassicData data = Read(kLadder);
    const TournamentClassicPageStep& page = data.PageSteps[0];
    // The page exists but the player has no record for it yet. Prizes are then empty, while the
    // difficulty is still that of the first step.
    EXPECT_TRUE(page.GetCurrentPrize().empty()) << "not subscribed";
    EXPECT_TRUE(page.GetNextPrize().empty());
    EXPECT_EQ(page.GetCurrentDifficulty(), Difficulty::easy) << "the first match of a run";

    // Entered after the page was read, which shows that the page does not keep an early answer.
    Enter(1, 0, 0);
    struct Case {
        int32_t wins;
        std::vector<Line> current;
        Difficulty difficulty;
    };
    // The win count picks the step directly, and counts beyond the ladder stay on its last step: 9
    // wins give the same prize as 3. Each card rarity becomes a line of its own, with the rarity
    // as its data.
    const Case cases[] = {
        {0, {{PrizeType::coin, 100, ""}}, Difficulty::easy},
        {2, {{PrizeType::coin, 400, ""}, {PrizeType::gem, 10, ""}}, Difficulty::hard},
        {3,
         {{PrizeType::coin, 900, ""},
          {PrizeType::gem, 20, ""},
          {PrizeType::card, 3, "rare"},
          {PrizeType::card, 1, "epic"}},
         Difficulty::hard},
        {9,
         {{PrizeType::coin, 900, ""},
          {PrizeType::gem, 20, ""},
          {PrizeType::card, 3, "rare"},
          {PrizeType::card, 1, "epic"}},
         Difficulty::hard},
    };
    for (const Case& c : cases) {
        SetWins(1, c.wins);
        EXPECT_EQ(LinesOf(page.GetCurrentPrize()), c.current) << c.wins << " wins";
        EXPECT_EQ(page.GetCurrentDifficulty(), c.difficulty) << c.wins << " wins";
    }
    // The top prize is that of three wins and does not depend on the player, whose count is 9 at
    // this point.
    EXPECT_EQ(LinesOf(page.GetMaxPrize()), cases[2].current);
    EXPECT_EQ(TournamentClassicCTRL::GetTopCoin(page.Steps), 900);
    // The largest single card line, 3 rare, and not the sum of 4 with the epic one.
    EXPECT_EQ(TournamentClassicCTRL::GetTopCard(page.Steps), 3);
    // A ladder without cards gives 0.
    EXPECT_EQ(TournamentClassicCTRL::GetTopCard(Read(R"([{"prize": [{"Coin": [5]}]}])").PageSteps[0].Steps), 0);
}

TEST_F(TournamentPrizeTest, TheNextPrizeIsWhatOneMoreWinAddsLineByLine) {
    TournamentClassicData data = Read(kLadder);
    const TournamentClassicPageStep& page = data.PageSteps[0];
    Enter(1, 0, 0);
    struct Case {
        int32_t wins;
        std::vector<Line> next;
    };
    // Each count is the next step's minus the current one's. From 2 wins to 3 that is 900 - 400 =
    // 500 coins and 20 - 10 = 10 gems, and both card lines count in full because the lower step
    // has none. At 3 wins there is no higher step, so the last is compared with itself and its
    // lines stay with count 0.
    const Case cases[] = {
        {0, {{PrizeType::coin, 150, ""}, {PrizeType::gem, 5, ""}}},  // the gem line has no partner below
        {1, {{PrizeType::coin, 150, ""}, {PrizeType::gem, 5, ""}}},
        {2,
         {{PrizeType::coin, 500, ""},
          {PrizeType::gem, 10, ""},
          {PrizeType::card, 3, "rare"},
          {PrizeType::card, 1, "epic"}}},
        {3,
         {{PrizeType::coin, 0, ""},
          {PrizeType::gem, 0, ""},
          {PrizeType::card, 0, "rare"},
          {PrizeType::card, 0, "epic"}}},
    };
    for (const Case& c : cases) {
        SetWins(1, c.wins);
        const std::vector<Prize> next = page.GetNextPrize();
        EXPECT_EQ(LinesOf(next), c.next) << c.wins << " wins";
        // Lines of a difference carry Index 0. LinesOf drops the index, so it is checked here.
        for (const Prize& line : next) EXPECT_EQ(line.Index(), 0);
    }

    // By position: a shorter high list gives only its own lines; kinds come from the high list.
    const std::vector<Prize> high = {Prize(3, PrizeType::coin, 100), Prize(4, PrizeType::card, 7, "rare")};
    // The second line is a gem against a card, and the third has no partner in the high list.
    const std::vector<Prize> low = {Prize(0, PrizeType::coin, 30), Prize(1, PrizeType::gem, 2),
                                    Prize(2, PrizeType::gem, 9)};
    // Kinds are not compared, only positions: 100 - 30 = 70 coins, and 7 cards minus 2 gems gives
    // 5 cards. The low list's third line has no effect.
    EXPECT_EQ(LinesOf(TournamentClassicPageStep::SubtractPrize(high, low)),
              (std::vector<Line>{{PrizeType::coin, 70, ""}, {PrizeType::card, 5, "rare"}}));
    EXPECT_TRUE(TournamentClassicPageStep::SubtractPrize({}, low).empty());
}
