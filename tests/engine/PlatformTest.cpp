// Platform services: stand-ins until a service is installed, the analytics JSON-lines file,
// dimensions, notifications, pause listeners, attribution and reachability.
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/TempDir.h"
#include "engine/Json.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/DesktopNetworkReachability.h"
#include "engine/platform/DesktopStoreIntents.h"

using namespace engine;

namespace {

class PlatformTest : public testing::Test {
protected:
    std::vector<Json> AnalyticsFileLines() const {
        std::vector<Json> lines;
        std::istringstream in(dir.Read("analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto j = Json::Parse(line);
            // A line that cannot be parsed fails the test but does not end the reading. It is left
            // out of the result, so the count of lines is short as well.
            EXPECT_TRUE(j) << line;
            if (j) lines.push_back(*j);
        }
        return lines;
    }

    // Belongs to one test and is new for each, so the analytics file starts without lines from
    // another test.
    test::TempDir dir;
};

}  // namespace

TEST_F(PlatformTest, AnswersOneStandInUntilAnotherIsInstalled) {
    const auto first = Platform::StoreIntents();
    EXPECT_NE(dynamic_cast<DesktopStoreIntents*>(first.get()), nullptr);
    EXPECT_EQ(Platform::StoreIntents(), first);

    auto mine = std::make_shared<DesktopStoreIntents>();
    Platform::SetStoreIntents(mine);
    // Goes through the registry on purpose: the call must land in the object installed above.
    Platform::StoreIntents()->OpenStorePage("myket://comment?id=com.example.game", "ir.mservices.market");
    ASSERT_EQ(mine->opened().size(), 1u);
    EXPECT_EQ(mine->opened()[0].url, "myket://comment?id=com.example.game");
    EXPECT_EQ(mine->opened()[0].package, "ir.mservices.market");

    Platform::SetStoreIntents(nullptr);
    EXPECT_NE(Platform::StoreIntents(), mine);
    EXPECT_NE(Platform::StoreIntents(), first);
}

TEST_F(PlatformTest, EveryServiceHasADefault) {
    EXPECT_TRUE(Platform::Vibrator()->HasVibrator());
    EXPECT_TRUE(Platform::Vibrator()->Vibrate(50, 150));
    Platform::ShareSheet()->Share("subject", "text");
    EXPECT_EQ(Platform::Reachability()->Current(), NetworkReachability::ViaLocalArea);
    Platform::ScreenSleep()->SetNeverSleep(true);
    EXPECT_TRUE(Platform::ScreenSleep()->NeverSleep());
    // Permission is not given until it has been asked for.
    EXPECT_FALSE(Platform::Notifications()->HasPermission());
    EXPECT_TRUE(Platform::GameAnalytics()->Initialize());
    EXPECT_FALSE(Platform::Pause()->IsPaused());
    Platform::Attribution()->Start("abcdefghijklmno");
    Platform::EventLog()->Start("KEY");
}

TEST_F(PlatformTest, AnalyticsOfEveryServiceGoToOneJsonLinesFileInTheDataFolder) {
    // The calls alternate between three services, so the checks below also prove that the lines
    // follow the order of the calls.
    Platform::GameAnalytics()->DesignEvent("Match:Start:3");
    Platform::EventLog()->LogEvent("Match", {{"State", "Request"}, {"Play_Count", "3"}});
    Platform::GameAnalytics()->ErrorEvent(AnalyticsSeverity::Critical, "ABtest:FailToFullList");
    Platform::EventLog()->LogPredefinedEvent(PredefinedEvent::TutorialStarted, {{"tutorialName", "Welcome"}});
    Platform::EventLog()->LogError("Metrix", "User Is Not Login", "UpdateServer");
    Platform::GameAnalytics()->BusinessEvent("IRR", 5000, "coin", "coinPack1", "shop");
    Platform::Attribution()->NewRevenue("coinPack1", 5000, "IRR", "order-1");

    const auto lines = AnalyticsFileLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].Dump(), R"({"service":"gameAnalytics","type":"design","name":"Match:Start:3"})");
    // The parameters come out sorted by key: State was passed first but is written after
    // Play_Count.
    EXPECT_EQ(lines[1].Dump(),
              R"({"service":"eventLog","type":"event","name":"Match","parameters":{"Play_Count":"3","State":"Request"}})");
    EXPECT_EQ(lines[2]["severity"].Text(), "Critical");
    EXPECT_EQ(lines[3]["kind"].Text(), "TutorialStarted");
    EXPECT_EQ(lines[4]["class"].Text(), "UpdateServer");
    // The amount is read back as a number, unlike the event parameters, which are text.
    EXPECT_EQ(lines[5]["amount"].AsInt64(), 5000);
    EXPECT_EQ(lines[6]["service"].Text(), "attribution");

    // The interface offers no way to read events back, so the cast reaches the desktop class,
    // which keeps names in memory besides writing them to the file.
    auto analytics = std::dynamic_pointer_cast<DesktopGameAnalytics>(Platform::GameAnalytics());
    ASSERT_TRUE(analytics);
    EXPECT_EQ(analytics->DesignEvents(), std::vector<std::string>{"Match:Start:3"});
    EXPECT_EQ(analytics->ErrorMessages(), std::vector<std::string>{"ABtest:FailToFullList"});
}

TEST_F(PlatformTest, TheEventLogKeyIsNotKept) {
    DesktopEventLog log(std::make_shared<AnalyticsLog>());
    log.Start("ABCDEFGHIJKLMNOPQRST");
    // Writes a line after the key was given, so that the search below has something to look
    // through.
    log.LogEvent("Start");
    EXPECT_TRUE(log.started());
    EXPECT_EQ(dir.Read("analytics.jsonl").find("ABCDEFGHIJKLMNOPQRST"), std::string::npos);
}

TEST_F(PlatformTest, CustomDimensionsKeepToTheirAllowedValues) {
    DesktopGameAnalytics analytics;
    std::string error;
    EXPECT_TRUE(analytics.SetCustomDimension(2, "17"));  // no list configured: anything goes
    ASSERT_TRUE(analytics.SetAvailableCustomDimensions(1, {"Myket", "Bazaar"}));
    EXPECT_TRUE(analytics.SetCustomDimension(1, "Myket", &error));
    EXPECT_EQ(analytics.CustomDimension(1), "Myket");
    // A refused value is named in the error and leaves the earlier one in place.
    EXPECT_FALSE(analytics.SetCustomDimension(1, "Zarinpal", &error));
    EXPECT_NE(error.find("Zarinpal"), std::string::npos);
    EXPECT_EQ(analytics.CustomDimension(1), "Myket");
    // Dimensions 0 and 4 are out of range, whether a value or a list of allowed values is being
    // set.
    EXPECT_FALSE(analytics.SetCustomDimension(4, "x", &error));
    EXPECT_FALSE(analytics.SetAvailableCustomDimensions(0, {}, &error));
    EXPECT_FALSE(std::filesystem::exists(dir.File("analytics.jsonl")));  // made without a log
}

TEST_F(PlatformTest, NotificationsAreScheduledReplacedAndCancelled) {
    DesktopLocalNotifications n;
    LocalNotification a;
    a.title = "title";
    a.text = "come back";
    a.delaySeconds = 86400;
    // Without an id of its own, a notification gets the next free number: first 1, then 2.
    EXPECT_EQ(n.Schedule(a), 1);
    EXPECT_EQ(n.Schedule(a), 2);
    a.id = 10;
    EXPECT_EQ(n.Schedule(a), 10);
    a.text = "replaced";
    a.delaySeconds = -5;  // passed on unchanged
    EXPECT_EQ(n.Schedule(a), 10);
    // Numbering goes on after the highest id used so far, so 10 is followed by 11 and not by 3.
    EXPECT_EQ(n.Schedule(LocalNotification{}), 11);
    ASSERT_EQ(n.scheduled().size(), 4u);
    // The second notification with id 10 took the place of the first, so the ids are 1, 2, 10 and
    // 11 and this one stays at index 2.
    EXPECT_EQ(n.scheduled()[2].text, "replaced");
    EXPECT_EQ(n.scheduled()[2].delaySeconds, -5);

    n.CancelAll();
    EXPECT_TRUE(n.scheduled().empty());
    EXPECT_EQ(n.cancelAllCount(), 1);

    // Decides how the next request is answered; permission itself changes only when it is
    // requested.
    n.SetGrantOnRequest(false);
    n.RequestPermission();
    EXPECT_FALSE(n.HasPermission());
    n.SetGrantOnRequest(true);
    n.RequestPermission();
    EXPECT_TRUE(n.HasPermission());
    EXPECT_EQ(n.permissionRequests(), 2);
}

TEST_F(PlatformTest, PauseNotifiesOnChangesOnlyAndToleratesUnsubscribingListeners) {
    ApplicationPause pause;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference and reads the id only
    // when it is raised.
    int second = 0;
    const int first = pause.Subscribe([&](bool paused) {
        calls.push_back(std::string("first ") + (paused ? "paused" : "resumed"));
        pause.Unsubscribe(second);  // removed before its turn in this same raise
    });
    second = pause.Subscribe([&](bool) { calls.push_back("second"); });
    pause.Raise(true);
    // Already paused, so no listener is called.
    pause.Raise(true);
    EXPECT_TRUE(pause.IsPaused());
    pause.Unsubscribe(first);
    // Nobody is subscribed any more, but the state must change all the same.
    pause.Raise(false);
    EXPECT_EQ(calls, std::vector<std::string>{"first paused"});
    EXPECT_FALSE(pause.IsPaused());
}

TEST_F(PlatformTest, AttributionListenersHearTheService) {
    DesktopAttribution attribution;
    std::string userId;
    AttributionInfo info;
    attribution.RaiseUserId("before-any-listener");  // dropped, no crash
    attribution.SetUserIdListener([&](const std::string& id) { userId = id; });
    attribution.SetAttributionListener([&](const AttributionInfo& a) { info = a; });
    attribution.RaiseUserId("install-1");
    attribution.RaiseAttribution({"ATTRIBUTED", "campaign-7"});
    EXPECT_EQ(userId, "install-1");
    EXPECT_EQ(info.status, "ATTRIBUTED");
    EXPECT_EQ(info.acquisitionAd, "campaign-7");
}

TEST_F(PlatformTest, ReachabilityIsSettable) {
    auto reach = std::make_shared<DesktopNetworkReachability>();
    Platform::SetReachability(reach);
    // Changes the object after it was installed, which shows that the registry shares it instead
    // of holding a copy.
    reach->Set(NetworkReachability::NotReachable);
    EXPECT_EQ(Platform::Reachability()->Current(), NetworkReachability::NotReachable);
}
