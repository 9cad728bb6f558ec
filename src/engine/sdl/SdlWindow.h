#pragma once
// The game's window: portrait, the reference resolution scaled to fit the display, drawn with
// vsync at up to 60 frames per second. Each frame it turns mouse and touch input into pointer
// events for engine::Input (the UI first, then the world), steps the scene by the real time
// that passed, and draws it. Closing the window ends the run. While it is open the platform's
// clipboard is the system's.
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class FrameRenderer;
class Scene;
class SdlClipboard;
class SdlRuntime;

class SdlWindow {
public:
    struct Options {
        std::string title = "Merge Defence";
        int width = 0, height = 0;  // 0: the reference resolution scaled to fit the display
        bool vsync = true;
        int targetFps = 60;
    };

    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const Options& options, std::string* error = nullptr);
    bool isOpen() const { return window_ != nullptr; }
    // Null until Open succeeded.
    FrameRenderer* frame() const { return frame_.get(); }
    // SDL's id of the window (0 when closed), which its events carry.
    unsigned windowId() const;

    // Runs frames in real time until the window closes or `maxFrames` frames ran (0: no limit);
    // installs the engine's real-time clock. Returns the frames run.
    int Run(Scene& scene, int maxFrames = 0);
    // One frame: input, Step(dt), draw, present. False once the window was asked to close.
    bool RunFrame(Scene& scene, float dt);
    void Close();

private:
    void HandleEvent(Scene& scene, const SDL_Event& e);

    Options options_;
    std::unique_ptr<SdlRuntime> runtime_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    std::shared_ptr<SdlClipboard> clipboard_;
    bool quit_ = false;
    bool mouseDown_ = false;
};

}  // namespace engine
