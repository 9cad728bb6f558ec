// A coin fly-in drawn offscreen over the menu frame: coins in flight between the middle of the
// screen and the top bar while the coin counter counts up, written to a PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"
#include "engine/text/FontSet.h"
#include "support/TempDir.h"

// The sample pages live with the app, which is no library; their one source is built in here.
#include "../../app/FlyInSamplePages.cpp"

using namespace engine;

TEST(FlyInRender, CoinsFlyOverTheMenuWhileTheCounterCounts) {
    if (!text::FontSet::Default().loaded(text::FontSet::Arabic)) GTEST_SKIP() << "Noto fonts missing";
    test::TempDir dir;
    auto silent = Audio::UseSilent();
    OffscreenRenderer target(540, 960);
    ASSERT_TRUE(target.ok()) << target.error();
    target.frame()->AddPass(std::make_shared<ui::UiRenderPass>());
    {
        Scene scene;
        game::FlyInSamplePages::BuildCoin(scene);
        for (int i = 0; i < 95; ++i) scene.Step(1.0f / 60.0f);  // the first coins have landed

        const std::string counter = game::UiCtrl::ins->topMenu->txtCoin->text();
        EXPECT_NE(counter, "1,250") << "the counter has started";
        EXPECT_NE(counter, "2,000") << "and not finished";
        EXPECT_EQ(game::Authorization::Instance->user.coin, 2000);

        ASSERT_TRUE(target.Render(scene));
        const std::string png = dir.File("FlyInCoin.png");
        std::string error;
        ASSERT_TRUE(target.SavePng(png, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(png), 0u);

        // Gold between the top bar and the chest slots: the coins in flight.
        int gold = 0;
        for (int y = 100; y < 680; ++y)
            for (int x = 0; x < 540; ++x) {
                const Color c = target.PixelAt(x, y);
                gold += c.r > 0.9f && c.g > 0.6f && c.g < 0.9f && c.b < 0.4f;
            }
        EXPECT_GT(gold, 1500);
    }
}
