#pragma once
// The command line of the game client: --assets PATH, --headless, --frames N, --screenshot PATH,
// --seed N (any other "--key value" pair stays in the engine's Settings for the game).
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct AppOptions {
    std::string assets;      // the assets folder; empty: the default
    bool headless = false;   // step frames without a window
    int frames = -1;         // frames to run; -1: the mode's default
    std::string screenshot;  // render the last frame offscreen into this PNG
    std::optional<uint64_t> seed;

    // Reads the options from the engine's Settings (after Settings::Init). False (with `error`)
    // for a value that is not usable.
    static bool FromSettings(AppOptions& out, std::string* error);
};

}  // namespace game
