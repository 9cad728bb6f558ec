// The settings page in the game scene (MenuScene) with a fixture profile: the create-account
// button by account state, the user id, the support mail and other-games links, the two log-out
// questions (the "تایید" button logs out), and logging out: every preference gone, the scene built
// again once, and its splash running one sequence to the login buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/platform/DesktopStoreIntents.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiTester.h"
#include "shell/MenuScene.h"
#include "shell/MsgCTRL.h"
#include "shell/RegisterCTRL.h"
#include "shell/Setting.h"
#include "shell/Splash.h"
#include "shell/UiCtrl.h"

using namespace game;

namespace {

class SettingTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        intents = std::make_shared<engine::DesktopStoreIntents>();
        engine::Platform::SetStoreIntents(intents);
        BuildScene(profile_test::kSmallUnitTable);
        user().nam = "Rostam";
        user().userId = "u-77";
        Pump(1);
        page = ui->setting->GetComponent<Setting>();
        ASSERT_NE(page, nullptr);
    }

    // The current account: a guest, or a registered one with that e-mail.
    void Account(bool guest, const std::string& email) {
        backend->CurrentUser->Guest = guest;
        backend->CurrentUser->islogin = true;
        backend->CurrentUser->UserId = "u-77";
        backend->CurrentUser->Email = email;
    }
    void Open() {
        page->Init();
        Pump(2);
    }
    engine::ui::Button* CreateButton() { return page->btnCreateAccount.get(); }

    std::shared_ptr<engine::DesktopStoreIntents> intents;
    Setting* page = nullptr;
};

TEST_F(SettingTest, TheCreateAccountButtonIsOffOnlyForARegisteredAccountWithAnEmail) {
    const struct {
        bool guest;
        const char* email;
        bool active;
    } cases[] = {
        {true, "", true},                    // a guest registers
        {true, "guest@example.org", true},   // a guest stays a guest whatever the record holds
        {false, "sara@example.org", false},  // nothing left to add
        {false, "", true},                   // the form then asks for an e-mail only
        {false, "null", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        Account(c.guest, c.email);
        Open();
        ASSERT_TRUE(page->IsOpen());
        EXPECT_EQ(CreateButton()->interactable(), c.active);
        page->Close();
        Pump(2);
    }
    // Logged out the account counts as not registered: the button is on.
    Account(false, "sara@example.org");
    backend->CurrentUser->islogin = false;
    Open();
    EXPECT_TRUE(CreateButton()->interactable());
}

TEST_F(SettingTest, OpeningShowsTheUserIdAndTheButtonOpensTheAccountFormToRegister) {
    Account(true, "");
    ui->GoMain();
    Pump(2);
    engine::ui::UiTester tester(*scene);
    ASSERT_TRUE(tester.Click("MainCtrl/btnSetting")) << "the main page opens the settings";
    Pump(2);
    ASSERT_TRUE(page->IsOpen());
    const std::string text = page->rtlUserID->text();
    EXPECT_EQ(text.substr(text.size() - 4), "u-77");
    EXPECT_NE(text, "u-77") << "the caption comes first";

    ASSERT_TRUE(tester.Click("Setting/Sheet/btnCreateAccount"));
    Pump(2);
    RegisterCTRL* form = page->registerCTRL.get();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsOpen());
}

TEST_F(SettingTest, SupportAndOtherGamesOpenTheirLinks) {
    Account(false, "sara@example.org");
    Open();
    engine::ui::UiTester tester(*scene);
    ASSERT_TRUE(tester.Click("Setting/Sheet/btnSupport"));
    ASSERT_TRUE(tester.Click("Setting/Sheet/btnOrtherGames"));
    ASSERT_EQ(intents->opened().size(), 2u);
    // Reserved characters and the Persian body are percent-encoded.
    EXPECT_EQ(intents->opened()[0].url, "mailto:" + Setting::SupportAddress() +
                                            "?subject=Support%20UserID%3A%20u-77&body=" +
                                            Setting::PercentEncode(Setting::BODY));
    EXPECT_EQ(Setting::PercentEncode("a&b=c?d"), "a%26b%3Dc%3Fd");
    EXPECT_EQ(Setting::PercentEncode("م"), "%D9%85");
    EXPECT_EQ(intents->opened()[1].url, "myket://developer/com.mergedefence.game");
    EXPECT_EQ(intents->opened()[1].package, "");
}

TEST_F(SettingTest, TheLogOutQuestionsLogOutOnlyThroughTheConfirmButton) {
    const struct {
        bool guest;
        const char* message;
        bool closeShown;
    } cases[] = {
        {false, "msg_Description_LogOutAccount", false},
        {true, "msg_Description_LogOutAccountGuest", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Account(c.guest, "sara@example.org");
        Open();
        page->LogOutAccount();
        Pump(1);
        ASSERT_TRUE(msg->bg->activeSelf());
        EXPECT_EQ(msg->msg->text(), c.message);  // no key table in this scene: the key itself
        EXPECT_EQ(msg->btnClose->activeSelf(), c.closeShown);
        EXPECT_EQ(msg->txtBtnYes->text(), "لغو");
        EXPECT_EQ(msg->txtBtnNo->text(), "تایید");
        // "لغو" keeps the player in; for a registered account it also closes the page.
        msg->Yes();
        Pump(2);
        EXPECT_TRUE(backend->CurrentUser->islogin);
        EXPECT_EQ(page->IsOpen(), c.guest);
        page->Close();
        Pump(2);
    }
    // "تایید" logs out.
    Account(true, "");
    Open();
    page->LogOutAccount();
    Pump(1);
    msg->No();
    EXPECT_FALSE(OrvexBackEnd::Ins->CurrentUser->islogin);
}

// Logging out in a scene whose builder makes the game's menu with its start-up.
class LogoutTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        engine::ui::Localization::SetAvailableLocales({{"en", "English"}, {"fa", "فارسی"}});
        engine::ui::Localization::SetInitialized(true);
        scene = std::make_unique<engine::Scene>("Beta Game");
        scene->SetBuilder([this](engine::Scene& s) {
            ++builds;
            MenuSetup setup;
            setup.http = http;
            setup.unitTable = profile_test::kSmallUnitTable;
            setup.runStartUp = true;
            menu = MenuScene::Build(s, setup);
        });
        scene->Build();
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) scene->Step(1.0f / 60);
    }

    int builds = 0;
    MenuObjects menu;
};

TEST_F(LogoutTest, LoggingOutDeletesEveryPreferenceAndReloadsOnceToTheLoginButtons) {
    OrvexBackEnd* before = menu.backend.get();
    before->CurrentUser->token = "tok-1";
    before->CurrentUser->islogin = true;
    before->CurrentUser->Guest = false;
    before->CurrentUser->Email = "sara@example.org";
    before->SaveCurrentUser();
    for (const char* key : {"SelectedLanguage", "LikeSystem", "LikeSystemLevel", "LikeSystem_IsLike2",
                            "Take_Rate_fromUser", "indexShowOffer", "FirstQuest"})
        engine::PlayerPrefs::SetString(key, "1");
    engine::PlayerPrefs::Save();
    Frames(0.1f);
    ASSERT_EQ(builds, 1);

    Setting* page = UiCtrl::ins->setting->GetComponent<Setting>();
    page->Init();
    page->LogOutAccount();
    Frames(0.05f);
    ASSERT_TRUE(MsgCTRL::ins->bg->activeSelf());
    MsgCTRL::ins->No();
    Frames(0.05f);
    EXPECT_EQ(builds, 2) << "the scene is built again once";

    engine::PlayerPrefs::Reset();  // what is on disk
    for (const char* key : {"CurrentUser", "SelectedLanguage", "LikeSystem", "LikeSystemLevel", "LikeSystem_IsLike2",
                            "Take_Rate_fromUser", "indexShowOffer", "FirstQuest"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;

    // The reloaded splash runs its one sequence: the logo, then the buttons after five seconds.
    Splash* splash = UiCtrl::ins->splash.get();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Logo->activeSelf());
    EXPECT_FALSE(splash->pageBtns->activeSelf());
    Frames(Splash::kLogoSeconds + Splash::kLoadingSeconds + 0.2f);
    EXPECT_FALSE(splash->Logo->activeSelf());
    EXPECT_TRUE(splash->pageBtns->activeSelf()) << "no account: the login buttons";
    Frames(4);
    EXPECT_TRUE(splash->pageBtns->activeSelf());
    EXPECT_FALSE(splash->Logo->activeSelf()) << "no second sequence";
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(OrvexBackEnd::Ins->CurrentUser->islogin);
}

}  // namespace
