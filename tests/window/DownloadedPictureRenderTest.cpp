// A picture the client holds in memory (a downloaded banner) is decoded by the window like a file
// and drawn with its own pixels; bytes that are no picture draw a placeholder, never a crash.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/FileIO.h"
#include "engine/Scene.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/RecurceDownloadController.h"
#include "support/TempDir.h"
#include "window/TwoColourPng.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The bytes of an 8 x 8 PNG: red on the left half, blue on the right.
std::string RedBluePng(const test::TempDir& dir) {
    const std::string path = window_test::WriteTwoColourPng(dir.File("RedBlue.png"), {255, 0, 0, 255}, {0, 0, 255, 255});
    if (path.empty()) return "";
    return FileIO::ReadFile(path).value_or("");
}

Color Draw(SpritePtr picture, Vector2 at) {
    Scene scene;
    OffscreenRenderer target(540, 960);
    EXPECT_TRUE(target.ok()) << target.error();
    target.frame()->AddPass(std::make_shared<UiRenderPass>());
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Image* image = UiFactory::CreateImage("Banner", canvas->rectTransform(), std::move(picture));
    image->rectTransform()->Stretch();
    scene.Step(1.0f / 60);
    EXPECT_TRUE(target.Render(scene));
    return target.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
}

TEST(DownloadedPictureRenderTest, APictureInMemoryDrawsItsPixels) {
    test::TempDir dir;
    const std::string png = RedBluePng(dir);
    ASSERT_FALSE(png.empty()) << IMG_GetError();
    SpritePtr picture = game::RecurceDownloadController::MakeSprite(png, "Banner.png");
    ASSERT_NE(picture, nullptr);
    const Color left = Draw(picture, {135, 480}), right = Draw(picture, {405, 480});
    EXPECT_TRUE(left.r > 0.8f && left.b < 0.2f) << left.r << ", " << left.g << ", " << left.b;
    EXPECT_TRUE(right.b > 0.8f && right.r < 0.2f) << right.r << ", " << right.g << ", " << right.b;

    // Bytes that only look like a PNG from outside: a placeholder instead.
    auto broken = std::make_shared<Sprite>(*picture);
    std::string bytes = png;
    for (size_t i = 40; i + 12 < bytes.size(); ++i) bytes[i] = 0;
    broken->pngBytes = std::make_shared<const std::string>(bytes);
    broken->textureKey = "download:broken";
    const Color shown = Draw(broken, {135, 480});
    EXPECT_FALSE(shown.r > 0.8f && shown.b < 0.2f && shown.g < 0.2f);
}

}  // namespace
