// The rating prompt in the game scene (MenuScene): the win thresholds by level, the counter that
// stops at 51, six prompts at most and none after the rate button, the custom text of
// "RateUsText", the store's comment page and the Show, Click and Close events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/ABTestHndlr.h"
#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/initFlurry.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/DesktopStoreIntents.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTester.h"
#include "shell/IntentCtrl.h"
#include "shell/LikeSystem.h"
#include "shell/RateUs.h"
#include "shell/SettingScreens.h"
#include "shell/UiCtrl.h"

using namespace game;

namespace {

// The cases sit on both sides of the wins needed: 4 at level 0, 7 at level 1, 11 at level 2, 17 at
// level 3, 30 at level 4 and 50 at level 5. A negative level uses the first threshold, and from
// level 6 on even 51 wins bring nothing. The check is not a pure question: a true answer has
// already raised the level and saved it.
TEST(LikeSystemTest, ThePromptIsDueAtEachLevelsThresholdAndRaisesTheLevel) {
    const struct {
        int level;
        int now;
        bool due;
    } cases[] = {
        {-2, 4, true}, {0, 3, false}, {0, 4, true},   {1, 6, false},  {1, 7, true},  {2, 10, false},
        {2, 11, true}, {3, 16, false}, {3, 17, true}, {4, 29, false}, {4, 30, true}, {5, 49, false},
        {5, 50, true}, {5, 51, true}, {6, 51, false}, {9, 51, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", now " << c.now);
        // Each case starts without saved keys, so a level found afterwards was written by this
        // call.
        engine::PlayerPrefs::DeleteAll();
        LikeSystem like;
        like.Level = c.level;
        like.Now = c.now;
        EXPECT_EQ(like.shouldShowLike(), c.due);
        EXPECT_EQ(like.Level, c.due ? c.level + 1 : c.level);
        // The default of -100 stands for "nothing saved"; no case can reach it, since even level
        // -2 is raised to -1.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(LikeSystem::KEYLEVEL, -100), c.due ? c.level + 1 : -100);
    }
    // After the rate button nothing is due.
    LikeSystem like;
    // 50 wins at level 0 would be due on the counter alone, so only the saved rate flag can hold
    // the prompt back.
    like.Now = 50;
    engine::PlayerPrefs::SetInt(LikeSystem::KEYISLIKE, 1);
    EXPECT_FALSE(like.shouldShowLike());
    EXPECT_EQ(like.Level, 0);
}

TEST(LikeSystemTest, WinsStopAtFiftyOneAndResetForgetsTheCounters) {
    LikeSystem like;
    like.Init();
    // Sixty single wins stop at 51, which is still above the last threshold of 50.
    for (int i = 0; i < 60; ++i) like.AddLevel(1);
    EXPECT_EQ(like.Now, 51);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LikeSystem::KEY), 51);
    like.Now = 49;
    like.AddLevel(3);  // 52 would pass the stop: nothing changes
    EXPECT_EQ(like.Now, 49);
    like.AddLevel(2);
    EXPECT_EQ(like.Now, 51);

    // Reset has to remove the keys themselves. HasKey is asked because GetInt would give a default
    // for a missing key and hide the difference from a stored one.
    engine::PlayerPrefs::SetInt(LikeSystem::KEYLEVEL, 2);
    engine::PlayerPrefs::SetInt(LikeSystem::KEYISLIKE, 1);
    LikeSystem::Reset();
    for (const char* key : {LikeSystem::KEY, LikeSystem::KEYLEVEL, LikeSystem::KEYISLIKE})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

class RateUsTest : public profile_test::ProfileFixture {
protected:
    // The store and event recorders are installed before the scene is built and before a prompt
    // can use them. A fatal failure of the last assertion makes the test framework skip the test
    // body, so the tests can use the prompt without checking it again.
    void SetUp() override {
        ProfileFixture::SetUp();
        intents = std::make_shared<engine::DesktopStoreIntents>();
        engine::Platform::SetStoreIntents(intents);
        events = std::make_shared<engine::DesktopEventLog>();
        engine::Platform::SetEventLog(events);
        BuildScene(profile_test::kSmallUnitTable);
        scene->CreateObject("ABTestHndlr")->AddComponent<ABTestHndlr>();
        scene->CreateObject("initFlurry")->AddComponent<initFlurry>();
        user().nam = "Rostam";
        Pump(1);
        prompt = ui->rateUs.get();
        ASSERT_NE(prompt, nullptr);
    }
    // This writes the saved values only. The prompt takes them over in init(), so a test sets the
    // counters first and prepares the prompt after that.
    void Counters(int now, int level) {
        engine::PlayerPrefs::SetInt(LikeSystem::KEY, now);
        engine::PlayerPrefs::SetInt(LikeSystem::KEYLEVEL, level);
    }
    // Back from a match; true when the prompt showed.
    bool ReturnFromMatch() {
        ui->GoMenu(true);
        Pump(2);
        return prompt->IsOpen();
    }
    // Keeps the order in which the events were sent. The rfind from position 0 is a test for the
    // prefix, so design events of other parts of the game are left out.
    std::vector<std::string> Design() const {
        std::vector<std::string> names;
        for (const engine::Json& e : analytics->events())
            if (e["type"].Text() == "design" && e["name"].Text().rfind("RateUs:", 0) == 0)
                names.push_back(e["name"].Text());
        return names;
    }
    // Joins the two parameters to the form "Show:1", so this log can be compared with the tail of
    // the design events' names.
    std::vector<std::string> Logged() const {
        std::vector<std::string> states;
        for (const engine::Json& e : events->events())
            if (e["name"].Text() == "RateUs")
                states.push_back(e["parameters"]["State"].Text() + ":" + e["parameters"]["Level"].Text());
        return states;
    }

    std::shared_ptr<engine::DesktopStoreIntents> intents;
    std::shared_ptr<engine::DesktopEventLog> events;
    RateUs* prompt = nullptr;
};

// Fifty wins meet all six thresholds at once, so levels 0 to 5 are each due on one return, and
// level 6 has no threshold left. Every round sends one Show and one Close, which makes 12 events
// in each log, the last at index 11.
TEST_F(RateUsTest, WithFiftyWinsEachOfSixReturnsShowsThePromptThenNone) {
    Counters(50, 0);
    prompt->init();
    engine::ui::UiTester tester(*scene);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ReturnFromMatch());
        // The level is already saved while the prompt is open, so leaving without an answer does
        // not bring the same prompt back.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(LikeSystem::KEYLEVEL), i);
        ASSERT_TRUE(tester.Click("RateUs/Sheet/btnClose"));
        Pump(2);
        EXPECT_FALSE(prompt->IsOpen());
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ReturnFromMatch());
    ASSERT_EQ(Design().size(), 12u);
    EXPECT_EQ(Design()[0], "RateUs:Show:1") << "the raised level";
    EXPECT_EQ(Design()[1], "RateUs:Close:1");
    EXPECT_EQ(Design()[11], "RateUs:Close:6");
    ASSERT_EQ(Logged().size(), 12u);
    EXPECT_EQ(Logged()[0], "Show:1");
    EXPECT_EQ(Logged()[11], "Close:6");
    EXPECT_TRUE(intents->opened().empty());
}

// Four wins are just enough for level 0, so the prompt shows once and the click is reported with
// the raised level, 1.
TEST_F(RateUsTest, TheRateButtonOpensTheCommentPageAndEndsThePrompts) {
    Counters(4, 0);
    prompt->init();
    ASSERT_TRUE(ReturnFromMatch());
    engine::ui::UiTester tester(*scene);
    ASSERT_TRUE(tester.Click("RateUs/Sheet/btnRate"));
    Pump(2);
    EXPECT_FALSE(prompt->IsOpen());
    ASSERT_EQ(intents->opened().size(), 1u);
    EXPECT_EQ(intents->opened()[0].url, "myket://comment?id=com.mergedefence.game");
    EXPECT_EQ(intents->opened()[0].package, IntentCtrl::StorePackage());
    // Two flags are saved: KEYISLIKE is the one shouldShowLike() reads, the other belongs to
    // IntentCtrl.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LikeSystem::KEYISLIKE), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(IntentCtrl::kTakeRate), 1);
    EXPECT_EQ(Design().back(), "RateUs:Click:1");

    // Wins go on counting after the rating, 4 + 60 stopped at 51. That is well past the 7 needed
    // at level 1, so the returns below stay without a prompt because of the flag and not for lack
    // of wins.
    for (int i = 0; i < 60; ++i) RateUs::AddWin();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LikeSystem::KEY), 51);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(ReturnFromMatch());
}

TEST_F(RateUsTest, WinsCountTowardThePromptAndItIsNeverDueBeforeInit) {
    Counters(0, 0);
    // AddWin is static and works before the prompt is prepared; init() then finds these four wins
    // in the saved counter.
    for (int i = 0; i < 4; ++i) RateUs::AddWin();
    EXPECT_FALSE(ReturnFromMatch()) << "not prepared yet";
    prompt->init();
    EXPECT_EQ(prompt->likeSystem->Now, 4);
    ui->GoMenu(false);
    Pump(2);
    EXPECT_FALSE(prompt->IsOpen()) << "only a return from a match checks";
    EXPECT_TRUE(ReturnFromMatch());
    prompt->Close();
    // The first prompt raised the level to 1, so the next one needs 7 wins: 4 + 2 = 6 is too few
    // and one more is enough. These wins come after init(), so they must also reach the counter
    // the prompt already holds.
    for (int i = 0; i < 2; ++i) RateUs::AddWin();
    EXPECT_FALSE(ReturnFromMatch()) << "6 wins, 7 needed";
    RateUs::AddWin();
    EXPECT_TRUE(ReturnFromMatch());
}

TEST_F(RateUsTest, RateUsTextOneShowsTheCustomTextOtherValuesKeepTheOwnText) {
    const struct {
        const char* config;
        const char* text;
    } cases[] = {
        {R"({"RateUsText": 1})", "لطفا با ثبت نظر خود از زیلوران حمایت کنید"},
        {R"({"RateUsText": 2})", SettingScreens::kRateUsText},
        {"{}", SettingScreens::kRateUsText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        BuildScene(profile_test::kSmallUnitTable);
        // The configuration has to be in place before init(), which chooses the text. The prompt
        // is taken from the scene just built, because the fixture's own pointer was filled from an
        // earlier one.
        remote->SetConfig(test::Parse(c.config));
        RateUs* p = ui->rateUs.get();
        p->init();
        EXPECT_EQ(p->txtRateUs->text(), c.text);
    }
}

}  // namespace
