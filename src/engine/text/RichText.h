#pragma once
// The rich-text subset the game writes in labels: colours (<#rgb>, <#rrggbb>, <#rrggbbaa>,
// <color=#...> or a colour name, </color>), sizes (<size=70%>, <size=42>, <size=42px>, </size>),
// bold (<b>, </b>), inline sprite glyphs (<sprite=N>, <sprite index=N>, <sprite name=X>), line
// breaks (<br>) and <noparse>...</noparse>. Anything else between '<' and '>' is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::text {

// A run of characters with one style. A sprite glyph is a span of one U+FFFC.
struct RichSpan {
    std::u32string text;
    float size = 0;          // font size in pixels
    bool bold = false;
    bool hasColor = false;   // false: the label's own colour
    Color color;
    int spriteIndex = -1;    // <sprite=N>
    std::string spriteName;  // <sprite name=X>
    bool isSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

class RichText {
public:
    static constexpr char32_t kObjectReplacement = 0xFFFC;

    // Splits `text` into styled spans; `baseSize` is the label's font size (the base of "%").
    // With `richText` off every character is literal.
    static std::vector<RichSpan> Parse(std::string_view text, float baseSize, bool richText = true);
    // The text a player sees, tags removed (sprite glyphs left out).
    static std::string PlainText(std::string_view text);
    // Makes outside text (a player's name, a chat line) safe to put into rich text: every '<' is
    // followed by an invisible U+200B, so no tag can start there; the parser drops the marker and
    // shows the '<'.
    static std::string Escape(std::string_view text);
};

}  // namespace engine::text
