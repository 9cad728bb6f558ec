/*
 * Opens the window and drives the game loop. Opening brings up SDL, then the window, its renderer,
 * the frame renderer and the clipboard, and closing takes them down in the reverse order; a failed
 * opening goes through the same closing. Running repeats one frame at a time: pending events are
 * handed out, the scene steps, the picture is drawn and presented, and the rest of the frame's
 * time is slept away. Pointer positions are turned from SDL's y-down logical pixels into y-up
 * screen positions on the way to the input code. A quit flag, set by events, ends the loop.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlRuntime.h"

namespace engine {

namespace {
// The counter's starting point is arbitrary, so only differences between two readings mean
// anything. Its frequency is fixed while the system runs and is read once.
double Seconds() {
    static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}
}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const Options& options, std::string* error) {
    // The message is taken by value, so it outlives the runtime it may come from and is built
    // before closing can change SDL's last error.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        Close();
        return false;
    };
    // Opening an already open window starts over instead of leaking the old one.
    Close();
    options_ = options;
    runtime_ = std::make_unique<SdlRuntime>(true);
    if (!runtime_->ok()) return fail(runtime_->error());

    int w = options.width, h = options.height;
    // One missing dimension is enough for both to be worked out.
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, Screen::kReferenceWidth / 2, Screen::kReferenceHeight / 2};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 1000};
        // The tighter side decides: if the usable height is half the reference height and the
        // width has room, k is 0.9 * 0.5 = 0.45. The cap at 1 keeps the window from exceeding the
        // reference size.
        float k = std::min({1.0f, 0.9f * usable.w / Screen::kReferenceWidth, 0.9f * usable.h / Screen::kReferenceHeight});
        w = std::max(180, static_cast<int>(Screen::kReferenceWidth * k));
        h = std::max(320, static_cast<int>(Screen::kReferenceHeight * k));
    }
    // SDL reads this when a texture is created, so it must be set before any are made. It selects
    // linear filtering for scaled drawing.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as finger events only
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail(std::string("cannot open the window: ") + SDL_GetError());
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    // The graphics card's renderer where the machine has one; SDL's software one otherwise.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail(std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        Log::Debug(std::string("drawing with the ") + (info.name ? info.name : "?") + " renderer" +
                  ((info.flags & SDL_RENDERER_ACCELERATED) ? "" : " (software)"));
    // Has to precede the next call, which reads the size back. From then on drawing uses reference
    // pixels whatever the window's real size, and SDL does the scaling.
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    SDL_RenderSetLogicalSize(renderer_, Screen::width(), Screen::height());
    frame_ = std::make_unique<FrameRenderer>(renderer_);
    // A reference is kept so that closing can tell whether the installed clipboard is still this
    // one.
    clipboard_ = std::make_shared<SdlClipboard>();
    Platform::SetClipboard(clipboard_);
    // Otherwise a window opened again after a quit would end on its first frame.
    quit_ = false;
    return true;
}

unsigned SdlWindow::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

// Can be called repeatedly and on a half-opened window, as each step checks or tolerates what is
// missing.
void SdlWindow::Close() {
    // The clipboard needs SDL's video part: the headless stand-in comes back with the window gone.
    if (clipboard_ && Platform::Clipboard() == clipboard_) Platform::SetClipboard(nullptr);
    clipboard_.reset();
    // Goes while the SDL renderer it was built on still exists.
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    // Last, because the window and renderer must be destroyed while SDL is still running.
    runtime_.reset();
}

void SdlWindow::HandleEvent(Scene& scene, const SDL_Event& e) {
    auto send = [](PointerPhase phase, int id, float x, float y) {
        PointerEvent pe;
        pe.phase = phase;
        pe.pointerId = id;
        // SDL counts y from the top and the engine from the bottom: with a height of 1000, y = 200
        // becomes 800.
        pe.screen = {x, static_cast<float>(Screen::height()) - y};
        Input::Dispatch(pe);
    };
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN:
            // A held key reports a single press, not the system's repeats.
            if (e.key.repeat != 0) break;
            // The back key (Escape) is reported by the UI input, which lets a focused field take it.
            if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z)
                Keyboard::Down(static_cast<char>(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z)
                Keyboard::Up(static_cast<char>(e.key.keysym.sym));
            else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                Keyboard::Up(KeyCode::Escape);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Platform::Pause()->Raise(true);
            scene.SendApplicationPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Platform::Pause()->Raise(false);
            scene.SendApplicationPause(false);
            break;
        // With a logical size set, SDL gives mouse positions in logical pixels.
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped, since the same touch
            // arrives as a finger event and would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            send(PointerPhase::Down, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Hovering without the button held is no drag, so it is not sent.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            send(PointerPhase::Drag, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release is passed on only after a press that was seen here, so each Up has its
            // Down.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            send(PointerPhase::Up, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            int wx = 0, wy = 0;
            // Unlike the positions in mouse events, this one is in window coordinates and has to
            // be converted to logical pixels by hand.
            SDL_GetMouseState(&wx, &wy);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
            PointerEvent pe;
            pe.phase = PointerPhase::Scroll;
            pe.screen = {lx, static_cast<float>(Screen::height()) - ly};
            pe.scrollDelta = {e.wheel.preciseX, e.wheel.preciseY};
            Input::Dispatch(pe);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(renderer_, static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh), &lx, &ly);
            // Finger motion needs no pressed flag, because a finger reports movement only while it
            // touches.
            PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Drag;
            send(phase, static_cast<int>(e.tfinger.fingerId), lx, ly);
            break;
        }
        default: break;
    }
}

// Events come before the step so that the scene reacts to input in the same frame.
bool SdlWindow::RunFrame(Scene& scene, float dt) {
    if (!window_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(scene, e);
    // When a quit is already pending, the scene is neither stepped nor drawn.
    if (quit_ || Application::QuitRequested()) return false;
    scene.Step(dt);
    frame_->Render(scene);
    SDL_RenderPresent(renderer_);
    // Asked again because the scene may have requested the quit during its step. That frame is
    // still shown, but the caller does not count it.
    return !quit_ && !Application::QuitRequested();
}

int SdlWindow::Run(Scene& scene, int maxFrames) {
    if (!window_) return 0;
    // Installed for the length of the run only; the reset at the end restores the default source.
    Time::SetClockSource(&Seconds);
    double last = Seconds();
    int frames = 0;
    while (maxFrames <= 0 || frames < maxFrames) {
        double start = Seconds();
        // After a stall of 3 seconds the scene advances by just 0.25, which keeps one huge step
        // from upsetting it. The first frame's step is close to 0.
        float dt = static_cast<float>(std::clamp(start - last, 0.0, 0.25));
        last = start;
        if (!RunFrame(scene, dt)) break;
        ++frames;
        // Vsync usually paces us; on a faster display (or without vsync) wait out the rest. The
        // application's target frame rate, when it set one, wins over the window's own.
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : options_.targetFps;
        // The lower bound of 1 avoids dividing by zero or a negative rate.
        const double target = 1.0 / std::max(fps, 1);
        double left = target - (Seconds() - start);
        // At 60 frames per second the target is about 16.7 ms; after 10 ms of work the wait is 6
        // ms, as the fraction is cut off. Remainders of up to a millisecond are not worth a sleep.
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    Time::SetClockSource(nullptr);
    return frames;
}

}  // namespace engine
