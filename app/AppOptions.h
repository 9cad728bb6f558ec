#pragma once
// The command line of the game client: --assets PATH, --headless, --frames N, --screenshot PATH,
// --seed N, --press NAME[,NAME...] (any other "--key value" pair stays in the engine's Settings for
// the game; Help lists them all).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct AppOptions {
    std::string assets;      // the assets folder; empty: the default
    bool headless = false;   // step frames without a window
    int frames = -1;         // frames to run; -1: the mode's default
    std::string screenshot;  // render the last frame offscreen into this PNG
    std::optional<uint64_t> seed;
    // Buttons (object names or paths) a headless run presses, each once it is shown, in order.
    std::vector<std::string> press;

    // Reads the options from the engine's Settings (after Settings::Init). False (with `error`)
    // for a value that is not usable.
    static bool FromSettings(AppOptions& out, std::string* error);
    // The usage text: every flag of the client with a line on what it does.
    static const char* Help();
};

}  // namespace game
