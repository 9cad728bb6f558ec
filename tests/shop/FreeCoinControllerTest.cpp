// The free-coins page against a scripted server: the video countdown on the server clock, the
// video reward by level with its cooldown saved before the answer, the social buttons' states,
// links and join rewards, and the network box of a failed claim with its resend.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/platform/DesktopStoreIntents.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTester.h"
#include "shell/ColorCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/Collecting.h"
#include "shop/CollectionController.h"
#include "shop/FreeCoinController.h"

namespace {

// The server clock's starting value. Stored times are written as offsets from it in seconds, so
// kNow + 1000 means 1000 seconds left.
constexpr int32_t kNow = 1714910400;
constexpr const char* kDiscordLink = "https://chat.example/invite/td";
constexpr const char* kInstagramLink = "https://photos.example/td.game";

// Runs the page against an HTTP double whose answers each test chooses, with links recorded
// instead of followed. Tests reach the page through its methods or through clicks by path, then
// read the requests, the saved cooldown and the fly-ins.
class FreeCoinControllerTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        // Bound to the scene, so it has to come after BuildScene.
        tester = std::make_unique<engine::ui::UiTester>(*scene);
        colours = scene->CreateObject("ColorCtrl")->AddComponent<game::ColorCtrl>();
        colours->data = game::Data_Color::LoadShipped();
        intents = std::make_shared<engine::DesktopStoreIntents>();
        // The intents object is kept so the tests can read back which links the page asked to
        // open.
        engine::Platform::SetStoreIntents(intents);
        // Both links are written again for every test, which also restores the one that a later
        // test removes.
        engine::Settings::Set(game::FreeCoinController::kDiscordLinkSetting, kDiscordLink);
        engine::Settings::Set(game::FreeCoinController::kInstagramLinkSetting, kInstagramLink);
        // The rewards are 50, 80 and 120 coins for levels 1, 2 and 3, and the cooldown is 600
        // seconds. The expected numbers below come from here.
        remote->SetConfig(profile_test::Parse(R"({"VideoAddsCoinReward": [50, 80, 120], "VideoAddsTime": 600})"));
        ASSERT_TRUE(Read(R"({"level": 1, "coin": 100, "myUnits": [{"unit": "archer"}]})"));
        Pump();
        SetNow(kNow);
        page = ui->FreeCoinController.get();
        ASSERT_NE(page, nullptr);
        // Drops the requests made during setup, so an empty log later means that the page itself
        // sent nothing.
        http->Clear();
    }
    // Opens the page and lets its pop-in finish.
    void Open() {
        page->Init();
        Pump(30);
    }
    // Steps whole seconds of game time, in frames the engine takes whole.
    void Seconds(int n) {
        // Four steps of a quarter second make one second.
        for (int i = 0; i < 4 * n; ++i) scene->Step(0.25f);
    }
    // Uses activeInHierarchy, so a timer under a hidden parent counts as hidden as well.
    bool TimerShown() const { return page->txtTimerVideoAdds->gameObject()->activeInHierarchy(); }
    std::string TimerText() const { return page->txtTimerVideoAdds->text(); }
    engine::Color Taked(bool taked) const {
        // Looks the expected colour up in the shipped palette, so the tests name a state and not
        // colour values.
        return colours->GetColor(taked ? "Taked_SocialNetwork_True" : "Taked_SocialNetwork_False").ToColor();
    }
    // Gives an empty string while the box is closed, so a title left over from an earlier message
    // cannot satisfy a check.
    std::string Title() const { return msgPanel->activeSelf() ? msg->title->text() : std::string(); }
    // The fly-ins started, as (coins, start point) pairs.
    std::vector<std::pair<int32_t, std::optional<engine::Vector3>>> FlyIns() const {
        // Reads both the running fly-ins and the queued tasks, so the result is the same whether
        // the layer is active or still holding its tasks.
        std::vector<std::pair<int32_t, std::optional<engine::Vector3>>> out;
        for (const auto& fly : flyIn->collectingCollection)
            if (const game::Collecting* c = fly.get(); c && c->NodeInstantiateCollecting)
                out.emplace_back(c->NodeInstantiateCollecting->AddCount, c->NodeInstantiateCollecting->StartPos);
        for (const auto& task : flyIn->TaskCollection) out.emplace_back(task.AddCount, task.StartPos);
        return out;
    }
    std::vector<std::string> Opened() const {
        // Kept in the order of opening, which lets a test compare the whole sequence.
        std::vector<std::string> urls;
        for (const auto& o : intents->opened()) urls.push_back(o.url);
        return urls;
    }

    std::unique_ptr<engine::ui::UiTester> tester;
    std::shared_ptr<engine::DesktopStoreIntents> intents;
    game::ColorCtrl* colours = nullptr;
    game::FreeCoinController* page = nullptr;
};

// ---- Countdown ----------------------------------------------------------------------------------

TEST_F(FreeCoinControllerTest, AStoredTimeAheadCountsDownOnceASecondAndHidesAtZero) {
    // Stored before Open, because the page takes the time from the preferences when it opens.
    engine::PlayerPrefs::SetInt("TimeNextVideoAdds", kNow + 1000);
    Open();
    EXPECT_EQ(page->unitTimeNext, kNow + 1000);
    ASSERT_TRUE(TimerShown());
    EXPECT_EQ(TimerText(), game::ExtensionMethods::ShortTimeClock(1000));
    Seconds(1);
    EXPECT_EQ(TimerText(), game::ExtensionMethods::ShortTimeClock(999));
    // With the first second this makes 999, so exactly one second is left; the next one hides the
    // label instead of showing zero.
    Seconds(998);
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(TimerText(), game::ExtensionMethods::ShortTimeClock(1));
    Seconds(1);
    EXPECT_FALSE(TimerShown());
}

TEST_F(FreeCoinControllerTest, APastOrAbsentTimeHidesTheCountdownAtOnce) {
    // A missing key and a time 5 seconds ago must look the same to the player: no countdown at
    // all.
    for (bool absent : {true, false}) {
        SCOPED_TRACE(absent ? "absent" : "past");
        if (absent)
            engine::PlayerPrefs::DeleteKey("TimeNextVideoAdds");
        else
            engine::PlayerPrefs::SetInt("TimeNextVideoAdds", kNow - 5);
        Open();
        EXPECT_FALSE(TimerShown());
    }
}

// A countdown left over from the first opening would run beside the new one, and the label would
// show the wrong time.
TEST_F(FreeCoinControllerTest, OpeningAgainRestartsTheCountdownFromTheStoredTime) {
    engine::PlayerPrefs::SetInt("TimeNextVideoAdds", kNow + 100);
    Open();
    Seconds(10);
    EXPECT_EQ(TimerText(), game::ExtensionMethods::ShortTimeClock(90));
    engine::PlayerPrefs::SetInt("TimeNextVideoAdds", kNow + 500);
    // By now the clock is 10 s past kNow, so 490 are left at opening and 489 after one more
    // second.
    Open();
    Seconds(1);
    EXPECT_EQ(TimerText(), game::ExtensionMethods::ShortTimeClock(499 - 10))
        << "one countdown, from the server clock's now";
}

// ---- Video reward -------------------------------------------------------------------------------

TEST_F(FreeCoinControllerTest, TheVideoRewardIsTheListsElementForTheLevelClamped) {
    // The list is indexed by level - 1 and held within its ends: level 7 takes the last element,
    // 120, and level 0 the first, 50.
    const struct {
        int level;
        int coins;
    } cases[] = {{1, 50}, {2, 80}, {3, 120}, {7, 120}, {0, 50}};
    http->Answer("VideoAddsReward", 200, "ok");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        user().userLevel = c.level;
        // Cleared per case, so request [0] below belongs to this level.
        http->Clear();
        // Called directly, as the end of a video, because the page's video button starts nothing.
        page->EndShowAdds();
        Pump();
        ASSERT_EQ(http->Requests("VideoAddsReward").size(), 1u);
        const engine::Json body = http->Requests("VideoAddsReward")[0].body;
        // A missing or non-numeric field becomes -1, which no case expects, so it fails instead of
        // passing by chance.
        EXPECT_EQ(body["coin"].AsInt64().value_or(-1), c.coins);
        // The level is sent as it is; only the lookup is clamped, so 7 and 0 appear in the body.
        EXPECT_EQ(body["level"].AsInt64().value_or(-1), c.level);
    }
}

// The new time is saved while the request is still under way, so the cooldown does not depend on
// the answer. The coins do: nothing flies until the 200 arrives.
TEST_F(FreeCoinControllerTest, TheCooldownIsSavedBeforeTheAnswerAndA200FliesTheCoinsIn) {
    http->Answer("VideoAddsReward", 200, "ok");
    // Holds the answer back until Release, which opens the window in which the saved time and the
    // loading screen are checked.
    http->Hold(true);
    Open();
    page->EndShowAdds();
    Pump();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TimeNextVideoAdds"), kNow + 600);
    EXPECT_EQ(page->unitTimeNext, kNow + 600);
    EXPECT_TRUE(FlyIns().empty());

    // Taken before the answer is released, so the final check measures only this reward.
    const int32_t coins = user().coin;
    http->Release();
    Pump();
    EXPECT_FALSE(loading->activeSelf());
    ASSERT_EQ(FlyIns().size(), 1u);
    EXPECT_EQ(FlyIns()[0].first, 50);
    // Enough frames for the fly-in to run to its end.
    Pump(600);
    EXPECT_EQ(user().coin, coins + 50);
}

TEST_F(FreeCoinControllerTest, AFailedVideoClaimShowsTheNetworkBoxAndItsOkSendsTheSameClaim) {
    http->Answer("VideoAddsReward", 500, "");
    // Level 2 makes the claim 80 coins, which sets the resend apart from the level 1 reward of 50.
    user().userLevel = 2;
    page->EndShowAdds();
    Pump();
    EXPECT_EQ(Title(), "msg_Title_NetworkProblem");
    EXPECT_FALSE(loading->activeSelf());
    // Waits to show that the page does not retry by itself; only the box's button sends again.
    Pump(30);
    EXPECT_EQ(http->Requests("VideoAddsReward").size(), 1u);
    EXPECT_TRUE(FlyIns().empty());

    // The answer is changed before Ok, since pressing it sends the request.
    http->Answer("VideoAddsReward", 200, "ok");
    msg->Ok();
    Pump();
    ASSERT_EQ(http->Requests("VideoAddsReward").size(), 2u);
    EXPECT_EQ(http->Requests("VideoAddsReward")[1].body["coin"].AsInt64().value_or(-1), 80);
    ASSERT_EQ(FlyIns().size(), 1u);
    EXPECT_EQ(FlyIns()[0].first, 80);
}

TEST_F(FreeCoinControllerTest, TheVideoButtonDoesNothing) {
    Open();
    ASSERT_TRUE(tester->Click("FreeCoinController/Background/btnVideo"));
    Pump();
    EXPECT_TRUE(http->All().empty());
    // The cooldown belongs to the finished video, so a press alone must not store one.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TimeNextVideoAdds"));
}

// ---- Social networks ----------------------------------------------------------------------------

TEST_F(FreeCoinControllerTest, EachButtonShowsWhetherItsNetworkIsJoined) {
    // Joined before Open, because the buttons take their state when the page opens.
    user().Social.AddJoin(game::SocialNetwork::Discord);
    Open();
    EXPECT_EQ(page->BackColorDiscord->color(), Taked(true));
    EXPECT_FALSE(page->txtPrizeSocialDiscord->activeSelf());
    EXPECT_EQ(page->BackColorInstagram->color(), Taked(false));
    EXPECT_TRUE(page->txtPrizeSocialInstagram->activeSelf());
    // If the palette gave both states the same colour, the colour checks above would prove
    // nothing.
    EXPECT_NE(Taked(true), Taked(false));
}

// A joined network skips the server entirely: no request and no coins, just the link.
TEST_F(FreeCoinControllerTest, AJoinedNetworkOnlyOpensItsLink) {
    user().Social.AddJoin(game::SocialNetwork::Instagram);
    user().Social.AddJoin(game::SocialNetwork::Discord);
    Open();
    ASSERT_TRUE(tester->Click("FreeCoinController/Background/btnInstagram"));
    ASSERT_TRUE(tester->Click("FreeCoinController/Background/btnDiscord"));
    Pump();
    EXPECT_TRUE(http->All().empty());
    EXPECT_EQ(Opened(), (std::vector<std::string>{kInstagramLink, kDiscordLink}));
    EXPECT_TRUE(FlyIns().empty());
}

TEST_F(FreeCoinControllerTest, OtherIndicesDoNothing) {
    // Index 0 is Instagram and 1 is Discord, so -1 and 2 lie just outside on either side.
    for (int index : {-1, 2}) page->ShowSocialNetwork(index);
    Pump();
    EXPECT_TRUE(http->All().empty());
    EXPECT_TRUE(Opened().empty());
}

// One answer sets off everything: the coins fly, the link opens, the join is recorded and the
// button changes, while Instagram's button stays as it was.
TEST_F(FreeCoinControllerTest, AJoinPrizeFliesFromItsButtonAndMarksTheNetworkJoined) {
    http->Answer("JoinToSocialMedia", 200, R"({"prize": 200})");
    Open();
    ASSERT_TRUE(tester->Click("FreeCoinController/Background/btnDiscord"));
    Pump();
    ASSERT_EQ(http->Requests("JoinToSocialMedia").size(), 1u);
    EXPECT_EQ(http->Requests("JoinToSocialMedia")[0].body["socialMedia"].Text(), "Discord");
    EXPECT_EQ(Opened(), (std::vector<std::string>{kDiscordLink}));
    ASSERT_EQ(FlyIns().size(), 1u);
    EXPECT_EQ(FlyIns()[0].first, 200);
    ASSERT_TRUE(FlyIns()[0].second.has_value());
    // The flight starts at the button's own marker, converted the same way the page does it, not
    // at the layer's default start.
    const engine::Vector3 start = game::Collecting::PositionOf(page->positionDiscord->transform());
    EXPECT_FLOAT_EQ(FlyIns()[0].second->x, start.x);
    EXPECT_FLOAT_EQ(FlyIns()[0].second->y, start.y);
    EXPECT_TRUE(user().Social.IsJoin(game::SocialNetwork::Discord));
    EXPECT_FALSE(user().Social.IsJoin(game::SocialNetwork::Instagram));
    EXPECT_FALSE(page->txtPrizeSocialDiscord->activeSelf());
    EXPECT_EQ(page->BackColorDiscord->color(), Taked(true));
    EXPECT_EQ(page->BackColorInstagram->color(), Taked(false));

    // The second press takes the joined path, so the request count stays at one and the prize
    // cannot be claimed twice.
    ASSERT_TRUE(tester->Click("FreeCoinController/Background/btnDiscord"));
    Pump();
    EXPECT_EQ(http->Requests("JoinToSocialMedia").size(), 1u) << "joined: only the link";
}

TEST_F(FreeCoinControllerTest, TakenGivesNoCoinsButStillJoinsAndOpensTheLink) {
    // "taken" is not JSON and "{}" has no prize; both count as a prize of 0 with the join still
    // accepted.
    for (const char* body : {"taken", "{}"}) {
        SCOPED_TRACE(body);
        // The first body leaves Instagram joined, and without this the second press would only
        // open the link.
        user().Social.socialNetwork.clear();
        // A fresh recorder, so the link opened for the first body does not show up in the second.
        intents = std::make_shared<engine::DesktopStoreIntents>();
        engine::Platform::SetStoreIntents(intents);
        http->Answer("JoinToSocialMedia", 200, body);
        Open();
        ASSERT_TRUE(tester->Click("FreeCoinController/Background/btnInstagram"));
        Pump();
        // Requests pile up over the loop, so the latest one is read.
        EXPECT_EQ(http->Requests("JoinToSocialMedia").back().body["socialMedia"].Text(), "Instagram");
        EXPECT_EQ(Opened(), (std::vector<std::string>{kInstagramLink}));
        EXPECT_TRUE(user().Social.IsJoin(game::SocialNetwork::Instagram));
        EXPECT_FALSE(page->txtPrizeSocialInstagram->activeSelf());
        EXPECT_EQ(page->BackColorInstagram->color(), Taked(true));
        // Accepts either no fly-in at all or one that carries 0 coins.
        for (const auto& [coins, start] : FlyIns()) EXPECT_EQ(coins, 0) << "nothing to fly";
    }
}

// A failed request leaves everything as it was: not joined and no link opened. Ok then repeats the
// whole press, so a good answer brings both the join and the prize.
TEST_F(FreeCoinControllerTest, AFailedJoinShowsTheNetworkBoxAndItsOkPressesTheButtonAgain) {
    http->Answer("JoinToSocialMedia", 500, "");
    Open();
    page->ShowSocialNetwork(0);
    Pump();
    EXPECT_EQ(Title(), "msg_Title_NetworkProblem");
    EXPECT_FALSE(user().Social.IsJoin(game::SocialNetwork::Instagram));
    EXPECT_TRUE(Opened().empty());
    // Checks that nothing is sent again before the player confirms.
    Pump(30);
    EXPECT_EQ(http->Requests("JoinToSocialMedia").size(), 1u);

    http->Answer("JoinToSocialMedia", 200, R"({"prize": 150})");
    msg->Ok();
    Pump();
    EXPECT_EQ(http->Requests("JoinToSocialMedia").size(), 2u);
    EXPECT_TRUE(user().Social.IsJoin(game::SocialNetwork::Instagram));
    ASSERT_EQ(FlyIns().size(), 1u);
    EXPECT_EQ(FlyIns()[0].first, 150);
}

TEST_F(FreeCoinControllerTest, AnEmptyLinkSettingOpensNothingAndSaysSo) {
    engine::Settings::Remove(game::FreeCoinController::kDiscordLinkSetting);
    // Already joined, so the press goes straight to the link without a request and the log can be
    // read without pumping.
    user().Social.AddJoin(game::SocialNetwork::Discord);
    page->ShowSocialNetwork(1);
    EXPECT_TRUE(Opened().empty());
    // The log has to name the setting, so that whoever sets up the game can see which one is
    // empty.
    EXPECT_NE(log->Text().find("discordInviteLink"), std::string::npos);
}

}  // namespace
