// The login chain against a scripted server: the version read as a number, the forced update,
// the debug check, answers that are not JSON or hold no profile, a guest login that logged nobody
// in, the ban box's two answers and the store page of the market.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../backend/ProfileTestSupport.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "shell/LoginCtrl.h"
#include "shell/MainCtrl.h"
#include "backend/RemoteConfig.h"
#include "battle/GameCTRL.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/platform/DesktopStoreIntents.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "shell/ForceUpdate.h"
#include "shell/MsgCTRL.h"
#include "shell/Setting.h"
#include "shell/Splash.h"
#include "shell/UiCtrl.h"
#include "support/FakeHttp.h"

namespace {

using game::Authorization;

// The whole text has to be a number: "1.2.3" is not cut down to 1.2, and neither a leading space
// nor a decimal comma is accepted. Anything else gives an empty optional, which callers must
// handle separately from a low version.
TEST(AppVersionTest, TheVersionTextIsOnePlainDecimalNumber) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {{"1.25", 1.25f}, {"1.3", 1.3f}, {"2", 2.0f}, {"0.9", 0.9f},
                 {"1.2.3", std::nullopt}, {"v1.2", std::nullopt}, {"1,5", std::nullopt},
                 {"1.2-beta", std::nullopt}, {" 1.2", std::nullopt}};
    for (const auto& c : cases) {
        engine::Device::SetAppVersion(c.text);
        EXPECT_EQ(Authorization::AppVersion(), c.value) << c.text;
    }
}

class AuthorizationTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The version is global to the device, so it is set again for every test; 1.3 is the value
        // the tests compare against unless they set their own.
        engine::Device::SetAppVersion("1.3");
        BuildScene("");
        engine::GameObject* matchObject = scene->CreateObject("GameCTRL");
        match = matchObject->AddComponent<game::GameCTRL>();
        // The fixture shares ownership with the platform so that tests can read back which pages
        // were opened.
        intents = std::make_shared<engine::DesktopStoreIntents>();
        engine::Platform::SetStoreIntents(intents);
    }
    // Puts the values in place directly, without a request, for tests that start after the
    // configuration step.
    void Config(const std::string& json) { remote->SetConfig(profile_test::Parse(json)); }
    bool BoxShown() const { return msgPanel->activeSelf(); }
    std::string BoxTitle() const { return msg->title->text(); }
    // A missing panel counts as not shown.
    bool ForceUpdateShown() const { return ui->ForceUpdate && ui->ForceUpdate->activeSelf(); }

    game::GameCTRL* match = nullptr;
    std::shared_ptr<engine::DesktopStoreIntents> intents;
};

TEST_F(AuthorizationTest, TheVersionCheckLetsEqualAndNewerVersionsPass) {
    const struct {
        const char* config;
        const char* version;
        bool passes;
    } cases[] = {
        {"{}", "1.3", true},                          // no "minActiveVersion": -1
        {R"({"minActiveVersion": 1.3})", "1.3", true},
        {R"({"minActiveVersion": 1.29})", "1.3", true},
        {R"({"minActiveVersion": 1.31})", "1.3", false},
        {R"({"minActiveVersion": "2"})", "1.3", false},
        {R"({"minActiveVersion": 9})", "beta", true},  // not a number: passes, logged
    };
    for (const auto& c : cases) {
        Config(c.config);
        engine::Device::SetAppVersion(c.version);
        // Hidden by hand before each case, so a panel left open by a failed check cannot be taken
        // for the result of the next one.
        ui->ForceUpdate->SetActive(false);
        EXPECT_EQ(auth->CheckUpdate(), c.passes) << c.config << " " << c.version;
        EXPECT_EQ(ForceUpdateShown(), !c.passes) << c.config;
    }
    EXPECT_TRUE(log->Contains("\"beta\" is not a number"));
}

TEST_F(AuthorizationTest, AVersionBelowTheMinimumSendsNoProfileRequest) {
    Config(R"({"minActiveVersion": 2})");
    // The version check is part of the profile step itself: 1.3 is below 2, so the call ends
    // before anything is sent.
    auth->GetUserProfile();
    Pump();
    EXPECT_TRUE(http->Requests("getUserProfile").empty());
    EXPECT_TRUE(ForceUpdateShown());
    EXPECT_FLOAT_EQ(auth->minActiveVersion, 2.0f);
}

TEST_F(AuthorizationTest, TheDebugCheckSwitchesDebugModeOffFromEndVersion) {
    const struct {
        const char* config;
        const char* version;
        bool stays;
    } cases[] = {
        {"{}", "1.3", true},
        {R"({"endVersion": 1.2})", "1.3", true},
        {R"({"endVersion": 1.3})", "1.3", false},
        {R"({"endVersion": 2})", "1.3", false},
        {"{}", "1.3-dev", false},  // a version that is not a number
    };
    for (const auto& c : cases) {
        // Set again for each case, as the one before may have switched it off. Debug mode survives
        // only while the version is above "endVersion": 1.3 against 1.2 stays, 1.3 against 1.3 or
        // 2 does not. Without that key a numeric version keeps it, but an unreadable version loses
        // it.
        match->_isDebugMode = true;
        engine::Device::SetAppVersion(c.version);
        http->Answer("getRemoteConfig", 200, c.config);
        auth->GetRemoteConfig();
        Pump();
        EXPECT_EQ(match->isDebugMode(), c.stays) << c.config << " " << c.version;
    }
}

TEST_F(AuthorizationTest, AnswersThatDoNotReadShowTheNetworkMessageAndStopTheChain) {
    // The status is 200, so only reading the body can reveal the failure.
    http->Answer("getRemoteConfig", 200, "<html>proxy</html>");
    auth->GetRemoteConfig();
    Pump();
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxTitle(), Authorization::kTitleNetwork);
    EXPECT_TRUE(http->Requests("getUserProfile").empty()) << "no later step runs";
    // The good answer has to be in place before OK, because OK sends the request again.
    http->Answer("getRemoteConfig", 200, "{}");
    msg->Ok();
    Pump();
    EXPECT_EQ(http->Requests("getRemoteConfig").size(), 2u) << "OK retries the same request";

    // The profile request followed; an answer without a readable profile is a failure too.
    const struct {
        const char* body;
    } profiles[] = {{"not json"}, {R"({"profile": "none"})"}, {"[]"}};
    // Three ways to be unreadable: no JSON at all, a profile that is text instead of an object,
    // and a top level that is an array.
    for (const auto& p : profiles) {
        // Closes the box left by the step before, so a box seen below belongs to this answer.
        msg->Close();
        // Counted relative to what was sent so far, since the retry above already led to a profile
        // request. Exactly one more also means that a failure does not retry without the player's
        // OK.
        const size_t sent = http->Requests("getUserProfile").size();
        http->Answer("getUserProfile", 200, p.body);
        auth->GetUserProfile();
        Pump();
        EXPECT_EQ(http->Requests("getUserProfile").size(), sent + 1);
        EXPECT_TRUE(BoxShown()) << p.body;
        EXPECT_EQ(BoxTitle(), Authorization::kTitleNetwork) << p.body;
        EXPECT_FALSE(ui->mainCtrl->gameObject()->activeSelf()) << "the menu does not open";
    }
}

TEST_F(AuthorizationTest, AGuestLoginThatLoggedNobodyInCountsAsFailed) {
    // The request succeeds but the answer carries neither a token nor a user id, so success has to
    // be judged by the user that results, not by the status.
    http->Answer("LoginGuest", 200, "{}");
    ui->splash->Guest();
    Pump();
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxTitle(), Authorization::kTitleNetwork);
    EXPECT_TRUE(http->Requests("getRemoteConfig").empty());
    EXPECT_FALSE(backend->IsFirstSession);
    msg->Ok();
    Pump();
    EXPECT_EQ(http->Requests("LoginGuest").size(), 2u) << "OK tries the guest login again";
}

TEST_F(AuthorizationTest, TheOldGuestPanelStartsTheChainOrSaysNoAccountWasMade) {
    game::LoginCtrl* panel = ui->loginCtrl->GetComponent<game::LoginCtrl>();
    ASSERT_NE(panel, nullptr);
    panel->Init();
    EXPECT_TRUE(ui->loginCtrl->activeSelf());
    // An empty body stands for a server error: its first character is the terminator, so the
    // status becomes 500. Both failures have to end in the same message.
    for (const char* body : {"{}", ""}) {
        http->Answer("LoginGuest", body[0] ? 200 : 500, body);
        panel->Guest();
        Pump();
        EXPECT_TRUE(BoxShown()) << body;
        EXPECT_EQ(BoxTitle(), "Goust Acount");
        EXPECT_EQ(msg->msg->text(), "No Create Acount!");
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_TRUE(http->Requests("getRemoteConfig").empty());
        // OK only dismisses this message. If it started the chain, the request count in the next
        // round or at the end would be too high.
        msg->Ok();
    }
    http->Answer("LoginGuest", 200, R"({"data": {"api_token": "tok", "userid": "u1", "guest": true}})");
    panel->Guest();
    Pump();
    // The count covers the whole test, so this one request comes from the successful login alone.
    EXPECT_EQ(http->Requests("getRemoteConfig").size(), 1u);
}

TEST_F(AuthorizationTest, TheBanBoxOpensTheSupportMailOrQuits) {
    // The space and the ampersand are there to be encoded, as %20 and %26. A bare ampersand would
    // end the subject and begin another field of the mail link.
    backend->CurrentUser->UserId = "u 42&x";
    engine::Settings::Set("supportMail", "help@example.org");
    auth->ShowMsgForUserIsBan();
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxTitle(), "Title_IsBan");
    // With no close button the player has to pick one of the two answers.
    EXPECT_FALSE(msg->btnClose->activeSelf());
    EXPECT_EQ(msg->txtBtnYes->text(), "پشتیبانی");
    EXPECT_EQ(msg->txtBtnNo->text(), "خروج");
    msg->Yes();
    ASSERT_EQ(intents->opened().size(), 1u);
    EXPECT_EQ(intents->opened()[0].url, "mailto:help@example.org?subject=Support%20UserID%3A%20u%2042%26x&body=" +
                                            game::Setting::PercentEncode(game::Setting::BODY));
    // Text outside ASCII is encoded byte by byte from its UTF-8 form: two letters of two bytes
    // each give four escapes.
    EXPECT_EQ(game::Setting::PercentEncode("مش"), "%D9%85%D8%B4");
    EXPECT_FALSE(engine::Application::QuitRequested());

    // Shown a second time because the first answer has used up the box; the check above makes sure
    // that the quit comes from this answer.
    auth->ShowMsgForUserIsBan();
    msg->No();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(AuthorizationTest, TheForcedUpdateOpensTheStorePageOfTheMarket) {
    engine::Settings::Set("storePageBazaar", "https://store.example/bazaar");
    engine::Settings::Set("storePageMyket", "https://store.example/myket");
    const struct {
        game::Market market;
        const char* url;
    } cases[] = {{game::Market::Bazaar, "https://store.example/bazaar"},
                 {game::Market::Myket, "https://store.example/myket"},
                 {game::Market::Zarinpal, "https://myket.ir/app/com.orvex.mergedefence"}};
    // Only two markets have a page in the settings; the third case expects the built-in address.
    for (const auto& c : cases) {
        backend->mymarket = c.market;
        ui->ForceUpdate->SetActive(true);
        ui->ForceUpdate->GetComponent<game::ForceUpdate>()->OnClick();
        ASSERT_FALSE(intents->opened().empty());
        // The list of opened pages grows from case to case, so the latest entry is the one to
        // compare.
        EXPECT_EQ(intents->opened().back().url, c.url);
    }
    backend->mymarket = static_cast<game::Market>(7);
    const size_t opened = intents->opened().size();
    // Called directly rather than through the panel's button; the count taken before shows that an
    // unknown market neither opens a page nor falls back to the built-in one.
    auth->GoToDownloadNewVersion();
    EXPECT_EQ(intents->opened().size(), opened) << "a market outside the table opens nothing";
}

}  // namespace
