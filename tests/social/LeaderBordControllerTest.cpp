// The leaderboard page: score texts, medals and crowns, the four tabs with their own rows and
// countdowns, answers of a tab left behind, and a row's tap into the player's profile.
#include <cstdlib>
#include <ctime>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "backend/RemoteConfig.h"
#include "progression/RemoteLeague.h"
#include "social/ItemAchievement.h"
#include "shell/ClockController.h"
#include "shell/UnixTimeCtrl.h"
#include "social/LeaderBordController.h"
#include "social/LeaderboardFixture.h"
#include "social/NodeLeaderBord.h"
#include "social/ProfileController.h"

namespace leaderboard_test {
namespace {

using game::Achievement;
using game::LeaderBordController;
using game::NodeLeaderBord;

constexpr int kNoon = 1714910400;  // 2024-05-05 12:00:00 UTC, the fixture's clock

// Gives an empty string for a missing image or an image without a sprite, so a comparison fails
// with a readable text instead of a crash.
std::string Sprite(const engine::Ref<engine::ui::Image>& image) {
    return image && image->sprite() ? image->sprite()->name : "";
}

class LeaderBordControllerTest : public LeaderboardFixture {
protected:
    // Calls Init without a tab, which leaves the choice to the page, then steps the frames in
    // which the answers arrive and the rows are filled.
    void Open() {
        page->Init();
        Frames();
    }
};

// Scores below 1000, negative ones included, are printed as they are. From 1000 on the score is
// divided by 1000 in single precision and then rounded: 1999 becomes 1.999 and shows as 2.00.
// Larger values get thousands separators and no bigger unit, so 999999 gives 1,000.00 with the
// same "k".
TEST(NodeLeaderBordText, ScoresFromAThousandShowThousandsWithTwoDecimals) {
    const std::string p = "P";
    struct Case {
        int score;
        const char* text;
    } cases[] = {
        {0, "P 0"},
        {999, "P 999"},
        {-5, "P -5"},
        {1000, "P 1.00<size=60%>k"},
        {1999, "P 2.00<size=60%>k"},
        {12345, "P 12.35<size=60%>k"},
        {1125, "P 1.13<size=60%>k"},  // 1.125 is exact in binary: the half goes up
        {1005, "P 1.00<size=60%>k"},  // 1.005 in single precision lies just below the half
        {999999, "P 1,000.00<size=60%>k"},
        {1234567, "P 1,234.57<size=60%>k"},
        {2147483647, "P 2,147,483.75<size=60%>k"},  // the single-precision value of the quotient
    };
    for (const Case& c : cases) EXPECT_EQ(NodeLeaderBord::ScoreText(p, c.score), c.text) << c.score;
}

// Both ends of each band are tried, since an error would show there first. Rank 0 shares the crown
// of rank 1, so a player without a league rank must be marked with -1, the value GetRankLeague
// gives for one who is not listed.
TEST(NodeLeaderBordText, LeagueRanksGiveTheirCrowns) {
    struct Case {
        int rank;
        Achievement crown;
    } cases[] = {{1, Achievement::TopLeague1St},      {2, Achievement::TopLeague2St},
                 {3, Achievement::TopLeague3St},      {4, Achievement::TopLeague4To20St},
                 {20, Achievement::TopLeague4To20St}, {21, Achievement::TopLeague21To50St},
                 {50, Achievement::TopLeague21To50St}, {51, Achievement::None},
                 {-1, Achievement::None},             {0, Achievement::TopLeague1St}};
    for (const Case& c : cases) EXPECT_EQ(NodeLeaderBord::GetAchievement(c.rank), c.crown) << c.rank;
}

TEST_F(LeaderBordControllerTest, TopRanksShowMedalsInsteadOfNumbersAndLeagueRowsTheirCrowns) {
    // With this flag set, the page opens on the league tab by default, so the league board below
    // is the one shown.
    user().Arena.IsEndLeagueSteps = true;
    SetBoard("KZD_LegendTotal", Players(52));
    Open();
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 50u) << "a board of 52 shows its top 50";
    // "at" is the zero-based row, one less than the rank: row 49 holds rank 50, the last one shown
    // and the last one with a crown. The first three rows have an empty rank text because the
    // medal stands for the number.
    const struct {
        size_t at;
        const char* rankText;
        const char* medal;
        bool crown;
    } cases[] = {{0, "", "gold", true},   {1, "", "silver", true},  {2, "", "copper", true},
                 {3, "4", "Evryone", true}, {49, "50", "Evryone", true}};
    for (const auto& c : cases) {
        NodeLeaderBord* row = rows[c.at];
        EXPECT_EQ(row->txtRank->text(), c.rankText) << c.at;
        EXPECT_EQ(Sprite(row->BackgroundRank), c.medal) << c.at;
        EXPECT_EQ(Sprite(row->Background), "Background");
        EXPECT_EQ(row->Taj->gameObject()->activeSelf(), c.crown) << c.at;
        EXPECT_EQ(row->tmpAchievement, NodeLeaderBord::GetAchievement(static_cast<int>(c.at) + 1));
    }
    EXPECT_NE(rows[0]->txtScore->text().find(NodeLeaderBord::KEY_LEAGUEPREFIXSCORE), std::string::npos);
}

TEST_F(LeaderBordControllerTest, TheDefaultTabFollowsTheLeagueAndTheLeagueTabHidesTheOwnRowBeforeIt) {
    SetBoard("KZD_AmatureDay", {{"me", "Me", 40}, {"p2", "Two", 30}});
    Open();
    EXPECT_EQ(page->indexCurent, 0);
    EXPECT_EQ(page->lastIndex, 0);
    // The chosen tab's button is moved to be the first sibling.
    EXPECT_EQ(page->imgButtonCollection[0]->transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(page->myLeaderBord->gameObject()->activeSelf());
    // The own row shows the Persian word for "you" when the player is on the board, in place of
    // the name "Me" from the record.
    EXPECT_EQ(page->myLeaderBord->txtName->text(), "شما");
    EXPECT_EQ(page->myLeaderBord->txtScore->text(), std::string(NodeLeaderBord::KEY_ARENAPREFIXSCORE) + " 40");

    // Asks for the league tab by number while the player has not reached the league: the own row
    // gives way to the login notice.
    page->Init(2);
    Frames();
    EXPECT_FALSE(page->myLeaderBord->gameObject()->activeSelf());
    EXPECT_TRUE(page->txtLoginLeague->activeSelf());

    page->gameObject()->SetActive(false);
    // The same page, closed and opened again with the flag set, now picks tab 2 by itself and
    // shows the own row.
    user().Arena.IsEndLeagueSteps = true;
    Open();
    EXPECT_EQ(page->indexCurent, 2);
    EXPECT_EQ(page->imgButtonCollection[2]->transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(page->myLeaderBord->gameObject()->activeSelf());
    EXPECT_FALSE(page->txtLoginLeague->activeSelf());
}

TEST_F(LeaderBordControllerTest, EachTabFillsItsRowsAndKeepsTheOthersHidden) {
    // The three boards differ in length (8, 3 and 60), so rows left over from another tab would
    // show up in the count. None of them lists "me".
    SetBoard("KZD_AmatureDay", Players(8));
    SetBoard("KZD_SwordLeadrboard", Players(3, 400));
    SetBoard("KZD_KillLeaderBoard", Players(60));
    Open();
    EXPECT_EQ(ShownRows().size(), 8u);
    EXPECT_EQ(page->myLeaderBord->txtName->text(), "Me") << "no row: the profile's name";
    EXPECT_EQ(page->myLeaderBord->txtRank->text(), "");

    page->Init(1);
    Frames();
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    // This tab prints the plain score as a percentage behind a sprite. The first of Players(3,
    // 400) has 399.
    EXPECT_EQ(rows[0]->txtScore->text(), "<size=80%><sprite=4></size> 399%");
    EXPECT_TRUE(page->imgStrongestBorderInfo->activeSelf());
    // Tab 1 has no countdown, so the whole time block is hidden.
    EXPECT_FALSE(page->parentTime->activeSelf());
    EXPECT_EQ(page->myLeaderBord->txtName->text(), "Me") << "the critical-damage tab keeps the record's name";

    page->Init(3);
    Frames();
    rows = ShownRows();
    // The 60 players are cut to the same 50 rows as on the league tab.
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[0]->txtScore->text(), std::string(NodeLeaderBord::KEY_KILLPREFIXSCORE) + " 5.00<size=60%>k");
    EXPECT_TRUE(page->imgKillCountBorderInfo->activeSelf());
    // The previous tab's info must go away when the new one appears.
    EXPECT_FALSE(page->imgStrongestBorderInfo->activeSelf());
}

TEST_F(LeaderBordControllerTest, AnswersOfATabLeftBehindChangeNothing) {
    SetBoard("KZD_AmatureDay", Players(20));
    SetBoard("KZD_KillLeaderBoard", Players(2, 70));
    // Holding the answers keeps the first tab's request open until tab 3 has been chosen, so its
    // rows arrive when they are no longer wanted. With 20 rows against 2, a late fill could not go
    // unnoticed.
    http->Hold(true);
    page->Init();
    page->Init(3);
    Frames();
    http->Hold(false);
    http->Release();
    Frames();
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u) << "only the kill tab's rows";
    EXPECT_EQ(rows[0]->txtScore->text(), std::string(NodeLeaderBord::KEY_KILLPREFIXSCORE) + " 69");
    // The player is not on the kill board, so the own row falls back to a score of 0 but still
    // takes this tab's prefix.
    EXPECT_EQ(page->myLeaderBord->txtScore->text(), std::string(NodeLeaderBord::KEY_KILLPREFIXSCORE) + " 0");
}

TEST_F(LeaderBordControllerTest, RowsOfOtherTabsWearTheCrownOfTheirPlayersLeagueRank) {
    // The league list holds p3 first and p9 second, while the daily board holds p1 to p4. Only p3
    // is on both: third on the daily board, yet wearing the crown of league rank 1.
    SetBoard("KZD_LegendTotal", {{"p3", "Three", 900}, {"p9", "Nine", 800}});
    SetBoard("KZD_AmatureDay", Players(4));
    Open();
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[0]->Taj->gameObject()->activeSelf()) << "p1 is not in the league list";
    EXPECT_TRUE(rows[2]->Taj->gameObject()->activeSelf());
    EXPECT_EQ(rows[2]->tmpAchievement, Achievement::TopLeague1St);
    EXPECT_EQ(page->GetRankLeague(*rows[2]->orvexLeaderBoardRank), 1);
    EXPECT_EQ(page->GetRankLeague(*rows[0]->orvexLeaderBoardRank), -1);
}

TEST_F(LeaderBordControllerTest, NamesWithTagsShowLiterally) {
    SetBoard("KZD_AmatureDay", {{"p1", "<color=red>Boss</color><sprite=1>", 10}});
    Open();
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    // PlainText gives the text left once markup has been read. Tags that still worked as markup
    // would be missing from it, so equality shows that the name was escaped.
    EXPECT_EQ(engine::text::RichText::PlainText(rows[0]->txtName->text()), "<color=red>Boss</color><sprite=1>");
}

TEST_F(LeaderBordControllerTest, TheDailyCountdownEndsAtTheServersUtcMidnightInEveryZone) {
    const char* old = std::getenv("TZ");
    // The value is copied at once, because the pointer from getenv may no longer hold after setenv
    // changes the variable.
    const std::string saved = old ? old : "";
    // The clock stands at noon, so the day ends 12 hours later: 1714910400 + 43200 = 1714953600.
    const int64_t midnight = kNoon + 12 * 3600;
    // POSIX zone strings count westward, so "IRST-3:30" is 3:30 ahead of UTC and "NZST-12" is 12
    // hours ahead. Local midnight therefore falls on both sides of the UTC one.
    for (const char* zone : {"UTC0", "IRST-3:30", "PST8PDT", "NZST-12"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(LeaderBordController::DailyEndUnix(kNoon), midnight) << zone;
        EXPECT_EQ(LeaderBordController::DailyEndUnix(midnight - 1), midnight) << zone;
        // Midnight itself already belongs to the new day, so its end is a full 86400 seconds
        // later.
        EXPECT_EQ(LeaderBordController::DailyEndUnix(midnight), midnight + 86400) << zone;
        // A negative time gives 0 and not a day end before 1970.
        EXPECT_EQ(LeaderBordController::DailyEndUnix(-1), 0) << zone;
        page->Init();
        Frames();
        engine::GameObject* other = scene->CreateObject("Reference");
        auto* reference = other->AddComponent<game::ClockController>();
        // This clock is given the expected end directly and does not start by itself. Comparing
        // the two texts checks the page's target without spelling out the time format here.
        reference->AutoStart = false;
        reference->txtTime = other->AddComponent<engine::ui::Label>();
        reference->SetTextTimerDetail(static_cast<int32_t>(midnight));
        EXPECT_EQ(page->clockController->txtTime->text(), reference->txtTime->text()) << zone;
        // Without this, two empty labels would pass as equal.
        EXPECT_FALSE(reference->txtTime->text().empty());
        EXPECT_EQ(page->txtTitleTime->text(), "زمان اتمام");
    }
    // An unset TZ and an empty one mean different things, so a variable that was not there is
    // removed again. The loop uses only EXPECT, so a failed check cannot skip this step and leave
    // a foreign zone for later tests.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(LeaderBordControllerTest, TheLeagueCountdownFollowsTheSeason) {
    user().Arena.IsEndLeagueSteps = true;
    engine::Json config = profile_test::Parse(R"({"UserLevelsXp": [100], "seasion": {"id": 4, "lenDay": 10}})");
    const struct {
        int startFromNow;
        const char* title;
        bool clock;
    } cases[] = {{3600, "زمان شروع لیگ", true}, {-3600, "زمان اتمام لیگ", true}, {-11 * 86400, " تایم لیگ تمام شد", false}};
    for (const auto& c : cases) {
        config["seasion"].Set("startUnix", kNoon + c.startFromNow);
        // The config is passed on without being moved, because the next round changes its start
        // time again.
        remote->SetConfig(config);
        page->Init(2);
        Frames();
        EXPECT_EQ(page->txtTitleTime->text(), c.title);
        EXPECT_EQ(page->parentTime->activeSelf(), c.clock);
    }
}

TEST_F(LeaderBordControllerTest, ATappedRowOpensItsPlayersProfileWithTheLeagueBadge) {
    // Only p2 has a league rank, so the two daily rows cover both forms of the profile: badge
    // without title, and title without badge.
    SetBoard("KZD_LegendTotal", {{"p2", "Two", 900}});
    SetBoard("KZD_AmatureDay", {{"p1", "One", 50}, {"p2", "Two", 40}});
    http->Answer("GetOtherUserProfile", 200, R"({"nam": "Two", "level": 7})");
    Open();
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);

    rows[1]->ShowProfile();
    Frames();
    ASSERT_EQ(http->Requests("GetOtherUserProfile").size(), 1u);
    EXPECT_EQ(http->Requests("GetOtherUserProfile")[0].body["id"].Text(), "p2");
    EXPECT_TRUE(profilePage->gameObject()->activeSelf());
    ASSERT_TRUE(profilePage->achievementCollection);
    EXPECT_TRUE(profilePage->achievementCollection->gameObject()->activeSelf());
    EXPECT_FALSE(profilePage->title->activeSelf());

    rows[0]->ShowProfile();  // p1 holds no league rank
    Frames();
    EXPECT_FALSE(profilePage->achievementCollection->gameObject()->activeSelf());
    EXPECT_TRUE(profilePage->title->activeSelf());

    // Neither of the next two taps may send a request: the row has been told not to open profiles,
    // and the own row has no record to ask for. The count stays at the two requests made for p2
    // and p1.
    rows[0]->ChangeStateCanLookProfile(false);
    rows[0]->ShowProfile();
    page->myLeaderBord->ShowProfile();  // the own row without a record
    Frames();
    EXPECT_EQ(http->Requests("GetOtherUserProfile").size(), 2u);
}

}  // namespace
}  // namespace leaderboard_test
