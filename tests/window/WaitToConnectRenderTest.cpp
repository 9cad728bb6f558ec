// The connection overlay drawn offscreen: the dimmed cover over the whole screen, the panel in the
// middle with its text, written to a PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Scene.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"
#include "engine/text/FontSet.h"
#include "social/SocialTemplates.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

TEST(WaitToConnectRender, TheOverlayDimsTheScreenAndShowsItsPanelAndText) {
    if (!text::FontSet::Default().loaded(text::FontSet::Arabic)) GTEST_SKIP() << "Noto fonts missing";
    test::TempDir dir;
    test::LogCapture log;  // no match client here: the overlay says so and stays up
    OffscreenRenderer target(540, 960);
    ASSERT_TRUE(target.ok()) << target.error();
    target.frame()->AddPass(std::make_shared<ui::UiRenderPass>());
    Scene scene;
    game::SocialTemplates::WaitToConnect().Instantiate();
    scene.Run(0.1f);
    ASSERT_TRUE(target.Render(scene));
    const std::string png = dir.File("WaitToConnect.png");
    std::string error;
    ASSERT_TRUE(target.SavePng(png, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(png), 0u);

    // A corner is the dark cover; the panel's colour fills its middle band; the text is light.
    const Color corner = target.PixelAt(10, 10);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.3f);
    const Color panel = target.PixelAt(270 - 150, 480);
    EXPECT_NEAR(panel.r, 0.15f, 0.03f);
    EXPECT_NEAR(panel.b, 0.27f, 0.03f);
    int light = 0;
    for (int y = 440; y < 520; ++y)
        for (int x = 130; x < 410; ++x) {
            const Color c = target.PixelAt(x, y);
            light += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
        }
    EXPECT_GT(light, 50);
}
