// The window's whole match (--match), headless: it builds, opens on the versus window, the bot
// and the waves start from there with the zoom and the roulette, and nothing logs an error.
#include <gtest/gtest.h>

#include "MatchWindow.h"
#include "battle/GameCTRL.h"
#include "battle/actors/CameraZoomAnim.h"
#include "battle/actors/ShakeController.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentAudio.h"
#include "support/LogCapture.h"

namespace {

TEST(MatchWindowTest, PlaysAMatchWithItsPresentation) {
    auto silent = engine::Audio::UseSilent();
    engine::Random::InitState(3);
    test::LogCapture log;
    engine::Scene scene("Match");
    scene.SetBuilder(&game::MatchWindow::Build);
    scene.Build();
    scene.Run(1, 1.0f / 60);
    game::GameCTRL* match = game::GameCTRL::ins;
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->isGamePlay);
    game::CameraZoomAnim* zoom = game::CameraZoomAnim::Instance;
    ASSERT_NE(zoom, nullptr);
    engine::Camera* camera = zoom->gameObject()->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), zoom->defaultZoomSize);
    engine::GameObject* roulette = match->shakeController.get();
    ASSERT_NE(roulette, nullptr);
    EXPECT_FALSE(roulette->activeSelf());

    scene.Run(6, 1.0f / 60);  // past the hand-over: the waves run
    EXPECT_TRUE(roulette->activeSelf()) << "the first wave's boss is being chosen";
    scene.Run(2, 1.0f / 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), zoom->zoomInSize);
    scene.Run(20, 1.0f / 60);
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    scene.Clear();
}

}  // namespace
