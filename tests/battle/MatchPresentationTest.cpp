// A whole match with its presentation, through the menu's battle button against the bot and a
// scripted server: the background and clouds at the start, the decorations' entry with the versus
// window, the zoom and the start banner with the first wave, the roulette on the wave's boss, the
// flashes of lost hearts, and the exit, zoom-out and clouds' end with the result.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/ProfileTestSupport.h"
#include "battle/GameCTRL.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/actors/CameraZoomAnim.h"
#include "battle/actors/CloudMove.h"
#include "battle/actors/CloudSystem.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/HitScren.h"
#include "battle/actors/MapController.h"
#include "battle/actors/ShakeController.h"
#include "battle/actors/StartGamePlay.h"
#include "battle/actors/StaticGameplayAnim.h"
#include "battle/actors/StaticGameplayAnimCTRL.h"
#include "data/DataController.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "progression/RoadTrophyPreview.h"
#include "shell/Authorization.h"
#include "shell/MenuMatchFixture.h"
#include "shell/MenuScene.h"
#include "shell/UiCtrl.h"
#include "support/FakeHttp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;

namespace {

const char* kOpponent = R"({"userid": "u-5", "nam": "Sohrab", "level": 4, "score": 900,
    "meta": {"play": 10, "win": 4},
    "myUnits": [{"unit": "archer", "lvl": 1}, {"unit": "coldMage", "lvl": 1}, {"unit": "fireMage", "lvl": 1},
                {"unit": "lightningMage", "lvl": 1}, {"unit": "poisoner", "lvl": 1}],
    "activeDeckIndex": 0,
    "myDeck": [{"index": 0, "allDeck": [{"index": 1, "unit": "archer"}, {"index": 2, "unit": "coldMage"},
        {"index": 3, "unit": "fireMage"}, {"index": 4, "unit": "lightningMage"}, {"index": 5, "unit": "poisoner"}]}],
    "deckSticker": []})";

class MatchPresentationTest : public menu_match_test::MenuMatchFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildMenu(5));
        engine::GameObject* camObject = scene.CreateObject("Main Camera");
        camObject->setTag("MainCamera");
        camera = camObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(7);
        ASSERT_NO_FATAL_FAILURE(BuildMatch(kOpponent, true));
    }

    const PresentationSetup::Built& P() const { return m.presentation; }
    float BannerY() const { return P().decorations->ListAnims[0]->transform().position().y; }

    engine::Camera* camera = nullptr;
};

TEST_F(MatchPresentationTest, AWholeMatchShowsItsPresentation) {
    ASSERT_TRUE(P().map && P().clouds && P().roulette && P().zoom && P().banner);
    EXPECT_EQ(UiCtrl::ins->StaticGameplayAnim_.get(), P().decorations.get());
    const float restY = BannerY();

    menu.ui->GoGame();
    Run(2.0f);  // the search ends at 1.5 s: the match is set up and the versus window opens
    ASSERT_TRUE(match->isGamePlay);
    // The background of the player's arena, and the clouds made for this match.
    const int arena = UiCtrl::ins->RoadTrophyPreview ? UiCtrl::ins->RoadTrophyPreview->CurrentArena : 1;
    engine::SpriteRenderer* background = P().map->map.get();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->sprite(),
              engine::SpriteLibrary::Resolve(match->CoreGamePlayData->CoreMapGame.GetMapRefrence(arena)));
    EXPECT_EQ(P().clouds->cloudMoveList.size(), 4u);
    Run(2.5f);  // the decorations have entered by now
    EXPECT_NE(BannerY(), restY);

    // The waves start 6 s after the versus window opened: the zoom, the banner, the roulette.
    Run(3.1f);
    EXPECT_TRUE(P().banner->gameObject()->activeSelf());
    ASSERT_TRUE(P().roulette->gameObject()->activeSelf());
    const EnemyType boss = m.spawner->selectedBoss;
    EXPECT_EQ(P().roulette->enemyType, boss) << "the roulette stops on the wave's boss";
    Run(2.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), P().zoom->zoomInSize);
    EXPECT_FALSE(P().banner->gameObject()->activeSelf());
    Run(5.0f);
    EXPECT_TRUE(P().bossIcon->activeSelf());
    EXPECT_TRUE(P().bossIcon->transform().GetChild(boss == EnemyType::BossDiv ? 0 : 1)->gameObject()->activeSelf());

    // Hearts lost while some are left flash that side's screen.
    match->DecHeart(1);
    EXPECT_TRUE(P().playerFlash->gameObject()->activeSelf());
    m.opp->DecHeart(1);
    EXPECT_TRUE(P().oppFlash->gameObject()->activeSelf());

    // The last heart: no flash, the match ends; the result hides the clouds, the decorations leave
    // and the camera zooms back out.
    match->DecHeart(2);
    EXPECT_FALSE(match->isGamePlay);
    EXPECT_FALSE(P().playerFlash->gameObject()->activeSelf());
    EXPECT_FALSE(P().oppFlash->gameObject()->activeSelf());
    Run(4.0f);
    for (const auto& cloud : P().clouds->cloudMoveList) EXPECT_FALSE(cloud->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), P().zoom->defaultZoomSize);
    EXPECT_FLOAT_EQ(BannerY(), restY);
}

}  // namespace
