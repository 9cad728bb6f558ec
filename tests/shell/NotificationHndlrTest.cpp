// The local notifications in the game scene (MenuScene): the permission and cancel-all at start,
// and what a quit schedules, in order: the seven come-back notices, the new-quest notice at the
// next 03:00 UTC of the server clock (none for the newcomer quests), the notice of a season about
// to start and the custom notice; a start between two quits leaves only the second set.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/Platform.h"
#include "progression/SeasonPassDataCTRL.h"
#include "shell/NotificationHndlr.h"
#include "shell/UnixTimeCtrl.h"

using namespace game;

namespace {

// The two times lie on either side of 03:00. At 01:00 the quest notice is due the same day, 7200
// seconds later; at 10:00 it is due the next day, 61200 seconds later.
constexpr int32_t k0100 = 1714870800;  // 2024-05-05 01:00:00 UTC
constexpr int32_t k1000 = 1714903200;  // 2024-05-05 10:00:00 UTC

// In each row nowSecond matches nowUnix modulo one day but may run past 86400. For 36000 + 86400
// the second of the day is again 36000, and 86400 - 36000 + 10800 gives 61200. At 03:00 sharp the
// wait is a full day rather than 0, so the notice never fires at the moment of quitting.
TEST(NewQuestDelayTest, CountsToTheNextThreeOClockUtcOnTheSecondsOfTheServerDay) {
    const struct {
        int32_t nowUnix;
        int32_t nowSecond;
        int32_t delay;
    } cases[] = {
        {k0100, 3600, 7200},
        {k1000, 36000, 61200},
        {k0100 - 3600, 0, 10800},                // midnight
        {k0100 + 7199, 10799, 1},                // 02:59:59
        {k0100 + 7200, 10800, 86400},            // 03:00 sharp: tomorrow's
        {k1000 + 86400, 36000 + 86400, 61200},   // a day after the answer, the clock never restarted
        {k0100 + 2 * 86400, 3600 + 2 * 86400, 7200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotificationHndlr::NewQuestDelay(c.nowUnix, c.nowSecond), c.delay) << c.nowUnix << " " << c.nowSecond;
}

class NotificationHndlrTest : public profile_test::ProfileFixture {
protected:
    // The notification service is installed before Build, since the scene asks for the permission
    // and cancels old notices as it starts. The fixed seed makes the drawn quest texts the same on
    // every run.
    void SetUp() override {
        ProfileFixture::SetUp();
        notices = std::make_shared<engine::DesktopLocalNotifications>();
        engine::Platform::SetNotifications(notices);
        engine::Random::InitState(7);
        Build();
    }
    // Stands for one start of the game; the pumped frame lets the components start. Tests call it
    // again for a later start. The notices object is kept across builds, as a device keeps its
    // schedule, but the clock and the season have to be set again for the new scene.
    void Build() {
        BuildScene(profile_test::kSmallUnitTable);
        Pump(1);
    }
    // The season pass with a season from `start` to `start` + 10 days.
    void Season(int32_t start) {
        // The season belongs to the current scene, so this has to come after Build, and a rebuild
        // drops it.
        auto* pass = scene->CreateObject("SeasonPassDataCTRL")->AddComponent<SeasonPassDataCTRL>();
        engine::Json js = test::Parse(R"({"startTimeUnix": )" + std::to_string(start) + R"(, "endTimeUnix": )" +
                                      std::to_string(start + 864000) + "}");
        pass->SetMeta(JsonNode(js));
    }
    // Both values are written together and must agree: nowSecond is the second of the UTC day of
    // nowUnix, plus 86400 for each day the clock has kept running.
    void Clock(int32_t nowUnix, int32_t nowSecond) {
        clock->Now_unix = nowUnix;
        clock->Now_second = nowSecond;
    }
    void Quit() { scene->SendApplicationQuit(); }
    const std::vector<engine::LocalNotification>& All() const { return notices->scheduled(); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& n : All()) texts.push_back(n.text);
        return texts;
    }

    std::shared_ptr<engine::DesktopLocalNotifications> notices;
};

TEST_F(NotificationHndlrTest, StartAsksForThePermissionAndCancelsWhatIsScheduled) {
    // SetUp has built the scene once, so one request and one cancel are the work of a single
    // start.
    EXPECT_EQ(notices->permissionRequests(), 1);
    EXPECT_TRUE(notices->HasPermission());
    EXPECT_EQ(notices->cancelAllCount(), 1);
    EXPECT_TRUE(All().empty());
}

TEST_F(NotificationHndlrTest, AQuitSchedulesTheComeBackSeriesTheQuestNoticeAndTheCustomNotice) {
    Clock(k1000, 36000);
    Quit();
    ASSERT_EQ(All().size(), 9u) << "seven come-back notices, the quest notice, no season, the custom notice";
    // The gaps widen towards the end, so the delay cannot be worked out from the index alone. The
    // last one is 20 * 86400 = 1728000 seconds.
    const double days[] = {1, 2, 3, 5, 7, 14, 20};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const engine::LocalNotification& n = All()[i];
        EXPECT_EQ(n.delaySeconds, days[i] * 86400);
        EXPECT_EQ(n.text, NotificationHndlr::kComeBack[i].message);
        EXPECT_EQ(n.title, "ورنتاک");
        EXPECT_EQ(n.smallIcon, NotificationHndlr::kSmallIcon);
        EXPECT_EQ(n.smallIconColor, (std::array<float, 4>{0, 0.6f, 1, 1}));
    }
    // The loop compares the texts with the handler's own table, which would pass whatever that
    // table said. These two literals pin its first and last entries.
    EXPECT_EQ(All()[0].text, "لطفا من و به تیمت اظافه کن");
    EXPECT_EQ(All()[6].text, "روحیه رو به ارتشت برگردون و الهام بخش جهان شو");

    const engine::LocalNotification& quest = All()[7];
    EXPECT_EQ(quest.delaySeconds, 61200);
    EXPECT_EQ(quest.title, "ورنتاک");
    // The text is drawn at random from two, so either is accepted here; the next test checks that
    // both occur.
    EXPECT_TRUE(quest.text == NotificationHndlr::kQuestMessages[0] || quest.text == NotificationHndlr::kQuestMessages[1]);

    const engine::LocalNotification& custom = All()[8];
    EXPECT_EQ(custom.delaySeconds, 3);
    EXPECT_EQ(custom.title, "is Title");
    EXPECT_EQ(custom.text, "is Message");
    EXPECT_EQ(custom.ticker, "Ticker");
    EXPECT_EQ(custom.largeIcon, "app_icon");
    EXPECT_EQ(custom.smallIconColor, (std::array<float, 4>{0, 0.6f, 1, 1}));
}

TEST_F(NotificationHndlrTest, TheQuestNoticeFollowsTheServerClockAndSkipsTheNewcomerQuests) {
    const struct {
        int32_t nowUnix;
        int32_t nowSecond;
        double delay;
    } cases[] = {{k0100, 3600, 7200}, {k1000, 36000, 61200}, {k1000 + 86400, 36000 + 86400, 61200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nowSecond);
        // Emptying the list first makes index 7 the quest notice of this quit and not one left
        // from the case before.
        notices->CancelAll();
        Clock(c.nowUnix, c.nowSecond);
        Quit();
        ASSERT_EQ(All().size(), 9u);
        EXPECT_EQ(All()[7].delaySeconds, c.delay);
    }
    // Both texts are drawn.
    std::vector<std::string> seen;
    // One quit draws one text, so it takes many quits to see both. With a fair draw, 40 quits
    // would miss one of them about twice in 2^40 runs, and the fixed seed keeps the outcome
    // stable.
    for (int i = 0; i < 40; ++i) {
        notices->CancelAll();
        Quit();
        seen.push_back(All()[7].text);
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), NotificationHndlr::kQuestMessages[0]), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), NotificationHndlr::kQuestMessages[1]), seen.end());

    // With this preference set the quest notice is left out, and the custom notice moves up from
    // index 8 to index 7.
    engine::PlayerPrefs::SetString("FirstQuest", "true");
    notices->CancelAll();
    Quit();
    ASSERT_EQ(All().size(), 8u) << "no quest notice for the newcomer quests";
    EXPECT_EQ(All()[7].title, "is Title");
}

TEST_F(NotificationHndlrTest, ASeasonThatHasNotStartedGetsANoticeAtItsStart) {
    Clock(k1000, 36000);
    // The delay is the season's start minus the server time, here 5000 seconds. The notice goes
    // between the quest notice and the custom one, which moves to index 9.
    Season(k1000 + 5000);
    Quit();
    ASSERT_EQ(All().size(), 10u);
    EXPECT_EQ(All()[8].delaySeconds, 5000);
    EXPECT_EQ(All()[8].text, "فصل جدید با کلی جایزه در انتظارته همین الان وارد بازی شو");
    EXPECT_EQ(All()[8].title, "ورنتاک");
    EXPECT_EQ(All()[9].title, "is Title");

    // The start time must lie strictly ahead: a season starting at this very second would have a
    // delay of 0 and gets no notice.
    for (int32_t start : {k1000, k1000 - 3600}) {  // started now, or an hour ago
        Build();
        Clock(k1000, 36000);
        Season(start);
        Quit();
        EXPECT_EQ(All().size(), 9u) << start;
    }
}

TEST_F(NotificationHndlrTest, AStartBetweenTwoQuitsLeavesOnlyTheSecondSet) {
    Clock(k1000, 36000);
    Quit();
    ASSERT_EQ(All().size(), 9u);
    // The start clears the first set before anything new is scheduled. If it did not, the second
    // quit would bring the list to 18 notices, with the old delay of 61200 still at index 7.
    Build();  // the next start
    EXPECT_TRUE(All().empty());
    Clock(k0100, 3600);
    Quit();
    ASSERT_EQ(All().size(), 9u);
    EXPECT_EQ(All()[7].delaySeconds, 7200);
}

}  // namespace
