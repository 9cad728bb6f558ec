// The end of start-up: a player who has played a match gets the menu, a new player the tutorial.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/MetaData.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "battle/GameCTRL.h"
#include "shell/Authorization.h"
#include "shell/DebugCTRL.h"
#include "shell/UiCtrl.h"

using namespace game;

namespace {

// Runs UiCtrl::Init in small hand-built scenes and checks which top-level object it leaves active.
// The first test varies the play count in the profile's metadata, the second the debug flag of
// GameCTRL, and then switches the view with ActiveUi. Each case builds its own Scene, so nothing
// carries over to the next one. What Init works from, the profile and the hub's fields, must be in
// place before the call.
TEST(UiCtrlInit, PlayedMatchesChooseTheMenuOrTheTutorial) {
    struct Case {
        // The cases sit on both sides of the boundary: 0 and a missing count lead to the tutorial,
        // while 1 is already enough for the menu.
        const char* meta;
        bool menu;
    } cases[] = {{R"({"play": 0})", false}, {R"({})", false}, {R"({"play": 1})", true}, {R"({"play": 250})", true}};
    for (const Case& c : cases) {
        engine::Scene scene("Beta Game");
        auto* auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
        auto doc = engine::Json::Parse(c.meta);
        ASSERT_TRUE(doc);
        auth->user.myMetaData = MetaData(JsonNode(*doc));
        auto* hub = scene.CreateObject("UiCtrl")->AddComponent<UiCtrl>();
        engine::GameObject* ui = scene.CreateObject("ui");
        engine::GameObject* tutorial = scene.CreateObject("tutorial");
        // Both start inactive, so whichever is active afterwards was switched on by Init.
        ui->SetActive(false);
        tutorial->SetActive(false);
        hub->ui = ui;
        hub->tutorial = tutorial;
        hub->isTutorial = c.menu;  // the opposite of what Init must leave

        hub->Init();
        EXPECT_EQ(ui->activeSelf(), c.menu) << c.meta;
        EXPECT_EQ(tutorial->activeSelf(), !c.menu) << c.meta;
        EXPECT_EQ(hub->isTutorial, !c.menu) << c.meta;
    }
}

}  // namespace

namespace {

TEST(UiCtrlInit, TheDebugButtonShowsExactlyInDebugModeAndThePanelsFollowTheView) {
    for (bool debugMode : {false, true}) {
        SCOPED_TRACE(debugMode);
        engine::Scene scene("Beta Game");
        auto* auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
        auth->user.myMetaData = MetaData(JsonNode(*engine::Json::Parse(R"({"play": 3})")));
        auto* match = scene.CreateObject("GameCTRL")->AddComponent<GameCTRL>();
        match->_isDebugMode = debugMode;
        auto* debug = scene.CreateObject("DebugCTRL")->AddComponent<DebugCTRL>();
        debug->myBtn = scene.CreateObject("myBtn");
        debug->btnUI = scene.CreateObject("btnUI");
        debug->btnGamePlay = scene.CreateObject("btnGamePlay");
        // Hidden first, so a button seen active later was shown by the hub's calls and not left on
        // from its creation.
        for (const auto& o : {debug->myBtn, debug->btnUI, debug->btnGamePlay}) o->SetActive(false);
        auto* hub = scene.CreateObject("UiCtrl")->AddComponent<UiCtrl>();
        // The tutorial field stays null here; a play count of 3 takes the menu branch.
        hub->ui = scene.CreateObject("ui");

        hub->Init();
        EXPECT_EQ(debug->myBtn->activeSelf(), debugMode);
        EXPECT_EQ(debug->isDebugMode, debugMode);
        hub->ActiveUi(false);  // into the battle
        EXPECT_EQ(debug->btnGamePlay->activeSelf(), debugMode);
        EXPECT_FALSE(debug->btnUI->activeSelf());
        hub->ActiveUi(true);
        EXPECT_EQ(debug->btnUI->activeSelf(), debugMode);
        EXPECT_FALSE(debug->btnGamePlay->activeSelf());
    }
}

}  // namespace
