// A raw image whose picture range goes beyond 0..1 repeats its picture when drawn by the window's
// software renderer (scrolling and tiled backgrounds), instead of leaving the rectangle empty.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/TempDir.h"
#include "window/TwoColourPng.h"

using namespace engine;
using namespace engine::ui;

namespace {

// An 8 x 8 picture: red on the left half, green on the right.
std::string WriteRedGreen(const test::TempDir& dir) {
    return window_test::WriteTwoColourPng(dir.File("RedGreen.png"), {255, 0, 0, 255}, {0, 255, 0, 255});
}

TEST(RawImageRepeatTest, APictureRangeBeyondOneRepeatsThePicture) {
    test::TempDir dir;
    const std::string path = WriteRedGreen(dir);
    ASSERT_FALSE(path.empty()) << IMG_GetError();
    SpritePtr picture = SpriteLibrary::FromPng(path, "RedGreen", "Test[RedGreen]");
    ASSERT_NE(picture, nullptr);

    struct Case {
        Rect uv;
        const char* quarters;  // what each quarter of the screen shows, left to right
    };
    const Case cases[] = {
        {Rect(0, 0, 1, 1), "rrgg"},
        {Rect(0.5f, 0, 1, 1), "ggrr"},     // scrolled half a picture: the right half wraps round
        {Rect(0, 0, 2, 1), "rgrg"},        // two pictures side by side
        {Rect(-1.5f, 3, 1, 1), "ggrr"},    // far from 0..1 in both axes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarters);
        Scene scene;
        OffscreenRenderer target(540, 960);
        ASSERT_TRUE(target.ok()) << target.error();
        target.frame()->AddPass(std::make_shared<UiRenderPass>());
        Canvas* canvas = UiFactory::CreateCanvas("Canvas");
        RawImage* image = RectTransform::Create("Background", canvas->rectTransform())->gameObject()->AddComponent<RawImage>();
        image->rectTransform()->Stretch();
        image->SetTexture(picture);
        image->SetUvRect(c.uv);
        scene.Step(1.0f / 60);
        ASSERT_TRUE(target.Render(scene));
        for (int q = 0; q < 4; ++q) {
            const Color pixel = target.PixelAt(540 * (2 * q + 1) / 8, 480);
            const bool red = pixel.r > 0.8f && pixel.g < 0.2f, green = pixel.g > 0.8f && pixel.r < 0.2f;
            EXPECT_TRUE(c.quarters[q] == 'r' ? red : green)
                << "quarter " << q << ": " << pixel.r << ", " << pixel.g << ", " << pixel.b;
        }
    }
}

}  // namespace
