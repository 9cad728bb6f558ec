#pragma once
// The application's own requests to the platform: quitting and the target frame rate. The window
// ends its loop at the next frame after a quit request and paces its frames to the target rate;
// headless runs and tests read both.
namespace engine {

class Application {
public:
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    static void Reset() {
        quitRequested_ = false;
        targetFrameRate_ = -1;
    }

    // Frames per second the window aims at; -1 (the default) runs as fast as presenting allows.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : -1; }

private:
    static inline bool quitRequested_ = false;
    static inline int targetFrameRate_ = -1;
};

}  // namespace engine
