/*
 * Replaces the default inactive colour only when the JSON holds a readable one.
 */
#include "data/CoreGrayColor.h"

#include <string>

#include "engine/Log.h"

namespace game {

CoreGrayColor::CoreGrayColor(const JsonNode& js) {
    JsonNode c = js["DeActiveColor"];
    if (c.IsNull()) return;
    std::string text(c.Text());
    // Parsing into a separate colour keeps the default untouched on failure.
    engine::Color parsed;
    if (engine::Color::FromHex(text.c_str(), parsed)) DeActiveColor = parsed;
    else engine::Log::Error("CoreGrayColor: not a colour: \"" + text + "\"");
}

}  // namespace game
