// Renders the UI sample screen with the window's software renderer and checks what reaches the
// pixels: Persian runs right to left, Latin left to right, and clipping works.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"
#include "engine/text/FontSet.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTester.h"

// The sample screen lives with the app, which is no library; its one source is built in here.
#include "../../app/UiSampleScreen.cpp"

using namespace engine;
using namespace engine::ui;

namespace {

struct Ink {
    double redX = 0, greenX = 0;
    int red = 0, green = 0;
};

class UiRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!text::FontSet::Default().loaded(text::FontSet::Arabic)) GTEST_SKIP() << "Noto fonts missing";
        target = std::make_unique<OffscreenRenderer>(540, 960);
        ASSERT_TRUE(target->ok()) << target->error();
        target->frame()->AddPass(std::make_shared<UiRenderPass>());
        game::UiSampleScreen::Build(scene);
        scene.Run(0.1f);
    }

    // Red and green pixels inside the label's rectangle (the picture is half the logical size).
    Ink InkOf(const char* path) {
        Rect r = ui.GetRect(path);
        Ink ink;
        int x0 = static_cast<int>(r.xMin() / 2), x1 = static_cast<int>(r.xMax() / 2);
        int y0 = static_cast<int>((1920 - r.yMax()) / 2), y1 = static_cast<int>((1920 - r.yMin()) / 2);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color c = target->PixelAt(x, y);
                if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) {
                    ink.redX += x;
                    ++ink.red;
                } else if (c.g > 0.6f && c.r < 0.3f && c.b < 0.3f) {
                    ink.greenX += x;
                    ++ink.green;
                }
            }
        if (ink.red) ink.redX /= ink.red;
        if (ink.green) ink.greenX /= ink.green;
        return ink;
    }

    Scene scene;
    UiTester ui{scene};
    std::unique_ptr<OffscreenRenderer> target;
};

TEST_F(UiRenderTest, PersianLabelIsDrawnRightToLeft) {
    // The first logical letter in red, the rest in green.
    Label* persian = ui.Find("Greetings/Persian")->GetComponent<Label>();
    persian->SetColor(Color(0, 1, 0, 1));
    persian->SetText("<#ff0000>س</color>لام دنیا");
    Label* latin = ui.Find("Greetings/Latin")->GetComponent<Label>();
    latin->SetColor(Color(0, 1, 0, 1));
    latin->SetText("<#ff0000>H</color>ello world");
    scene.Step(1.0f / 60);
    ASSERT_TRUE(target->Render(scene));

    Ink fa = InkOf("Greetings/Persian");
    ASSERT_GT(fa.red, 10);
    ASSERT_GT(fa.green, 50);
    EXPECT_GT(fa.redX, fa.greenX);  // the first letter at the right
    Ink en = InkOf("Greetings/Latin");
    ASSERT_GT(en.red, 10);
    ASSERT_GT(en.green, 50);
    EXPECT_LT(en.redX, en.greenX);  // the first letter at the left
    // The Persian label sits on the right half, beside the Latin one (reversed row).
    EXPECT_GT(ui.GetRect("Greetings/Persian").xMin(), ui.GetRect("Greetings/Latin").xMax() - 1);
}

TEST_F(UiRenderTest, SampleScreenDrawsAndClipsItsList) {
    ASSERT_TRUE(target->Render(scene));
    // The list shows its first rows and hides the rest behind its mask.
    EXPECT_TRUE(ui.IsVisible("Row1"));
    EXPECT_FALSE(ui.IsVisible("Row50"));
    Rect view = ui.GetRect("List/Viewport");
    Rect row50 = ui.GetRect("Row50");
    EXPECT_LT(row50.yMax(), view.yMin());
    // Below the list's viewport only the background shows, though rows lie there.
    Color bg = target->PixelAt(270, 955);
    EXPECT_NEAR(bg.r, 0.12f, 0.02f);
    EXPECT_NEAR(bg.b, 0.2f, 0.02f);
    // The button reacts and the count label follows.
    ui.Click("Press");
    ui.Click("Press");
    EXPECT_EQ(ui.GetText("Controls/Count"), "2 بار زده شد");
    ui.Click("Language");
    ui.Click("Language/Dropdown List/Viewport/Content/Item 1: English");
    EXPECT_EQ(ui.GetText("Controls/Count"), "Pressed 2 times");
    EXPECT_EQ(ui.GetText("Row3"), "Row 3");
    ASSERT_TRUE(ui.Type("Name", "Sara"));
    EXPECT_EQ(ui.GetText("Name"), "Sara");
    scene.Step(1.0f / 60);
    EXPECT_TRUE(target->Render(scene));
}

TEST_F(UiRenderTest, KeyboardEventsOfTheWindowReachTheFocusedField) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ASSERT_TRUE(target->Render(scene));  // the pass starts watching the keyboard
    ASSERT_TRUE(ui.Click("Name"));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Ali", sizeof text.text.text);
    SDL_PushEvent(&text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(ui.GetText("Name"), "Al");
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_FALSE(ui.Find("Name")->GetComponent<InputField>()->isFocused());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
