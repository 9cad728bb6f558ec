// Text layout of any UTF-8 with the real fonts (shaping, bidirectional ordering, line breaking,
// rich text, auto-size). The first four bytes choose the settings, the rest is the label text.
// Everything placed lies at finite coordinates and points into the laid-out text.
#include <cmath>
#include <string>

#include "FuzzTarget.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextLayout.h"

using namespace engine::text;

namespace {

void CheckResult(const TextLayoutResult& r) {
    FUZZ_CHECK(std::isfinite(r.width) && std::isfinite(r.height) && r.width >= 0 && r.height >= 0);
    for (const PlacedGlyph& g : r.glyphs) {
        FUZZ_CHECK(std::isfinite(g.x) && std::isfinite(g.y) && std::isfinite(g.advance));
        FUZZ_CHECK(g.logicalIndex >= 0 && static_cast<size_t>(g.logicalIndex) <= r.text.size());
    }
    for (const TextLine& line : r.lines) {
        FUZZ_CHECK(std::isfinite(line.top) && std::isfinite(line.width) && std::isfinite(line.left));
        FUZZ_CHECK(line.begin >= 0 && line.begin <= line.end && static_cast<size_t>(line.end) <= r.text.size());
    }
}

}  // namespace

MD_FUZZ_TARGET(TextLayout) {
    static const FontSet& fonts = [] {
        fuzz::QuietLogs();
        return std::ref(FontSet::Default());
    }();
    if (size < 4) return 0;
    const uint8_t flags = data[0];
    TextLayoutSettings s;
    s.fontSize = 6.0f + static_cast<float>(data[1] % 120);
    s.bold = flags & 1;
    s.richText = flags & 2;
    s.wrap = flags & 4;
    s.forceRightToLeft = flags & 8;
    s.horizontal = static_cast<HorizontalAlignment>((flags >> 4) % 3);
    s.vertical = static_cast<VerticalAlignment>((flags >> 6) % 3);
    s.wrapWidth = static_cast<float>(data[2] | ((data[3] & 3) << 8));
    s.boxWidth = (data[3] & 4) ? s.wrapWidth : 0;
    s.lineSpacing = static_cast<float>(data[3] >> 4);
    const std::string_view text = fuzz::Text(data + 4, size - 4);

    CheckResult(TextLayout::Layout(text, s, fonts));
    if (data[3] & 8) {
        s.boxHeight = 40 + static_cast<float>(data[2]);
        TextLayoutResult fitted = TextLayout::LayoutAutoSize(text, s, 8, 48, fonts);
        CheckResult(fitted);
        FUZZ_CHECK(fitted.fontSize >= 8 && fitted.fontSize <= 48);
    }
    return 0;
}
