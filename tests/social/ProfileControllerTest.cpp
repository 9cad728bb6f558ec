// Another player's profile: reading the answer, the counters and win rate, the deck at its levels,
// the seasons, the cups, a name with tags, the action of each caller and the bounded retry.
#include "backend/profile.h"
#include "cards/MenuDeckCTRL.h"
#include "cards/UnitCard.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "progression/ItemSeasionLeague.h"
#include "social/BaseProfile.h"
#include "social/LeaderboardFixture.h"
#include "social/ProfileController.h"

namespace leaderboard_test {
namespace {

using game::BaseProfile;
using game::ProfileController;
using game::UnitName;

// Builds a profile straight from JSON text, without a scene or a request. The parsed document is a
// named local, so it is still alive while the constructor reads it.
BaseProfile Read(const std::string& text) {
    engine::Json doc = profile_test::Parse(text);
    return BaseProfile(game::JsonNode(doc));
}

class ProfileControllerTest : public LeaderboardFixture {
protected:
    // The answer has to be scripted before Init sends the request, and the frames afterwards let
    // it arrive and fill the page. Repeated calls reuse the same page, which lets a test look for
    // values left over from the previous player.
    void Show(const std::string& id, const std::string& answer) {
        http->Answer("GetOtherUserProfile", 200, answer);
        profilePage->Init(id);
        Frames();
    }
    std::string Text(const engine::Ref<engine::ui::Label>& label) { return label ? label->text() : "<none>"; }
};

TEST(BaseProfileReading, AbsentKeysGiveDefaultsAndAMissingDeckTheDefaultDeck) {
    const BaseProfile empty = Read("{}");
    EXPECT_EQ(empty.Nam, "");
    EXPECT_EQ(empty.Level, 0);
    EXPECT_EQ(empty.CountKill, 0);
    EXPECT_TRUE(empty.UnitCollection.empty());
    ASSERT_EQ(empty.DeckCollection.size(), 1u);
    EXPECT_EQ(empty.Deck.GetUnitCollection(), game::profile::DefultDeck().GetUnitCollection());
    EXPECT_FALSE(empty.CurrentSeasion || empty.BestSeasion || empty.LastSeasion);

    // Null, an empty object and an empty text all count as no season, so each of the three
    // pointers stays unset.
    const BaseProfile withIndex = Read(R"({"activeDeckIndex": 2, "currentSeasion": null, "bestSeasion": {},
        "lastSeasion": "", "meta": {"play": 9, "win": 4, "DayWinner": 2, "WeekWinner": 1}})");
    EXPECT_EQ(withIndex.DeckCollection[0].index, 2) << "the default deck takes the active index";
    EXPECT_EQ(withIndex.Deck.index, 2);
    EXPECT_FALSE(withIndex.CurrentSeasion || withIndex.BestSeasion || withIndex.LastSeasion);
    EXPECT_EQ(withIndex.MetaData.PlayCount(), 9);
    EXPECT_EQ(withIndex.MetaData.DailyWinnder(), 2);

    // The only deck has index 1 while the active index is 5. The active deck then falls back to a
    // default one with index 0, and neither deck 1 nor the index 5 is used.
    const BaseProfile unknownIndex = Read(R"({"activeDeckIndex": 5, "myDeck": [{"index": 1, "allDeck": [
        {"index": 1, "unit": "Hex"}]}], "lastSeasion": {"seasionId": 3, "step": 4}})");
    EXPECT_EQ(unknownIndex.Deck.index, 0) << "no deck with the active index: a default deck";
    ASSERT_TRUE(unknownIndex.LastSeasion);
    EXPECT_EQ(unknownIndex.LastSeasion->Step, 4);
}

TEST(ProfileWinRate, IsAnExactPercentageCutTowardZero) {
    // 40 of 60 is 66.67 and is cut to 66. Zero plays give 0 even with 5 wins, so nothing is
    // divided by zero. The largest int checks that multiplying by 100 does not overflow, and 29 of
    // 100 guards against floating point, where 0.29 * 100 falls just below 29 and would be cut to
    // 28.
    const struct {
        int wins, plays, rate;
    } cases[] = {{40, 60, 66}, {1, 3, 33}, {2, 3, 66}, {0, 0, 0}, {0, 10, 0}, {5, 0, 0}, {7, 7, 100},
                 {2147483647, 2147483647, 100}, {29, 100, 29}};
    for (const auto& c : cases) EXPECT_EQ(ProfileController::WinRate(c.wins, c.plays), c.rate) << c.wins << "/" << c.plays;
}

TEST_F(ProfileControllerTest, AProfileFillsEveryLabel) {
    Show("p7", R"({"nam": "Rival", "level": 12, "KZD_KillLeaderBoard": 77,
        "meta": {"play": 60, "win": 40, "DayWinner": 3, "WeekWinner": 2},
        "myUnits": [{"unit": "archer", "lvl": 3}, {"unit": "coldMage", "lvl": 2}]})");
    ASSERT_EQ(http->Requests("GetOtherUserProfile").size(), 1u);
    // The request must name the player being viewed, not the signed-in "me" of the fixture.
    EXPECT_EQ(http->Requests("GetOtherUserProfile")[0].body["id"].Text(), "p7");
    EXPECT_TRUE(profilePage->gameObject()->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(Text(profilePage->txtNam), "Rival");
    EXPECT_EQ(Text(profilePage->txtLvl), "سطح 12");
    EXPECT_EQ(Text(profilePage->txtCountKill), "77");
    EXPECT_EQ(Text(profilePage->txtTotalPlayCount), "40");
    EXPECT_EQ(Text(profilePage->txtWinRate), "66%");
    EXPECT_EQ(Text(profilePage->txtDailyWinnder), "3");
    EXPECT_EQ(Text(profilePage->txtWeekWinner), "2");
    // 200 + archer at 3 (0.01 + 0.02 + 0.03) + coldMage at 2 (0.1 + 0.125), as whole percents.
    const int archer = units->GetSword(UnitName::archer, 3, true), cold = units->GetSword(UnitName::coldMage, 2, true);
    EXPECT_GT(archer + cold, 0);
    EXPECT_EQ(Text(profilePage->txtCritDmg), std::to_string(200 + archer + cold) + "%");
    // Two units are owned, the length of "myUnits", out of the eight that the page counts in
    // total.
    EXPECT_EQ(Text(profilePage->txtCountFindUnit), "2/8");
    EXPECT_EQ(Text(profilePage->txtCup), "0") << "not on the cup board";
    EXPECT_TRUE(profilePage->title->activeSelf());
}

TEST_F(ProfileControllerTest, ZeroWinsShowZeroPercentAndClearTheDailyAndWeeklyWins) {
    Show("a", R"({"meta": {"play": 10, "win": 5, "DayWinner": 4, "WeekWinner": 6}})");
    EXPECT_EQ(Text(profilePage->txtDailyWinnder), "4");
    // Shown on the page that still has the 4 and 6 of the previous player. This answer has no
    // daily or weekly wins, so the labels have to be written with 0 and not skipped.
    Show("b", R"({"meta": {"play": 0, "win": 0}})");
    EXPECT_EQ(Text(profilePage->txtWinRate), "0%");
    EXPECT_EQ(Text(profilePage->txtDailyWinnder), "0");
    EXPECT_EQ(Text(profilePage->txtWeekWinner), "0");
    Show("c", R"({"meta": {"play": 0, "win": 3}})");
    EXPECT_EQ(Text(profilePage->txtWinRate), "0%") << "wins without matches";
}

TEST_F(ProfileControllerTest, NoUnitsGiveTheBaseCriticalDamageAndTheDefaultDeckAtBaseLevels) {
    Show("n", R"({"nam": "New"})");
    EXPECT_EQ(Text(profilePage->txtCritDmg), "200%");
    EXPECT_EQ(Text(profilePage->txtCountFindUnit), "0/8");
    // A reference to the page's own cards, so the checks after the second Show see the new levels
    // without fetching the list again.
    const auto& cards = profilePage->menuDeck->_unitCard;
    ASSERT_EQ(cards.size(), 5u);
    const UnitName deck[] = {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::lightningMage,
                             UnitName::poisoner};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cards[static_cast<size_t>(i)]->UnitName, deck[i]);
        EXPECT_EQ(cards[static_cast<size_t>(i)]->CardLvl, 1);
    }

    // Covers owned and unowned units in one deck. The owned coldMage shows its level 3, and the
    // owned engineer's level 1 is also shown as 3. The unowned fireMage and Hex show their base
    // levels, 1 and 6, so a base level depends on the unit.
    Show("o", R"({"myUnits": [{"unit": "coldMage", "lvl": 3}, {"unit": "engineer", "lvl": 1}],
        "myDeck": [{"index": 0, "allDeck": [{"index": 1, "unit": "engineer"}, {"index": 2, "unit": "coldMage"},
          {"index": 3, "unit": "fireMage"}, {"index": 4, "unit": "Hex"}, {"index": 5, "unit": "poisoner"}]}]})");
    EXPECT_EQ(cards[0]->CardLvl, 3) << "engineer's level 1 on the common scale";
    EXPECT_EQ(cards[1]->CardLvl, 3);
    EXPECT_EQ(cards[2]->CardLvl, 1);
    EXPECT_EQ(cards[3]->CardLvl, 6) << "an unowned unit at its base level";
}

TEST_F(ProfileControllerTest, SeasonsShowTheBestAndLastRowsOnlyAfterALastSeasonWithSteps) {
    Show("s", R"({"currentSeasion": {"seasionId": 5, "league": 2, "step": 3, "point": 40, "rank": 9},
        "lastSeasion": {"seasionId": 4, "step": 0}})");
    // A last season with step 0 counts as not played, so no rows are created under the pivot. The
    // current season does not depend on this and still shows rank 9.
    EXPECT_EQ(profilePage->pivotSeason->transform().childCount(), 0);
    EXPECT_FALSE(profilePage->seasionStateBestAndLast->activeSelf());
    EXPECT_EQ(Text(profilePage->CurrentSeasion->txtRankLeague), "#9");

    Show("t", R"({"bestSeasion": {"seasionId": 2, "league": 3, "step": 7, "point": 90, "rank": 1},
        "lastSeasion": {"seasionId": 4, "league": 1, "step": 2, "point": 15, "rank": 30}})");
    EXPECT_TRUE(profilePage->seasionStateBestAndLast->activeSelf());
    // The previous answer left "#9" in this label, so the dash shows that a missing current season
    // resets the row.
    EXPECT_EQ(Text(profilePage->CurrentSeasion->txtRankLeague), "-") << "no current season";
    ASSERT_TRUE(profilePage->LastSeasion && profilePage->BestSeasion);
    EXPECT_EQ(Text(profilePage->LastSeasion->txtSeasionId), "فصل 4");
    EXPECT_EQ(Text(profilePage->BestSeasion->txtRankLeague), "#1");

    Show("u", R"({"lastSeasion": {"seasionId": 4, "league": 1, "step": 2}})");
    Frames();
    // This answer has a last season but no best one, and there are still two rows. If the earlier
    // rows had stayed, the count would be 4.
    EXPECT_EQ(profilePage->pivotSeason->transform().childCount(), 2) << "the rows are made again, not added";
}

TEST_F(ProfileControllerTest, CupsComeFromThePlayersOwnRowOfTheTotalBoard) {
    // The board is filled before the profile is opened, because the cup count is asked for
    // separately from the profile answer. That answer is "{}" here, so 3900 can only come from the
    // row of "p2", and taking the top row would show 4100.
    SetBoard("KZD_AmatureTotal", {{"p1", "One", 4100}, {"p2", "Two", 3900}});
    Show("p2", "{}");
    EXPECT_EQ(Text(profilePage->txtCup), "3900");
}

TEST_F(ProfileControllerTest, ANameWithTagsShowsLiterally) {
    Show("x", R"({"nam": "<size=300%>Big<sprite=2>"})");
    // Compares the text left after the tags are parsed, which is what a player reads. An unescaped
    // name would lose its size and sprite tags here.
    EXPECT_EQ(engine::text::RichText::PlainText(Text(profilePage->txtNam)), "<size=300%>Big<sprite=2>");
}

TEST_F(ProfileControllerTest, EachCallersActionRunsOnceForItsOwnRequest) {
    int first = 0, second = 0;
    // A call with false adds 100, so the expected count of 1 proves both that the action ran once
    // and that it was told true.
    profilePage->action = [&](bool shown) { first += shown ? 1 : 100; };
    Show("a", "{}");
    EXPECT_EQ(first, 1);
    Show("b", "{}");  // a caller that sets no action of its own
    // The action is used up by its own request. If it stayed set, opening "b" would call it again
    // and the count would be 2.
    EXPECT_EQ(first, 1);
    profilePage->action = [&](bool) { ++second; };
    Show("c", "{}");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ProfileControllerTest, AFailingServerIsAskedABoundedNumberOfTimesThenThePageGivesUp) {
    http->Answer("GetOtherUserProfile", 500, "down");
    profilePage->Init("p1");
    // 600 steps of 1/30 s give the retries ample time to run out. The request count must equal
    // `kAttempts` exactly, so both giving up early and asking on without end would fail.
    for (int i = 0; i < 600; ++i) scene->Step(1.0f / 30.0f);  // 20 s of frames
    EXPECT_EQ(http->Requests("GetOtherUserProfile").size(), static_cast<size_t>(ProfileController::kAttempts));
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(profilePage->gameObject()->activeSelf());
    EXPECT_TRUE(msgPanel->activeSelf()) << "the network message";

    // Uses the same page after it gave up. The count of attempts must start afresh with each Init,
    // or this request would be refused because of the earlier failures.
    http->Answer("GetOtherUserProfile", 200, R"({"nam": "Back"})");
    profilePage->Init("p1");
    Frames();
    EXPECT_EQ(Text(profilePage->txtNam), "Back") << "a later request starts again";
}

}  // namespace
}  // namespace leaderboard_test
