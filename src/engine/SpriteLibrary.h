#pragma once
// Turns picture addresses into sprites. An address names a PNG under the assets folder's
// "sprites" folder ("Unit/Detail_Unit[Damage]" is sprites/Unit/Detail_Unit/Damage.png); where no
// readable PNG exists the answer is a placeholder whose colour and label come from the key, so a
// missing picture is always visible and never a crash. Main thread only; answers are cached.
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace engine {

class SpriteLibrary {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;
    static constexpr int kPlaceholderSize = 128;

    // Never null. A malformed or unsafe address gives a placeholder (and a warning) too.
    static SpritePtr Resolve(std::string_view address);
    // The PNG at `path`, or null (with `error`) when it is missing or not a PNG.
    static SpritePtr FromPng(const std::string& path, std::string name, std::string address, std::string* error = nullptr);
    static SpritePtr Placeholder(std::string_view key, std::string address = "");

    // Stable per key: the same key always gets the same colour and label.
    static Color PlaceholderColor(std::string_view key);
    // Up to three characters: the initials of the key's words ("Detail_Unit_Damage" -> "DUD",
    // "Frame-3" -> "F3"), or the first two letters of a one-word key ("Coin" -> "Co").
    static std::string PlaceholderLabel(std::string_view key);

    // <assets folder>/sprites
    static std::string SpritesFolder();
    static void ClearCache();
};

}  // namespace engine
