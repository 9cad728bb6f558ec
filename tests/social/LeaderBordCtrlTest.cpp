// The older leaderboard page: the local board of bots (placement, its end, the slide of the
// player's row), the countdown ends on the server's UTC calendar, and answers of a tab left behind.
#include <cstdlib>
#include <string>
#include <vector>

#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/Canvas.h"
#include "shell/DebugCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UnixTimeCtrl.h"
#include "social/LeaderBordCtrl.h"
#include "social/LeaderBordCtrlScreens.h"
#include "social/LeaderboardFixture.h"
#include "social/NodeLeaderBord.h"

namespace leaderboard_test {
namespace {

using engine::PlayerPrefs;
using game::LeaderBordCtrl;
using game::NodeLeaderBord;

constexpr int kNoon = 1714910400;  // Sunday 2024-05-05 12:00:00 UTC

class LeaderBordCtrlTest : public LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        game::LeaderBordCtrlScreens::Register();
        engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasBoard");
        auto made = engine::ui::ScreenRegistry::Build(game::LeaderBordCtrlScreens::kPage, canvas->rectTransform());
        board = made.Get<LeaderBordCtrl>();
        ASSERT_NE(board, nullptr);
        board->gameObject()->SetActive(false);
        board->SpeedAnim = 0.1f;
        SetNow(kNoon);
    }
    // The board on since `since`, last shown with `shown` cups; the top bar holds `cups`.
    void BoardOn(int since, int shown, int cups) {
        PlayerPrefs::SetString(LeaderBordCtrl::KEY_LBFAKE, "true");
        PlayerPrefs::SetInt(LeaderBordCtrl::KEY_LBFAKE_TameStart, since);
        PlayerPrefs::SetString(LeaderBordCtrl::KEY_LBFAKE_TakePrize, "false");
        PlayerPrefs::SetInt(LeaderBordCtrl::KEY_LBFAKE_EndTimeShowScore, shown);
        top->cup = cups;
    }
    NodeLeaderBord* Row(int i) const { return board->lsLeaderBord[static_cast<size_t>(i)].get(); }
    std::vector<std::string> Names(int count = 10) const {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(Row(i)->txtName->text());
        return names;
    }
    float Y(int i) const { return Row(i)->transform().localPosition().y; }
    // Steps frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 1.0f / 100) {
        for (float t = 0; t < seconds; t += dt) scene->Step(dt);
    }

    LeaderBordCtrl* board = nullptr;
};

TEST_F(LeaderBordCtrlTest, ThePlayerStandsAboveEveryBotWithAsManyCups) {
    struct Case {
        int score, rank;
    } cases[] = {{0, 10}, {15, 10}, {16, 9}, {20, 8}, {86, 4}, {87, 4}, {110, 1}, {5000, 1}, {-3, 10}};
    for (const Case& c : cases) {
        BoardOn(kNoon, c.score, c.score);
        EXPECT_EQ(board->GetPosInLBFack(), c.rank) << c.score;
        EXPECT_EQ(LeaderBordCtrl::PlaceFor(c.score) + 1, c.rank) << c.score;
        NodeLeaderBord* mine = Row(c.rank - 1);
        ASSERT_TRUE(mine->orvexLeaderBoardRank) << c.score;
        EXPECT_EQ(mine->orvexLeaderBoardRank->userid, "me");
        EXPECT_EQ(mine->score, c.score);
        EXPECT_EQ(board->myLeaderBord->txtName->text(), "شما");
        EXPECT_EQ(board->myLeaderBord->rank, c.rank);
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(Row(i)->gameObject()->activeSelf()) << c.score << " row " << i;
            if (i != c.rank - 1) EXPECT_FALSE(Row(i)->orvexLeaderBoardRank) << "a bot's row opens no profile";
        }
    }
    BoardOn(kNoon, 0, 0);
    EXPECT_EQ(Names()[8], "LuMo");
    EXPECT_EQ(Names()[9], "Me");
    EXPECT_EQ(Row(5)->txtName->text(), "سردار ویلکو");
    // Off: no layout at all.
    PlayerPrefs::DeleteKey(LeaderBordCtrl::KEY_LBFAKE);
    EXPECT_EQ(board->GetPosInLBFack(), 0);
}

TEST_F(LeaderBordCtrlTest, TheBoardEndsAfterItsHoursOnTheServerClockUnlessThePlayerIsInTheTopThree) {
    const int since = kNoon - 2 * 3600;
    BoardOn(since + 1, 86, 86);  // one second short of its two hours
    EXPECT_FALSE(board->IsEndLBFake());
    board->GetPosInLBFack();
    board->TakePrizeLBFake();
    EXPECT_TRUE(LeaderBordCtrl::IsFake());

    PlayerPrefs::SetInt(LeaderBordCtrl::KEY_LBFAKE_Score, 86);
    BoardOn(since, 86, 86);  // fourth at the end: removed, the last shown cups kept
    EXPECT_TRUE(board->IsEndLBFake());
    board->GetPosInLBFack();
    board->TakePrizeLBFake();
    for (const char* key : {LeaderBordCtrl::KEY_LBFAKE, LeaderBordCtrl::KEY_LBFAKE_TameStart,
                            LeaderBordCtrl::KEY_LBFAKE_TakePrize, LeaderBordCtrl::KEY_LBFAKE_Score})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(LeaderBordCtrl::KEY_LBFAKE_EndTimeShowScore), 86);

    BoardOn(since, 95, 95);  // third at the end: stays on
    board->GetPosInLBFack();
    board->TakePrizeLBFake();
    EXPECT_TRUE(LeaderBordCtrl::IsFake());
}

TEST_F(LeaderBordCtrlTest, FrozenScoreIsStoredOnceAndWinsOverTheBar) {
    BoardOn(kNoon, 0, 40);
    EXPECT_TRUE(LeaderBordCtrl::CanAddScore());
    LeaderBordCtrl::SavePrizeFackeLB(true, 70);
    EXPECT_FALSE(PlayerPrefs::HasKey(LeaderBordCtrl::KEY_LBFAKE_Score));
    LeaderBordCtrl::SavePrizeFackeLB(false, 70);
    LeaderBordCtrl::SavePrizeFackeLB(false, 99);
    EXPECT_EQ(PlayerPrefs::GetInt(LeaderBordCtrl::KEY_LBFAKE_Score), 70);
    EXPECT_FALSE(LeaderBordCtrl::CanAddScore());
    board->Init();
    Run(2);
    EXPECT_EQ(PlayerPrefs::GetInt(LeaderBordCtrl::KEY_LBFAKE_EndTimeShowScore), 70);
    EXPECT_EQ(Row(4)->orvexLeaderBoardRank->userid, "me");  // above QuillorZen's 70
}

// The slide on a manual clock: the passed rows each take one step, the player's row the whole way,
// and the board is then laid out again with the new cups.
TEST_F(LeaderBordCtrlTest, PlayersRowSlidesToThePlaceOfTheNewCups) {
    struct Case {
        int from, to, oldPlace, newPlace;
    } cases[] = {{20, 95, 7, 2}, {60, 10, 5, 9}, {60, 45, 5, 6}};
    for (const Case& c : cases) {
        BoardOn(kNoon, c.from, c.to);
        board->gameObject()->SetActive(false);
        board->Init();
        ASSERT_TRUE(board->IsRunAnim) << c.from;
        std::vector<float> start;
        for (int i = 0; i < 10; ++i) start.push_back(Y(i));
        EXPECT_EQ(Row(c.oldPlace)->orvexLeaderBoardRank->userid, "me");
        board->ChangePosLBFake();  // one slide at a time
        const int n = std::abs(c.newPlace - c.oldPlace);
        const bool up = c.newPlace < c.oldPlace;
        Run(board->SpeedAnim * static_cast<float>(n) + 0.005f);
        ASSERT_TRUE(board->IsRunAnim) << c.from << ": the player's row is still on its way";
        const float step = LeaderBordCtrl::kRowStep;
        for (int k = 0; k < n; ++k) {
            const int i = up ? c.oldPlace - 1 - k : c.oldPlace + 1 + k;
            EXPECT_NEAR(Y(i), start[static_cast<size_t>(i)] + (up ? -step : step), 0.01f) << c.from << " row " << i;
        }
        // The player's row is two frames short of its end (it set out at the end of the first frame).
        const float distance = step * static_cast<float>(n), twoFrames = distance * 0.02f / (0.1f * n + 0.01f);
        EXPECT_NEAR(Y(c.oldPlace), start[static_cast<size_t>(c.oldPlace)] + (up ? distance : -distance), twoFrames);
        EXPECT_EQ(Row(c.oldPlace)->txtRank->text(), std::to_string(c.newPlace + 1));
        Run(0.1f);
        EXPECT_FALSE(board->IsRunAnim) << c.from;
        EXPECT_EQ(PlayerPrefs::GetInt(LeaderBordCtrl::KEY_LBFAKE_EndTimeShowScore), c.to);
        EXPECT_EQ(Row(c.newPlace)->orvexLeaderBoardRank->userid, "me") << c.from;
        EXPECT_EQ(Row(c.newPlace)->txtScore->text(), "<size=80%><sprite=3> <size=100%>" + std::to_string(c.to));
        EXPECT_EQ(board->myLeaderBord->rank, c.newPlace + 1);
        Run(0.05f);
        for (int i = 0; i < 10; ++i) EXPECT_NEAR(Y(i), start[static_cast<size_t>(i)], 0.01f) << "row " << i << " back in the column";
    }
}

TEST_F(LeaderBordCtrlTest, OpeningWithTheShownCupsSlidesNothingAndTodayAsksNoServerRows) {
    BoardOn(kNoon, 51, 51);
    const size_t before = http->All().size();
    board->Init();
    EXPECT_FALSE(board->IsRunAnim);
    EXPECT_EQ(Row(5)->orvexLeaderBoardRank->userid, "me");
    Frames();
    EXPECT_EQ(http->All().size(), before);
}

TEST(LeaderBordCtrlClock, CountdownsEndAtTheServersUtcDayAndSaturdayWhateverTheDeviceZone) {
    struct Case {
        int64_t now, dayEnd, weekEnd;
    } cases[] = {
        {1714910400, 1714953600, 1715385600},  // Sunday 12:00 -> Monday 00:00, Saturday 11 May 00:00
        {1715385599, 1715385600, 1715385600},  // Friday 23:59:59 -> Saturday 00:00 for both
        {1715385600, 1715472000, 1715990400},  // Saturday 00:00 -> Sunday, a full week ahead
        {1715040000, 1715126400, 1715385600},  // Tuesday 00:00
        {0, 86400, 172800},                    // Thursday 1 January 1970 -> Saturday 3 January
    };
    for (const char* zone : {"UTC", "Asia/Tehran", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (const Case& c : cases) {
            EXPECT_EQ(LeaderBordCtrl::DayEndUnix(c.now), c.dayEnd) << zone << " " << c.now;
            EXPECT_EQ(LeaderBordCtrl::WeekEndUnix(c.now), c.weekEnd) << zone << " " << c.now;
        }
    }
    unsetenv("TZ");
    tzset();
}

TEST_F(LeaderBordCtrlTest, TodaysCountdownReloadsTheTabAtTheServersMidnight) {
    SetNow(1714953600 - 3);  // three seconds before the UTC midnight
    SetBoard(LeaderBordCtrl::BoardToday, Players(3));
    board->Init();
    Frames();
    EXPECT_EQ(board->txtTimerClock->text(), game::ExtensionMethods::ShortTimeClock(3));
    const size_t before = http->All().size();
    Run(3.5f, 0.05f);
    EXPECT_GT(http->All().size(), before) << "the tab loads again";
    Frames();
    const int left = static_cast<int>(LeaderBordCtrl::DayEndUnix(clock->Now_unix) - clock->Now_unix);
    EXPECT_GT(left, 86000);
    EXPECT_EQ(board->txtTimerClock->text(), game::ExtensionMethods::ShortTimeClock(left + 1));
}

TEST_F(LeaderBordCtrlTest, TabsFillTheirRowsAndDropAnswersOfATabLeftBehind) {
    SetBoard(LeaderBordCtrl::BoardToday, Players(5));
    SetBoard(LeaderBordCtrl::BoardWeekly, Players(2, 900));
    board->Init();
    board->ChangeTab(3);  // today's answers arrive after the weekly tab was chosen
    Frames();
    int shown = 0;
    for (const auto& row : board->lsLeaderBord) shown += row->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Row(0)->score, 899);
    EXPECT_FALSE(board->BtnYesterday->activeSelf());
    EXPECT_TRUE(board->BtnWeekli->activeSelf());

    // Total with the player far down: 20 top rows, the gap, then the rows around the player.
    std::vector<leaderboard_test::Row> total = Players(150);
    total[119].userid = "me";
    SetBoard(LeaderBordCtrl::BoardTotal, total);
    board->ChangeTab(2);
    Frames();
    board->ChangeTab(2);  // the own row's rank is known now
    Frames();
    EXPECT_EQ(board->myRank, 120);
    EXPECT_TRUE(board->None->activeSelf());
    EXPECT_FALSE(board->objTimer->activeSelf());
    for (int i = 0; i < 45; ++i) EXPECT_TRUE(Row(i)->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(Row(45)->gameObject()->activeSelf());
    EXPECT_EQ(Row(19)->orvexLeaderBoardRank->rank, 20);
    EXPECT_EQ(board->myLeaderBord->txtName->text(), "شما");

    // Back on today: only today's rows stand, none of the total board's.
    board->ChangeTab(1);
    Frames();
    shown = 0;
    for (const auto& row : board->lsLeaderBord) shown += row->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    EXPECT_FALSE(board->None->activeSelf());
}

TEST_F(LeaderBordCtrlTest, DebugPageStartsTheBoardAndOpensThePageOnlyInDebugMode) {
    auto* debug = scene->CreateObject("Debug")->AddComponent<game::DebugCTRL>();
    debug->ActiveLBFake();
    EXPECT_FALSE(LeaderBordCtrl::IsFake());
    debug->isDebugMode = true;
    debug->ActiveLBFake();
    EXPECT_TRUE(LeaderBordCtrl::IsFake());
    EXPECT_EQ(PlayerPrefs::GetInt(LeaderBordCtrl::KEY_LBFAKE_TameStart), kNoon);
}

}  // namespace
}  // namespace leaderboard_test
