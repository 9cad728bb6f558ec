#pragma once
// Lays out label text: rich-text spans, bidirectional ordering (FriBidi), shaping (HarfBuzz) and
// greedy line breaking, into glyphs placed in a box. The same layout serves headless tests
// (preferred sizes, glyph order) and the window, which only rasterises the placed glyphs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::text {

class FontSet;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutSettings {
    float fontSize = 32;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    float wrapWidth = 0;        // lines break beyond this width when wrap is on and it is > 0
    float boxWidth = 0;         // the box the lines are aligned in (0: the widest line)
    float boxHeight = 0;        // (0: the text's height)
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool forceRightToLeft = false;  // paragraphs run right to left whatever their first letter
    float lineSpacing = 0;      // extra pixels between lines
    bool operator==(const TextLayoutSettings&) const = default;
};

// One glyph or inline sprite, in box coordinates: x to the right, y down from the box's top;
// (x, y) is the pen position on the baseline.
struct PlacedGlyph {
    int face = -1;              // FontSet face; -1 for a sprite or when no font could be read
    uint32_t glyph = 0;
    float x = 0, y = 0;
    float advance = 0;
    float size = 0;
    bool hasColor = false;
    Color color;
    int spriteIndex = -1;
    std::string spriteName;
    int logicalIndex = 0;       // index of its first character in `TextLayoutResult::text`
    bool rightToLeft = false;   // shaped in a right-to-left run
    bool isSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

struct TextLine {
    float top = 0, baseline = 0, height = 0;
    float left = 0, width = 0;
    int begin = 0, end = 0;     // character range in `text` (trailing spaces included)
    bool rightToLeft = false;   // paragraph direction
};

struct TextLayoutResult {
    std::u32string text;        // the characters after tag parsing (sprites as U+FFFC)
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0;            // widest line
    float height = 0;           // all lines
    float fontSize = 0;         // the size used (auto-size may change it)
};

class TextLayout {
public:
    static TextLayoutResult Layout(std::string_view text, const TextLayoutSettings& settings, const FontSet& fonts);
    // The largest whole size from minSize to maxSize at which the text fits the box (the smallest
    // when none fits).
    static TextLayoutResult LayoutAutoSize(std::string_view text, TextLayoutSettings settings, float minSize,
                                           float maxSize, const FontSet& fonts);
};

}  // namespace engine::text
