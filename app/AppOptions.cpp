#include "AppOptions.h"

#include <charconv>

#include "engine/Settings.h"

namespace game {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

bool AppOptions::FromSettings(AppOptions& out, std::string* error) {
    using engine::Settings;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    out.assets = Settings::GetString("assets");
    if (Settings::Has("assets") && (out.assets.empty() || out.assets == "true")) return fail("--assets needs a folder");
    out.headless = Settings::Has("headless") && Settings::GetBool("headless", true);
    if (Settings::Has("frames")) {
        int n = 0;
        if (!ParseNumber(Settings::GetString("frames"), n) || n < 0) return fail("--frames needs a whole number of 0 or more");
        out.frames = n;
    }
    out.screenshot = Settings::GetString("screenshot");
    if (Settings::Has("screenshot") && (out.screenshot.empty() || out.screenshot == "true"))
        return fail("--screenshot needs a file name");
    if (Settings::Has("seed")) {
        uint64_t s = 0;
        if (!ParseNumber(Settings::GetString("seed"), s)) return fail("--seed needs a whole number");
        out.seed = s;
    }
    return true;
}

}  // namespace game
