// The window on SDL's dummy video driver: frames run, and mouse input reaches engine::Input in
// the game's screen coordinates (logical pixels, y up).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;

namespace {
struct WindowFixture {
    SdlWindow window;
    bool open = false;
    WindowFixture() {
        // The final 0 keeps a driver already chosen in the environment; this has to come before
        // Open, since SDL reads the variable when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SdlWindow::Options o;
        o.width = 270;
        o.height = 480;
        o.vsync = false;
        open = window.Open(o);
    }
};

// Queues one left-button event addressed to the window. Positions are window pixels with y down,
// the opposite direction to the screen coordinates the tests expect back.
void PushMouse(const SdlWindow& w, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = w.windowId();
        e.motion.x = x;
        e.motion.y = y;
        // Set on the motion after the release too, so the missing drag there has to follow from
        // the earlier button-up.
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = w.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}
}  // namespace

TEST(SdlWindowTest, MouseInputArrivesAsPointerEventsInScreenPixels) {
    WindowFixture f;
    if (!f.open) GTEST_SKIP() << "no video driver";
    Scene scene;
    std::vector<PointerEvent> got;
    Input::SetWorldHandler([&](const PointerEvent& e) {
        got.push_back(e);
        return true;
    });
    // The checks below expect a factor of 4 from window to screen: (135, 60) becomes x 540 and 240
    // below the top, and the release at y 120 lands 480 below it.
    PushMouse(f.window, SDL_MOUSEBUTTONDOWN, 135, 60);  // a quarter down the window, in its middle
    PushMouse(f.window, SDL_MOUSEMOTION, 200, 60);
    PushMouse(f.window, SDL_MOUSEBUTTONUP, 200, 120);
    EXPECT_TRUE(f.window.RunFrame(scene, 1.0f / 60));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].phase, PointerPhase::Down);
    EXPECT_EQ(got[1].phase, PointerPhase::Drag);
    EXPECT_EQ(got[2].phase, PointerPhase::Up);
    EXPECT_NEAR(got[0].screen.x, 540, 4);
    EXPECT_NEAR(got[0].screen.y, Screen::height() - 240, 4);
    EXPECT_NEAR(got[2].screen.y, Screen::height() - 480, 4);
    PushMouse(f.window, SDL_MOUSEMOTION, 10, 10);  // no button held: no drag
    f.window.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(got.size(), 3u);
}

TEST(SdlWindowTest, RunStepsTheSceneUntilTheFrameLimitOrAQuit) {
    WindowFixture f;
    if (!f.open) GTEST_SKIP() << "no video driver";
    Scene scene;
    EXPECT_EQ(f.window.Run(scene, 3), 3);
    EXPECT_EQ(Time::frameCount(), 3);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before Run starts, so the loop ends with no frame counted: 0, not the limit of 100.
    SDL_PushEvent(&quit);
    EXPECT_EQ(f.window.Run(scene, 100), 0);
}
