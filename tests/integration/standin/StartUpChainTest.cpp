// The game scene's start-up against the stand-in over real HTTP, driven through its buttons: the
// splash's waits and login buttons, the guest login to the main menu, the saved account on a
// second start, the forced update, the ban box, the network message with its retry, the name form
// and the account form's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "StandInFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/metaDataHndlr.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTester.h"
#include "shell/Authorization.h"
#include "shell/GameScene.h"
#include "shell/Language.h"
#include "shell/MainCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/RegisterCTRL.h"
#include "shell/SetUserName.h"
#include "shell/Splash.h"
#include "shell/UiCtrl.h"
#include "social/InvaiteController.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/TutorialCTRL.h"
#include "battle/DragController.h"
#include "battle/GameCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "support/CountingHttp.h"
#include "support/LogCapture.h"

namespace standin_test {
namespace {

// Every step advances game time by a sixtieth of a second, so the frame counts in the tests read
// as time: 30 frames are half a second, 120 are two.
constexpr float kFrame = 1.0f / 60.0f;

// Fails the requests to one server function (status 0, as a lost connection) while armed.
class FailingHttp : public engine::IHttpClient {
public:
    explicit FailingHttp(std::shared_ptr<engine::IHttpClient> inner) : inner_(std::move(inner)) {}
    void Send(engine::HttpRequest request, engine::HttpCallback done) override {
        const std::string fail = failing;
        // The name is compared with the end of the address. The length check has to come first,
        // because the subtraction is unsigned and would wrap round for an address shorter than the
        // name.
        if (!fail.empty() && request.url.size() >= fail.size() &&
            request.url.compare(request.url.size() - fail.size(), fail.size(), fail) == 0) {
            // Each arming fails one request. It is cleared before the callback runs, because the
            // callback may send the same function again at once and that retry has to get through.
            failing.clear();
            engine::HttpResponse lost;
            lost.error = "connection lost";
            done(lost);
            return;
        }
        inner_->Send(std::move(request), std::move(done));
    }
    std::string failing;  // main thread only: set before the request is sent

private:
    std::shared_ptr<engine::IHttpClient> inner_;
};

class StartUpChainTest : public StandInFixture {
protected:
    // The base set-up runs first because the service address comes from its server. The address,
    // the app version and the client chain are all in place before the first scene is built.
    void SetUp() override {
        StandInFixture::SetUp();
        log = std::make_unique<test::LogCapture>();
        engine::Settings::Set("server", server->ServiceUrl());
        // The forced-update tests rest on this version: a minimum of 1.4 or 9.0 is above 1.3, so
        // the client counts as too old.
        engine::Device::SetAppVersion("1.3");
        counter = std::make_shared<test::CountingHttp>(engine::MakeCurlHttpClient());
        failing = std::make_shared<FailingHttp>(counter);
        StartClient();
    }
    void TearDown() override {
        // The scene goes first, while the clients it was built with are still held here. The log
        // capture outlives both, and the server is left to the base class at the end.
        scene.reset();
        engine::Http::SetDefault(nullptr);
        failing.reset();
        counter.reset();
        log.reset();
        StandInFixture::TearDown();
    }

    // A new game scene, as at launch (the preferences, and with them a saved account, stay).
    void StartClient() {
        // The old scene is destroyed before the new one is constructed; a plain assignment would
        // have both alive for a moment. Pointers taken from the earlier scene are dead from here
        // on.
        scene.reset();
        scene = std::make_unique<engine::Scene>("Beta Game");
        game::GameScene::Built built = game::GameScene::Build(*scene, failing);
        ASSERT_TRUE(built.ok);
        menu = built.menu;
        // The tester is bound to one scene, so each start needs its own.
        tester = std::make_unique<engine::ui::UiTester>(*scene);
    }
    // One frame; with requests in flight it waits (bounded) for the next answer.
    void Frame() {
        // Both values are read before the step. An answer that lands during the step then already
        // counts as new, and a request sent by this step is waited for from the next frame on.
        const size_t seen = counter->Completed();
        const bool pending = counter->Pending() > 0;
        scene->Step(kFrame);
        // Game time runs much faster here than real time. Without this wait a loop could use up
        // its frames before the server had answered; the limit of 200 milliseconds keeps a missing
        // answer from blocking the test.
        if (pending) counter->WaitBeyond(seen, std::chrono::milliseconds(200));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The condition is checked before each frame and once more after the last, so one that already
    // holds steps nothing. The default of 600 frames is ten seconds of game time.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    game::UiCtrl& ui() { return *menu.ui; }
    game::Splash& splash() { return *menu.splash; }
    // An active main menu is not enough: it counts as shown only when the splash is gone as well.
    bool MenuShown() { return ui().mainCtrl && ui().mainCtrl->gameObject()->activeInHierarchy() && !SplashShown(); }
    bool SplashShown() { return splash().gameObject()->activeInHierarchy(); }
    bool ButtonsShown() { return tester->IsVisible("Guest"); }
    bool BoxShown() { return menu.msgPanel && menu.msgPanel->activeInHierarchy(); }
    std::string BoxTitle() { return menu.msg->title ? menu.msg->title->text() : std::string(); }
    std::string BoxText() { return menu.msg->msg ? menu.msg->msg->text() : std::string(); }
    // The text the box shows for a key (the key itself when the table has none).
    static std::string Shown(const char* key) { return game::Language::GetValue(key); }
    // The slash before and the space after make the whole function name match, so a longer name
    // with the same beginning or end is not counted. The log is read afresh on each call, and
    // requests from earlier client starts count too.
    int Count(const std::string& function) {
        const std::vector<std::string> lines = ServerLog();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("/" + function + " ") != std::string::npos;
        }));
    }
    // Presses the guest button once it shows and steps until the menu opens.
    void GuestToMenu() {
        ASSERT_TRUE(StepUntil([&] { return ButtonsShown(); }));
        ASSERT_TRUE(tester->Click("Guest"));
        ASSERT_TRUE(StepUntil([&] { return MenuShown(); })) << log->Text();
    }
    // This goes through the current back end, so a token to be compared across a restart has to be
    // copied before StartClient.
    std::string AccountToken() { return game::OrvexBackEnd::Ins->CurrentUser->token; }

    std::unique_ptr<test::LogCapture> log;
    std::shared_ptr<test::CountingHttp> counter;
    std::shared_ptr<FailingHttp> failing;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::ui::UiTester> tester;
    game::MenuObjects menu;
};

TEST_F(StartUpChainTest, AFreshInstallShowsTheLoginButtonsAfterTheWaitsAndTheGuestButtonOpensTheMenu) {
    // The first run stops 10 frames short of the two waits together and the next 20 frames end 10
    // past them, so the buttons must appear within that window.
    Frames(static_cast<int>((game::Splash::kLogoSeconds + game::Splash::kLoadingSeconds) * 60) - 10);
    EXPECT_TRUE(SplashShown());
    EXPECT_FALSE(ButtonsShown()) << "the buttons wait for the logo and the loading";
    Frames(20);
    ASSERT_TRUE(ButtonsShown());
    EXPECT_EQ(counter->Completed(), 0u) << "nothing is asked before a login";

    GuestToMenu();
    EXPECT_TRUE(game::OrvexBackEnd::Ins->IsFirstSession);
    EXPECT_EQ(Count("getRemoteConfig"), 1);
    EXPECT_EQ(Count("getUserProfile"), 1);
    // The id from the profile and the id from the login have to name the same account.
    EXPECT_EQ(game::Authorization::Instance->user.userId, game::OrvexBackEnd::Ins->CurrentUser->UserId);
    EXPECT_FALSE(BoxShown()) << BoxTitle();
}

TEST_F(StartUpChainTest, TheNameFormSendsSetNamAndOpensTheInvitationPage) {
    GuestToMenu();
    ui().OpenWinSetName();
    Frames(2);
    ASSERT_TRUE(tester->IsVisible("SetUserName/Sheet/txtNameUser"));
    tester->Type("SetUserName/Sheet/txtNameUser", "ab");
    tester->Click("SetUserName/Sheet/btnSubmit");
    Frames(2);
    EXPECT_EQ(tester->GetText("SetUserName/Sheet/errorSintaxName"), "خطا: اسم شما نمیتواند کمتر از 3 حرف داشته باشد. ");
    // The two-letter name is refused by the form itself, so nothing reaches the server.
    EXPECT_EQ(Count("SetNam"), 0);

    // Typing adds to what the field holds: "ab" and then "c" give "abc", the shortest name the
    // form lets through.
    tester->Type("SetUserName/Sheet/txtNameUser", "c");
    tester->Click("SetUserName/Sheet/btnSubmit");
    ASSERT_TRUE(StepUntil([&] { return ui().InvaiteController->IsOpen(); })) << log->Text();
    EXPECT_EQ(Count("SetNam"), 1);
    EXPECT_EQ(game::Authorization::Instance->user.nam, "abc");
    EXPECT_EQ(ui().txtUserName->text(), "abc");
    Frames(30);
    EXPECT_FALSE(ui().setUserName->IsOpen());
    // Read from the server, since the checks above see only the client's own copy.
    EXPECT_EQ(ProfileOf(AccountToken())["nam"], "abc") << "the server keeps the name";
}

TEST_F(StartUpChainTest, ASecondStartWithTheSavedAccountGoesStraightToTheMenu) {
    GuestToMenu();
    const std::string token = AccountToken();
    StartClient();
    ASSERT_TRUE(StepUntil([&] { return MenuShown(); })) << log->Text();
    EXPECT_EQ(AccountToken(), token);
    // One guest login over two starts, but one profile request for each, shows that the second
    // start used the saved account.
    EXPECT_EQ(Count("LoginGuest"), 1) << "no second guest account";
    EXPECT_EQ(Count("getUserProfile"), 2);
}

// The stand-in's own default (no --skip-tutorial): a new account starts at play count 0. The
// shipped configuration carries what a match needs (the bot's tuning).
TEST_F(StartUpChainTest, AFreshAccountOnTheStandInsDefaultStartsTheTutorialMatchAtItsWelcome) {
    // The options have to be set before the restart, and the restart has to come before the guest
    // button, so that the account is created with the new play count.
    newPlayerPlayCount = standin::BackendOptions().newPlayerPlayCount;
    configPath = std::string(MD_SOURCE_DIR) + "/assets/config/RemoteConfig.json";
    RestartServer();
    ASSERT_TRUE(StepUntil([&] { return ButtonsShown(); }));
    ASSERT_TRUE(tester->Click("Guest"));
    ASSERT_TRUE(StepUntil([&] { return ui().isTutorial && game::TutorialCTRL::ins; })) << log->Text();
    game::TutorialCTRL& script = *game::TutorialCTRL::ins;
    EXPECT_TRUE(game::GameCTRL::ins->isTutorial);
    EXPECT_FALSE(game::GameCTRL::ins->isEnd) << "the welcome keeps the end disarmed";
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(ui().tutorial->activeInHierarchy());
    EXPECT_EQ(script.currentStep, 0);
    ASSERT_TRUE(script.objDialog->activeInHierarchy());
    EXPECT_EQ(script.txtDialog->text(), script.tutorialData->GetTutorial(0)->dialog);
    EXPECT_EQ(Count("findOpp"), 0) << "the tutorial match searches no opponent";
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

// The tutorial match headless: the script's taps answered as they come, its guided merges dragged
// and, once the board is the player's, a spawn whenever one can be paid for, until the match ends
// through the normal end of match, won, and its report is answered; the next start then opens the
// menu.
TEST_F(StartUpChainTest, AFreshAccountPlaysTheTutorialMatchToItsEndAndTheNextStartOpensTheMenu) {
    newPlayerPlayCount = standin::BackendOptions().newPlayerPlayCount;
    configPath = std::string(MD_SOURCE_DIR) + "/assets/config/RemoteConfig.json";
    RestartServer();
    ASSERT_TRUE(StepUntil([&] { return ButtonsShown(); }));
    ASSERT_TRUE(tester->Click("Guest"));
    ASSERT_TRUE(StepUntil([&] { return game::TutorialCTRL::ins != nullptr; })) << log->Text();
    game::GameCTRL& match = *game::GameCTRL::ins;
    game::UnitCreator& creator = *match.UnitCreator;
    // Each pair is the unit to drag and the unit to drop it on. The order is a priority: the first
    // pair with both units present and the dragged one free to move is used.
    const std::pair<int, int> merges[] = {{6, 2}, {11, 9}, {15, 8}, {7, 1}, {8, 2}, {9, 1}, {1, 2}};
    // Kept outside the script object and noted before each action, so the last step can still be
    // checked after the match. It stays -1 if the script never acted.
    int lastStep = -1;
    auto play = [&](int frame) {
        game::TutorialCTRL* script = game::TutorialCTRL::ins;
        // Acting on every fifteenth frame gives four actions per second of game time and leaves
        // the script frames to react in between.
        if (!script || frame % 15 != 0) return;
        lastStep = script->currentStep;
        if (script->isClickOnDialog) script->ClickOnDialog();
        else if (script->currentClick) script->actiomClick();
        // The step is read again here because the tap above may have moved the script on. At step
        // 42 units are created for as long as the creator allows it.
        if (script->currentStep == 42 && creator.CanCreateUnit()) script->ClickBtnCreateUnit();
        // Only steps 13 and 17 go on to the merges below.
        if (script->currentStep != 13 && script->currentStep != 17) return;
        for (const auto& [from, onto] : merges) {
            game::Unit* unit = creator.GetUnit(from);
            game::Unit* target = creator.GetUnit(onto);
            // A pair is passed over while one of its units is missing, or while the dragged one is
            // being destroyed or may not be dragged; a later action tries it again.
            if (!unit || !target || unit->IsDestroy || !unit->DragController || !unit->DragController->canDrag) continue;
            unit->DragController->Press();
            unit->DragController->DragTo(target->transform().position());
            unit->DragController->Release();
            // One merge per action, because a merge changes the board that the remaining pairs
            // would be looked up on.
            return;
        }
    };
    int frame = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The player acts inside the condition, so once before each frame. The limit of 60 * 600
        // frames is ten minutes of game time.
        play(++frame);
        return match.isEndGamePlay && !match.isTutorial;
    }, 60 * 600)) << "step " << (game::TutorialCTRL::ins ? game::TutorialCTRL::ins->currentStep : -1);
    EXPECT_EQ(lastStep, 42) << "the whole script was played";
    EXPECT_TRUE(match.winPlayer);
    EXPECT_EQ(Count("endMatchV3"), 1);
    EXPECT_EQ(Count("findOpp"), 0);
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();

    StartClient();
    ASSERT_TRUE(StepUntil([&] { return MenuShown(); })) << log->Text();
    EXPECT_FALSE(ui().isTutorial);
}

TEST_F(StartUpChainTest, AVersionBelowMinActiveVersionStopsAtTheForcedUpdate) {
    std::ifstream in(FixturePath("RemoteConfig.json"));
    // The fixture's configuration is copied and one value changed, so the version is the only
    // reason to stop.
    Json config = Json::parse(in);
    config["minActiveVersion"] = 1.4;
    configPath = dir.Write("config-update.json", config.dump());
    RestartServer();

    ASSERT_TRUE(StepUntil([&] { return ButtonsShown(); }));
    tester->Click("Guest");
    ASSERT_TRUE(StepUntil([&] { return ui().ForceUpdate->activeInHierarchy(); })) << log->Text();
    // Two more seconds give a chain that wrongly went on the time to ask for the profile.
    Frames(120);
    EXPECT_EQ(Count("getRemoteConfig"), 1);
    EXPECT_EQ(Count("getUserProfile"), 0) << "the profile is never asked";
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(tester->IsVisible("ForceUpdate/Sheet/btnUpdate")) << "the window shows over the splash";
    EXPECT_FLOAT_EQ(game::Authorization::Instance->minActiveVersion, 1.4f);
}

TEST_F(StartUpChainTest, ABannedPlayerStopsAtTheBanBoxBeforeSegmentsTestsAndTheDataStage) {
    GuestToMenu();
    // The ban is written into the stored profile, so the account has to exist first; the second
    // start then reads it.
    EditPlayer(IdOf(AccountToken()), [](Json& me) { me["profile"]["isBan"] = true; });
    // The first start may have sent segments already, so the count is compared with this value and
    // not with zero.
    const int segmentsBefore = Count("Update_Seg_DB");
    StartClient();
    ASSERT_TRUE(StepUntil([&] { return BoxShown(); })) << log->Text();
    Frames(120);
    EXPECT_EQ(BoxTitle(), Shown("Title_IsBan"));
    EXPECT_TRUE(game::Authorization::Instance->user.isban);
    EXPECT_TRUE(SplashShown());
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(Count("Update_Seg_DB"), segmentsBefore);
    EXPECT_EQ(Count("Set_ABTestGroup"), 0);
    EXPECT_TRUE(game::metaDataHndlr::ins->Metadata.AllMySegment.empty());
    // The fixture creates accounts with play count 1, so this value must have come from the
    // server's profile.
    EXPECT_EQ(game::Authorization::Instance->user.myMetaData.PlayCount(), 1) << "the profile itself was read";
}

TEST_F(StartUpChainTest, AStoppedServerGivesTheNetworkMessageAndOkAfterTheRestartGoesOn) {
    GuestToMenu();
    StopServer();
    StartClient();
    ASSERT_TRUE(StepUntil([&] { return BoxShown(); })) << log->Text();
    EXPECT_EQ(BoxTitle(), Shown("msg_Title_NetworkProblem"));
    EXPECT_FALSE(menu.msg->btnClose && menu.msg->btnClose->activeSelf()) << "no close button";
    // The server has to be back before Ok is pressed, because Ok repeats the failed request in the
    // same scene.
    StartServer();
    ASSERT_TRUE(tester->Click("Buttons/Ok"));
    ASSERT_TRUE(StepUntil([&] { return MenuShown(); })) << log->Text();
}

TEST_F(StartUpChainTest, TheProfileRetryRunsTheVersionCheckFirst) {
    GuestToMenu();
    StartClient();
    // Armed after the start, before any frame has run. The failure is used up by the first profile
    // request, so a second one would reach the server and show in the count below.
    failing->failing = "getUserProfile";
    ASSERT_TRUE(StepUntil([&] { return BoxShown(); })) << log->Text();
    EXPECT_EQ(BoxTitle(), Shown("msg_Title_NetworkProblem"));
    const int profiles = Count("getUserProfile");
    // The configuration changed in the meantime: the retry finds the app too old.
    engine::Json config = engine::Json::MakeObject();
    // Only the client's copy of the configuration changes; no request is needed for the retry to
    // see it.
    config.Set("minActiveVersion", 9.0);
    menu.remote->SetConfig(config);
    menu.msg->Ok();
    ASSERT_TRUE(StepUntil([&] { return ui().ForceUpdate->activeInHierarchy(); }));
    Frames(30);
    EXPECT_EQ(Count("getUserProfile"), profiles) << "no request after a failed version check";
}

// The account form against the stand-in's answers: refusals by the server, mapped to their keys.
TEST_F(StartUpChainTest, AccountLoginRefusalsShowTheirMessages) {
    ASSERT_TRUE(StepUntil([&] { return ButtonsShown(); }));
    ASSERT_TRUE(tester->Click("Login"));
    Frames(2);
    ASSERT_TRUE(menu.account->IsOpen());
    EXPECT_FALSE(ButtonsShown());
    struct Case {
        const char* name;
        const char* password;
        const char* key;
    };
    // A registered account to log in to, made beside the client.
    NewGuest();
    const std::string userOfToken = IdOf(token);
    Answer made = Post("CompleteRegistration", Json{{"api_token", token}, {"userid", userOfToken},
                                                    {"username", "sara_k"}, {"password", "opensesame"}});
    ASSERT_EQ(made.status, 200) << made.body;
    // "Sara_K" differs from the registered "sara_k" only in case and is answered with the password
    // message, so the name was found and only the password refused.
    for (const Case& c : {Case{"nobody1", "password1", "error_Description_Login_Username"},
                          Case{"Sara_K", "wrongpass1", "error_Description_Login_Password"}}) {
        // The fields keep their text after a refusal and typing adds to it, so they are emptied
        // for each case.
        menu.account->inputUserName->SetText("");
        menu.account->inputPassword->SetText("");
        tester->Type("inputUserName", c.name);
        tester->Type("inputPassword", c.password);
        tester->Click("btnSend");
        ASSERT_TRUE(StepUntil([&] { return BoxShown(); })) << c.name;
        EXPECT_EQ(BoxText(), Shown(c.key)) << c.name;
        // The box has to be closed before the next case, or the wait for it would end at once on
        // the old message.
        menu.msg->Ok();
        Frames(2);
    }
    EXPECT_TRUE(menu.account->IsOpen()) << "a refused login keeps the form";
    // The configuration is first asked after an accepted login, so two refusals leave the count at
    // zero.
    EXPECT_EQ(Count("getRemoteConfig"), 0);
    tester->Click("RegisterCTRL/back/btnClose");
    Frames(2);
    EXPECT_TRUE(ButtonsShown()) << "closing the form brings the buttons back";

    // The right name (in any case) and password: the chain runs and the menu opens.
    ASSERT_TRUE(tester->Click("Login"));
    Frames(2);
    tester->Type("inputUserName", "SARA_k");
    tester->Type("inputPassword", "opensesame");
    tester->Click("btnSend");
    ASSERT_TRUE(StepUntil([&] { return MenuShown(); })) << log->Text();
    EXPECT_FALSE(game::OrvexBackEnd::Ins->CurrentUser->Guest);
    EXPECT_EQ(game::OrvexBackEnd::Ins->CurrentUser->Password, "") << "the password is not kept";
}

}  // namespace
}  // namespace standin_test
