// The start-up's screens drawn offscreen from the game scene against a scripted server, each
// written to a PNG under startup-screens/ in the tests' shared data folder ($MD_TEST_DATA_ROOT or $MD_DATA_DIR, else a temporary one): the splash logo, the login
// buttons, the loading, the network box, the account form (login, register and an error), the
// forced update, the ban box, the old guest panel, the main menu and the name form with its error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"
#include "engine/text/FontSet.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTester.h"
#include "shell/Authorization.h"
#include "shell/GameScene.h"
#include "shell/LoginCtrl.h"
#include "shell/MainCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/RegisterCTRL.h"
#include "shell/SetUserName.h"
#include "shell/Splash.h"
#include "shell/UiCtrl.h"
#include "support/FakeHttp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Returns the whole file as one string. A file that can't be opened gives an empty string rather
// than an error, which would leave the profile answer below as broken JSON.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds the game scene afresh for each test with its answers scripted beforehand. Tests then
// alternate Run, which lets the scene react, with Shot, which saves what it shows; no pixels are
// compared, so the pictures are for looking at.
class StartUpRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here passes over the test body, but TearDown still runs, then with an empty scene
        // pointer, which reset accepts.
        if (!text::FontSet::Default().loaded(text::FontSet::Arabic)) GTEST_SKIP() << "Noto fonts missing";
        Settings::Set("server", "http://backend.test/OrvexKZD/v1");
        http = std::make_shared<test::FakeHttp>(test::FakeHttp::Delivery::Inline);
        std::string error;
        std::optional<Json> config = Assets::LoadJson("config/RemoteConfig.json", &error);
        ASSERT_TRUE(config) << error;
        http->Answer("getRemoteConfig", 200, config->Dump());
        const std::string profile = Read(std::filesystem::path(MD_SOURCE_DIR) / "tests/backend/fixtures/profile_full.json");
        http->Answer("getUserProfile", 200, R"({"timedata": {"unix": 1714910400, "second": 0}, "profile": )" + profile + "}");
        http->Answer("LoginGuest", 200, R"({"data": {"api_token": "tok", "userid": "u1", "guest": true}})");
        // Refuses each account login, which is what brings up the message in the
        // account-login-error picture.
        http->Answer("Login", 401, R"({"status": "password"})");
        // The shared test data folder (the program's own one is removed when it ends).
        const char* data = std::getenv("MD_TEST_DATA_ROOT");
        // An empty variable counts as unset: with MD_TEST_DATA_ROOT empty and MD_DATA_DIR at
        // /data, pictures go to /data/startup-screens.
        if (!data || !*data) data = std::getenv("MD_DATA_DIR");
        folder = (data && *data ? std::filesystem::path(data) : std::filesystem::path(dir.path())) / "startup-screens";
        std::filesystem::create_directories(folder);
        target = std::make_unique<OffscreenRenderer>(Screen::kReferenceWidth / 2, Screen::kReferenceHeight / 2);
        ASSERT_TRUE(target->ok()) << target->error();
        target->frame()->AddPass(std::make_shared<ui::UiRenderPass>());
        scene = std::make_unique<Scene>("Beta Game");
        built = game::GameScene::Build(*scene, http);
        ASSERT_TRUE(built.ok);
        tester = std::make_unique<ui::UiTester>(*scene);
    }
    void TearDown() override {
        // Destroys the scene while the default Http is still in place. The pointers in built and
        // tester lead into it and end here too.
        scene.reset();
        Http::SetDefault(nullptr);
    }
    void Run(float seconds) { scene->Run(seconds, 1.0f / 60.0f); }
    // Renders the scene and writes it as startup-screens/<name>.png.
    void Shot(const std::string& name) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next step,
        // hence the name in the message.
        ASSERT_TRUE(target->Render(*scene)) << name;
        std::string error;
        const std::string path = (folder / (name + ".png")).string();
        ASSERT_TRUE(target->SavePng(path, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(path), 0u) << name;
    }
    game::UiCtrl& ui() { return *built.menu.ui; }

    test::TempDir dir;  // the data folder: no account saved by an earlier run
    test::LogCapture log;
    std::shared_ptr<test::FakeHttp> http;
    std::unique_ptr<OffscreenRenderer> target;
    std::unique_ptr<Scene> scene;
    game::GameScene::Built built;
    std::unique_ptr<ui::UiTester> tester;
    std::filesystem::path folder;
};

TEST_F(StartUpRenderTest, TheSplashTheAccountFormAndTheMessagesAreDrawn) {
    Run(1);
    Shot("splash-logo");
    // 5.2 s in all, by which time the login buttons are expected to have replaced the logo.
    Run(4.2f);
    ASSERT_TRUE(tester->IsVisible("Guest")) << log.Text();
    Shot("login-buttons");

    tester->Click("Login");
    Run(0.5f);
    Shot("account-login");
    built.menu.account->inputUserName->SetText("sara_k");
    built.menu.account->inputPassword->SetText("wrongpass1");
    built.menu.account->SendRequest();
    Run(0.5f);
    Shot("account-login-error");
    // Dismisses the error first, so it doesn't lie over the form reopened below in register mode.
    built.menu.msg->Ok();
    built.menu.account->ClickExit();
    built.menu.account->Init(true);
    Run(0.5f);
    Shot("account-register");
    built.menu.account->Close();

    // Status 0 stands for a request that got no HTTP reply, and replaces the success scripted in
    // SetUp.
    http->Answer("LoginGuest", 0, "");
    tester->Click("Guest");
    Run(0.2f);
    Shot("network-message");
    // Holding starts before Ok sends the guest login again: the reply, now a success, stays back
    // while the loading picture is taken. Release then lets it through and the main menu can open.
    http->Hold(true);
    http->Answer("LoginGuest", 200, R"({"data": {"api_token": "tok", "userid": "u1", "guest": true}})");
    built.menu.msg->Ok();
    Run(0.2f);
    Shot("splash-loading");
    http->Hold(false);
    http->Release();
    Run(2);
    ASSERT_TRUE(ui().mainCtrl->gameObject()->activeInHierarchy()) << log.Text();
    Shot("main-menu");

    ui().OpenWinSetName();
    Run(0.5f);
    ui().setUserName->txtNameUser->SetText("ab");
    ui().setUserName->SubmitNameUser();
    Run(0.2f);
    Shot("name-form-error");

    ui().setUserName->Close();
    ui().loginCtrl->GetComponent<game::LoginCtrl>()->Init();
    Run(0.5f);
    Shot("old-guest-panel");
}

TEST_F(StartUpRenderTest, TheForcedUpdateAndTheBanBoxAreDrawnOverTheSplash) {
    Run(0.5f);
    game::Authorization::Instance->ShowMsgForUserIsBan();
    Run(0.3f);
    Shot("ban-box");
    // Closed first, so that the ban box isn't in the forced-update picture as well.
    built.menu.msg->Close();
    // Switched on directly, without the server's config asking for it: the picture covers the
    // panel's look, not the condition that opens it.
    ui().ForceUpdate->SetActive(true);
    Run(0.3f);
    Shot("forced-update");
}

}  // namespace
