#pragma once
// Lays out label text: rich-text spans, bidirectional ordering (FriBidi), shaping (HarfBuzz) and
// greedy line breaking, into glyphs placed in a box. The same layout serves headless tests
// (preferred sizes, glyph order) and the window, which only rasterises the placed glyphs.
// The costly part (shaping and breaking, ShapedText) is apart from placing the lines in a box, so
// a label measured and drawn at one width is shaped once.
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

// The lines of a text, shaped and broken, before they are stacked and aligned in a box.
struct ShapedLine {
    int begin = 0, end = 0;
    bool rightToLeft = false;
    std::vector<PlacedGlyph> glyphs;  // x from the line's start, y from the baseline
    float width = 0, ascender = 0, descender = 0, gap = 0;
    // Around the glyphs' boxes (their advance, 0.8 of the size above the pen, 0.25 below; 0.2 for
    // sprites), in the same coordinates; empty without glyphs.
    bool hasInk = false;
    float inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0;
};

struct ShapedText {
    std::u32string text;
    std::vector<ShapedLine> lines;
    bool broken = false;          // a line was broken to fit the wrap width
    float unbrokenWidth = 0;      // with no line broken: lines break at a wrap width below this
};

class TextLayout {
public:
    static TextLayoutResult Layout(std::string_view text, const TextLayoutSettings& settings, const FontSet& fonts);
    // Shaping and line breaking: what the font size, boldness, rich text, right-to-left and
    // wrapping settings decide.
    static ShapedText Shape(std::string_view text, const TextLayoutSettings& settings, const FontSet& fonts);
    // The lines stacked (with the line spacing) and aligned in the box; Layout = Place(Shape).
    static TextLayoutResult Place(const ShapedText& shaped, const TextLayoutSettings& settings);
    // The width and height Place would give.
    static Vector2 Measure(const ShapedText& shaped, const TextLayoutSettings& settings);
    // Around the glyph boxes of the lines as Place puts them in the box (box coordinates: from the
    // top left, y down); false when there is no glyph.
    static bool InkBounds(const ShapedText& shaped, const TextLayoutSettings& settings, float& left, float& top,
                          float& right, float& bottom);
    // True when shaping the same text with `settings` gives the lines `shaped` has, which was
    // shaped with `shapedWith` (the same shaping settings, and a wrap that breaks no line).
    static bool SameLines(const ShapedText& shaped, const TextLayoutSettings& shapedWith,
                          const TextLayoutSettings& settings);
    // The largest whole size from minSize to maxSize at which the text fits the box (the smallest
    // when none fits).
    static TextLayoutResult LayoutAutoSize(std::string_view text, TextLayoutSettings settings, float minSize,
                                           float maxSize, const FontSet& fonts);
};

}  // namespace engine::text
