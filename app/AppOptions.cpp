/*
 * Turns the key and value pairs already held in the engine's Settings into typed launch options,
 * and holds the usage text. FromSettings goes through the keys one after another, writes what it
 * reads straight into the caller's struct and stops at the first unusable value with a message for
 * the user. A key that is absent keeps the struct's own default, which is how later code can tell
 * "not given" from a given value. Numbers go through one strict parser, so trailing text is
 * refused rather than dropped.
 */
#include "AppOptions.h"

#include <algorithm>
#include <charconv>

#include "engine/Settings.h"

namespace game {

namespace {
// Succeeds only when the whole text is one number that fits T. For "12x" from_chars stops at the
// x, so p differs from end and the result is false, although out already holds 12. Empty text, a
// leading space or plus sign and an overflowing value fail too, as does a minus sign for an
// unsigned T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

// Fields are filled as the keys are read, so after a false return the struct holds a mix of new
// values and defaults. Names from --press are appended, so pass a fresh AppOptions.
bool AppOptions::FromSettings(AppOptions& out, std::string* error) {
    using engine::Settings;
    // Returns false itself, so a check can report and leave in one statement; error may be null.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    out.assets = Settings::GetString("assets");
    if (Settings::Has("assets") && (out.assets.empty() || out.assets == "true")) return fail("--assets needs a folder");
    out.headless = Settings::Has("headless") && Settings::GetBool("headless", true);
    if (Settings::Has("frames")) {
        int n = 0;
        // Parsed into a local first, so a refused value leaves out.frames at -1, the mark for the
        // mode's default. 0 is accepted and is a different request from -1.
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
    if (Settings::Has("press")) {
        const std::string list = Settings::GetString("press");
        size_t from = 0;
        while (from <= list.size()) {
            // find gives npos after the last comma; min turns that into the text's end. For "A,,B"
            // the steps are: A from 0 to 1, an empty piece at 2 that is skipped, B from 3 to 4,
            // then from becomes 5 and passes size 4, which ends the loop.
            const size_t comma = std::min(list.find(',', from), list.size());
            if (comma > from) out.press.push_back(list.substr(from, comma - from));
            from = comma + 1;
        }
        // A value made only of commas, or an empty one, leaves no names and is refused here.
        if (out.press.empty() || list == "true") return fail("--press needs button names (NAME[,NAME...])");
    }
    return true;
}

const char* AppOptions::Help() {
    return "usage: mergedefence [flags]\n"
           "  (no scene flag)        the game: splash, login, main menu\n"
           "  --assets PATH          the assets folder\n"
           "  --dataDir PATH         the data folder (preferences, picture cache)\n"
           "  --settings PATH        a settings file of \"key\": value pairs\n"
           "  --headless             run without a window for --frames frames (600 by default)\n"
           "  --frames N             frames to run (headless; a window closes after N when given)\n"
           "  --screenshot PATH      render the last frame to a PNG (headless, 60 frames by default)\n"
           "  --press NAME[,NAME]    headless: press each named button once it is shown, in order\n"
           "  --seed N               seed of the random source\n"
           "  --serverHost URL       the backend (scheme, host and port); --server URL: its whole base\n"
           "  --imageHost URL        the picture host (pictures are fetched from URL/kzd/NAME)\n"
           "  --socketServer, --chatServer, --matchServer URL   the socket servers\n"
           "  --match [--difficulty noob|easy|normal|hard]   headless: one seeded match against the bot\n"
           "  --demo                 the sprite and sound demo scene\n"
           "  --board                the board demo\n"
           "  --test-scene NAME      a developer test scene: attack, explosion, mana, image, zoom,\n"
           "                         chance, map, counter\n"
           "  --ui-sample            the UI kit sample\n"
           "  --screen NAME          one registered screen alone\n"
           "  --help                 this text\n"
           "settings (also as --key value, or in the settings file):\n"
           "  --appVersion V --deviceId ID   the build's version and the device id\n"
           "  --backendDebug true    log requests (names, statuses and times only)\n"
           "  --debugLog true        debug lines in the log\n"
           "  --ipEchoUrl URL        the IP echo page\n"
           "  --storePageBazaar URL --storePageMyket URL --storePageZarinpal URL   the game's store pages\n"
           "  --storePageLink URL --shareWebLink URL   the links in invitations\n"
           "  --supportMail ADDRESS  the support mail address\n"
           "  --debug                debug mode: the developer menu, the bot's panel, the tester page\n"
           "  --abTestDebug G --abTestDebugOnboarding G   fixed A/B-test groups\n"
           "  --attributionAppId ID --eventLogApiKey KEY   the attribution and event-log services\n";
}

}  // namespace game
