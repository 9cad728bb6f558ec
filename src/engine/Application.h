#pragma once
// The application's own requests to the platform: quitting. The window ends its loop at the next
// frame after a quit request; headless runs and tests read the request.
namespace engine {

class Application {
public:
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    static void Reset() { quitRequested_ = false; }

private:
    static inline bool quitRequested_ = false;
};

}  // namespace engine
