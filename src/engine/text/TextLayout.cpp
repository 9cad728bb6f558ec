/*
 * Turns label markup into positioned glyphs in two stages. Shape parses the text, finds directions
 * and faces, measures the characters, breaks lines and shapes them, with x counted from the line's
 * start and y from its baseline. Place stacks the lines and aligns them in the box. One ShapedText
 * can therefore be placed again as long as SameLines agrees, and Measure and InkBounds read sizes
 * from it without placing glyphs. Place, Measure and InkBounds repeat the same stacking sums and
 * have to change together. LayoutAutoSize runs both stages at several font sizes to find the
 * largest that fits.
 */
#include "engine/text/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"

namespace engine::text {

namespace {

struct ShapedGlyph {
    // A glyph index in the face or, in the fallback without a font, the code point itself.
    uint32_t glyph;
    int cluster;  // index in the shaped string
    float xAdvance, xOffset, yOffset;
};

// Characters a line may break after. U+00A0 is left out, so it holds its neighbours together.
bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x2009 || c == 0x200B; }

// Characters that take the face of the character before them, so a Persian word with a
// zero-width non-joiner or a space between words stays one run in one font.
bool InheritsFace(char32_t c) {
    if (IsBreakSpace(c) || c == 0x00A0) return true;
    if (c >= 0x200B && c <= 0x200F) return true;
    if (c == 0x2060 || c == 0xFEFF) return true;
    return c < 0x80 && (c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '?' || c == '(' ||
                        c == ')' || c == '-' || c == '/' || c == '"' || c == '\'');
}

// Shapes text[begin, end) with text[ctxBegin, ctxEnd) as context; glyphs come out in visual order.
class Shaper {
public:
    // Takes the buffer of the thread it is built on and has to be used on that thread. Shapers on
    // one thread share that buffer, which works because Shape copies its results to `out` before
    // it returns.
    explicit Shaper(const FontSet& fonts) : fonts_(fonts), buffer_(Buffer()) {}
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    void Shape(const std::u32string& text, int ctxBegin, int ctxEnd, int begin, int end, int face, float size,
               bool rtl, std::vector<ShapedGlyph>& out) {
        out.clear();
        if (end <= begin) return;
        hb_font_t* font = fonts_.loaded(face) ? fonts_.hbFont(face) : nullptr;
        // Each character becomes one glyph with its code point as id, 11 px wide at size 20. The
        // list is reversed for right-to-left text because callers expect visual order.
        if (!font) {
            // No usable font: a fixed-advance model keeps sizes and order sensible.
            for (int i = begin; i < end; ++i) out.push_back({static_cast<uint32_t>(text[i]), i, 0.55f * size, 0, 0});
            if (rtl) std::reverse(out.begin(), out.end());
            return;
        }
        hb_buffer_clear_contents(buffer_);
        // HarfBuzz sees the whole context but shapes only the given part, so letters at the edges
        // of a run still join with neighbours outside it, as Arabic needs.
        hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(text.data() + ctxBegin), ctxEnd - ctxBegin,
                            static_cast<unsigned>(begin - ctxBegin), end - begin);
        hb_buffer_set_direction(buffer_, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // Keeps clusters at single characters where possible instead of whole graphemes, so that
        // advances can be credited to characters. A ligature carries the index of its first
        // character.
        hb_buffer_set_cluster_level(buffer_, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        // Fills in script and language; the direction set above is kept.
        hb_buffer_guess_segment_properties(buffer_);
        // 64 units to the pixel, hence the divisions by 64 below: at size 16 the scale is 1024,
        // and an advance of 640 units is 10 px.
        int scale = std::max(1, static_cast<int>(std::lround(size * 64)));
        hb_font_set_scale(font, scale, scale);
        hb_shape(font, buffer_, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
        out.reserve(count);
        // After shaping, `codepoint` holds a glyph index. Clusters count from ctxBegin, where the
        // buffer's text started, so it is added back to get positions in `text`.
        for (unsigned i = 0; i < count; ++i)
            out.push_back({info[i].codepoint, static_cast<int>(info[i].cluster) + ctxBegin, pos[i].x_advance / 64.0f,
                           pos[i].x_offset / 64.0f, pos[i].y_offset / 64.0f});
    }

private:
    // One buffer per thread, kept between layouts (its storage grows to the longest run once).
    static hb_buffer_t* Buffer() {
        struct Owned {
            hb_buffer_t* buffer = hb_buffer_create();
            ~Owned() { hb_buffer_destroy(buffer); }
        };
        static thread_local Owned owned;
        return owned.buffer;
    }

    const FontSet& fonts_;
    hb_buffer_t* buffer_;
};

// Neighbouring characters with the same span, face and level, or a single sprite. An odd level
// reads right to left.
struct Run {
    int begin, end;
    int level;
};

// A paragraph's runs as shaped for their advances.
struct ShapedRun {
    int begin, end;
    std::vector<ShapedGlyph> glyphs;
};

// Working storage of Shape, kept per thread so that shaping a label allocates little.
struct Scratch {
    // spanOf, face, level and advance run parallel to the text, one entry per character; types,
    // brackets and levels cover one paragraph.
    std::vector<int> spanOf, face;
    std::vector<FriBidiLevel> level, levels;
    std::vector<float> advance;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<ShapedGlyph> shaped;
    std::vector<ShapedRun> runs;  // the first `runCount` are this paragraph's
    // `runs` is not shrunk for a shorter paragraph, so that its glyph vectors keep their storage;
    // entries past this count are stale.
    size_t runCount = 0;
    std::vector<std::pair<int, int>> breaks;
    std::vector<Run> lineRuns;
};

// Contents survive between calls, so Shape has to clear or reassign each vector before reading it.
Scratch& ThreadScratch() {
    static thread_local Scratch scratch;
    return scratch;
}

}  // namespace

TextLayoutResult TextLayout::Layout(std::string_view source, const TextLayoutSettings& settings, const FontSet& fonts) {
    return Place(Shape(source, settings, fonts), settings);
}

// Tells whether `shaped`, made with settings `a`, also serves `b`. Only settings that Shape reads
// are compared; box, alignment and line spacing belong to Place. Source text and fonts are not
// looked at, so the caller has to know that they are unchanged.
bool TextLayout::SameLines(const ShapedText& shaped, const TextLayoutSettings& a, const TextLayoutSettings& b) {
    if (a.fontSize != b.fontSize || a.bold != b.bold || a.richText != b.richText || a.forceRightToLeft != b.forceRightToLeft)
        return false;
    // A wrap width of zero or less means no wrapping, as in Shape. Text shaped unwrapped with an
    // unbrokenWidth of 180 serves a wrap width of 200 but not one of 150.
    const bool wrapA = a.wrap && a.wrapWidth > 0, wrapB = b.wrap && b.wrapWidth > 0;
    if (wrapA == wrapB && (!wrapA || a.wrapWidth == b.wrapWidth)) return true;
    // Lines that nothing broke are the lines of any wrap wide enough, or of none.
    return !shaped.broken && (!wrapB || shaped.unbrokenWidth <= b.wrapWidth);
}

// Shapes twice where lines break: runs are first shaped in the context of their paragraph to get
// the advances that decide the breaks, then in the context of their line, because the breaks
// decide which letters stand at a line's edge.
ShapedText TextLayout::Shape(std::string_view source, const TextLayoutSettings& settings, const FontSet& fonts) {
    ShapedText result;
    std::vector<RichSpan> spans = RichText::Parse(source, settings.fontSize, settings.richText);

    std::u32string& text = result.text;
    Scratch& work = ThreadScratch();
    std::vector<int>& spanOf = work.spanOf;
    spanOf.clear();
    for (size_t s = 0; s < spans.size(); ++s)
        for (char32_t c : spans[s].text) {
            // Dropped from both arrays, so indices in lines and glyphs refer to result.text and
            // not to `source`.
            if (c == U'\r') continue;
            text.push_back(c == U'\t' ? U' ' : c);
            spanOf.push_back(static_cast<int>(s));
        }
    auto spanAt = [&](int i) -> const RichSpan& { return spans[spanOf[i]]; };
    auto isSprite = [&](int i) { return spanAt(i).isSprite(); };
    auto sizeAt = [&](int i) { return spanAt(i).size; };

    const int n = static_cast<int>(text.size());
    std::vector<int>& face = work.face;
    face.assign(n, -1);
    std::vector<FriBidiLevel>& level = work.level;
    level.assign(n, 0);
    std::vector<float>& advance = work.advance;
    advance.assign(n, 0);
    Shaper shaper(fonts);
    std::vector<ShapedGlyph>& shaped = work.shaped;
    const bool wrap = settings.wrap && settings.wrapWidth > 0;

    std::vector<ShapedLine>& lines = result.lines;
    // A line that is the whole paragraph (no trailing spaces) shapes its runs with the context
    // the advances were shaped with, so it takes those runs.
    std::vector<ShapedRun>& paraRuns = work.runs;

    int paraBegin = 0;
    // The <= gives an empty text, or one that ends in a newline, its last empty line: "a\n" has n
    // = 2 and the paragraphs [0, 1) and [2, 2).
    while (paraBegin <= n) {
        int paraEnd = paraBegin;
        while (paraEnd < n && text[paraEnd] != U'\n') ++paraEnd;
        const int len = paraEnd - paraBegin;

        // Directions.
        bool paraRtl = settings.forceRightToLeft;
        if (len > 0) {
            std::vector<FriBidiCharType>& types = work.types;
            types.assign(len, 0);
            std::vector<FriBidiBracketType>& brackets = work.brackets;
            brackets.assign(len, 0);
            std::vector<FriBidiLevel>& levels = work.levels;
            levels.assign(len, 0);
            const FriBidiChar* str = reinterpret_cast<const FriBidiChar*>(text.data() + paraBegin);
            fribidi_get_bidi_types(str, len, types.data());
            fribidi_get_bracket_types(str, len, types.data(), brackets.data());
            // FRIBIDI_PAR_ON lets the first strongly directional character decide. The call below
            // writes the resolved direction back to `base`, from which paraRtl is read.
            FriBidiParType base = settings.forceRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
            // Zero means that FriBidi failed; the paragraph then gets one level throughout and is
            // laid out in a single direction.
            if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) == 0)
                std::fill(levels.begin(), levels.end(), settings.forceRightToLeft ? 1 : 0);
            paraRtl = FRIBIDI_IS_RTL(base);
            for (int i = 0; i < len; ++i) level[paraBegin + i] = levels[i];
        }

        // Faces and advances.
        for (int i = paraBegin; i < paraEnd; ++i) {
            if (isSprite(i)) continue;
            bool bold = spanAt(i).bold || settings.bold;
            // A sprite has no face to hand on, and a face does not carry over from the paragraph
            // before.
            int prev = i > paraBegin && !isSprite(i - 1) ? face[i - 1] : -1;
            if (InheritsFace(text[i]) && prev >= 0 && fonts.HasGlyph(prev, text[i]))
                face[i] = prev;
            else
                face[i] = fonts.FaceFor(text[i], bold);
        }
        // Size and colour come from the span, so a run ends with its span even where face and
        // level go on. Sprites match nothing and form runs of one character.
        auto sameRun = [&](int a, int b) {
            return !isSprite(a) && !isSprite(b) && level[a] == level[b] && face[a] == face[b] && spanOf[a] == spanOf[b];
        };
        work.runCount = 0;
        for (int i = paraBegin; i < paraEnd;) {
            int j = i + 1;
            while (j < paraEnd && sameRun(i, j)) ++j;
            if (isSprite(i)) {
                // A sprite is as wide as its font size.
                advance[i] = sizeAt(i);
            } else {
                shaper.Shape(text, paraBegin, paraEnd, i, j, face[i], sizeAt(i), level[i] & 1, shaped);
                // Summed, because one character can give several glyphs. A character merged into a
                // ligature before it keeps 0, which the break test below relies on.
                for (const ShapedGlyph& g : shaped)
                    if (g.cluster >= i && g.cluster < j) advance[g.cluster] += g.xAdvance;
                if (work.runCount == paraRuns.size()) paraRuns.emplace_back();
                ShapedRun& run = paraRuns[work.runCount++];
                run.begin = i;
                run.end = j;
                // Copied, because the next run overwrites `shaped`.
                run.glyphs.assign(shaped.begin(), shaped.end());
            }
            i = j;
        }

        // The narrowest wrap width that breaks no line of this paragraph (the test below).
        {
            // Adds up in the same order as the wrap loop, so SameLines can compare the result with
            // a wrap width. Spaces add width but are not tested, so trailing ones don't count: at
            // 10 px a character, "ab cd" gives 50 and "ab" with two spaces after it gives 20.
            float width = 0;
            for (int i = paraBegin; i < paraEnd; ++i) {
                if (IsBreakSpace(text[i])) {
                    width += advance[i];
                    continue;
                }
                if (i > paraBegin && advance[i] > 0) result.unbrokenWidth = std::max(result.unbrokenWidth, width + advance[i]);
                width += advance[i];
            }
        }

        // Line breaks: greedy, at spaces; a word wider than the line breaks between characters.
        std::vector<std::pair<int, int>>& breaks = work.breaks;
        breaks.clear();
        int lineStart = paraBegin;
        if (wrap) {
            float width = 0;
            int lastBreak = -1;
            // At 10 px a character and a wrap width of 50, "ab cdefgh" first overflows at 'e': [0,
            // 3) ends after the space, and 'c' and 'd' carry over as 20 px. At 'h' the line is
            // full and has no space, so [3, 8) is cut before it and [8, 9) is left for the last
            // line.
            for (int i = paraBegin; i < paraEnd; ++i) {
                if (IsBreakSpace(text[i])) {
                    width += advance[i];
                    lastBreak = i + 1;
                    continue;
                }
                // A loop, because a word moved to a new line may still be too wide there. i >
                // lineStart gives each line at least one character and ends the loop. Characters
                // without advance, such as combining marks or the tail of a ligature, stay with
                // the one before.
                while (width + advance[i] > settings.wrapWidth && i > lineStart && advance[i] > 0) {
                    result.broken = true;
                    if (lastBreak > lineStart) {
                        breaks.push_back({lineStart, lastBreak});
                        lineStart = lastBreak;
                        width = 0;
                        for (int k = lineStart; k < i; ++k) width += advance[k];
                        lastBreak = -1;
                    } else {
                        breaks.push_back({lineStart, i});
                        lineStart = i;
                        width = 0;
                        lastBreak = -1;
                    }
                }
                width += advance[i];
            }
        }
        // Added even when nothing broke, so a paragraph has at least one line.
        breaks.push_back({lineStart, paraEnd});

        // Each line: visual order of its runs, then shaping and placing.
        for (auto [ls, le] : breaks) {
            ShapedLine line;
            line.begin = ls;
            line.end = le;
            line.rightToLeft = paraRtl;
            // Trailing spaces stay within begin and end but get no glyphs and add nothing to the
            // width.
            int ce = le;
            while (ce > ls && IsBreakSpace(text[ce - 1])) --ce;
            const bool wholeParagraph = ls == paraBegin && ce == paraEnd;
            std::vector<Run>& runs = work.lineRuns;
            runs.clear();
            for (int i = ls; i < ce;) {
                int j = i + 1;
                while (j < ce && sameRun(i, j)) ++j;
                runs.push_back({i, j, level[i]});
                i = j;
            }
            if (!runs.empty()) {
                // With no odd level on the line, minOdd stays at 1000 and the loop below does not
                // run.
                int maxLevel = 0, minOdd = 1000;
                for (const Run& r : runs) {
                    maxLevel = std::max(maxLevel, r.level);
                    if (r.level & 1) minOdd = std::min(minOdd, r.level);
                }
                // Bidirectional reordering on whole runs: from the highest level down to the
                // lowest odd one, each stretch at or above the level is reversed. Levels 1, 2, 1,
                // as for a number within Hebrew, end up as third, second, first. The glyphs inside
                // a run are already in visual order.
                for (int lv = maxLevel; lv >= minOdd && lv > 0; --lv) {
                    for (size_t a = 0; a < runs.size();) {
                        if (runs[a].level < lv) {
                            ++a;
                            continue;
                        }
                        size_t b = a;
                        while (b < runs.size() && runs[b].level >= lv) ++b;
                        std::reverse(runs.begin() + a, runs.begin() + b);
                        a = b;
                    }
                }
            }
            float x = 0;
            for (const Run& r : runs) {
                const RichSpan& span = spanAt(r.begin);
                if (span.isSprite()) {
                    PlacedGlyph g;
                    g.x = x;
                    g.advance = advance[r.begin];
                    g.size = span.size;
                    g.hasColor = span.hasColor;
                    g.color = span.color;
                    g.spriteIndex = span.spriteIndex;
                    g.spriteName = span.spriteName;
                    g.logicalIndex = r.begin;
                    g.rightToLeft = r.level & 1;
                    line.glyphs.push_back(std::move(g));
                    x += advance[r.begin];
                    continue;
                }
                const std::vector<ShapedGlyph>* glyphs = nullptr;
                if (wholeParagraph)
                    for (size_t k = 0; k < work.runCount; ++k)
                        if (paraRuns[k].begin == r.begin && paraRuns[k].end == r.end) glyphs = &paraRuns[k].glyphs;
                if (!glyphs) {
                    // The context is now the line, so a letter at its edge does not take a joining
                    // form for a neighbour on another line.
                    shaper.Shape(text, ls, ce, r.begin, r.end, face[r.begin], span.size, r.level & 1, shaped);
                    glyphs = &shaped;
                }
                for (const ShapedGlyph& s : *glyphs) {
                    PlacedGlyph g;
                    // -1 marks a glyph from the fixed-advance fallback, whose id is a code point.
                    g.face = fonts.loaded(face[r.begin]) ? face[r.begin] : -1;
                    g.glyph = s.glyph;
                    g.x = x + s.xOffset;
                    // HarfBuzz offsets point up, while y grows downwards here.
                    g.y = -s.yOffset;
                    g.advance = s.xAdvance;
                    g.size = span.size;
                    g.hasColor = span.hasColor;
                    g.color = span.color;
                    g.logicalIndex = s.cluster;
                    g.rightToLeft = r.level & 1;
                    line.glyphs.push_back(std::move(g));
                    x += s.xAdvance;
                }
            }
            line.width = x;
            for (const PlacedGlyph& g : line.glyphs) {
                float l = std::min(g.x, g.x + g.advance), r = std::max(g.x, g.x + g.advance);
                // An estimate from the font size, not from outlines: at size 20, text reaches from
                // 16 px above its y to 5 px below it, a sprite to 4 px below.
                float t = g.y - g.size * 0.8f, b = g.y + g.size * (g.isSprite() ? 0.2f : 0.25f);
                // The first glyph sets the box, so that its starting values do not count as ink.
                if (!line.hasInk) {
                    line.hasInk = true;
                    line.inkLeft = l, line.inkRight = r, line.inkTop = std::min(t, b), line.inkBottom = std::max(t, b);
                }
                line.inkLeft = std::min(line.inkLeft, l), line.inkRight = std::max(line.inkRight, r);
                line.inkTop = std::min({line.inkTop, t, b}), line.inkBottom = std::max({line.inkBottom, t, b});
            }
            // Line height from the sizes on the line (the label's size for an empty line).
            bool any = false;
            float measured = 0;  // the last size looked up (a line mostly keeps one)
            // Runs to `le`, not `ce`, so a trailing space in a larger size still makes the line
            // taller.
            for (int i = ls; i < le; ++i) {
                if (any && sizeAt(i) == measured) continue;
                measured = sizeAt(i);
                FontSet::LineMetrics m = fonts.Metrics(measured);
                line.ascender = std::max(line.ascender, m.ascender);
                line.descender = std::max(line.descender, m.descender);
                line.gap = std::max(line.gap, m.lineGap);
                any = true;
            }
            if (!any) {
                float size = settings.fontSize;
                // The character before an empty line is the newline that ended the previous
                // paragraph. An empty text has none and takes the label's size.
                if (ls > 0 && ls - 1 < n) size = sizeAt(ls - 1);  // an empty line keeps the size before it
                FontSet::LineMetrics m = fonts.Metrics(size);
                line.ascender = m.ascender;
                line.descender = m.descender;
                line.gap = m.lineGap;
            }
            lines.push_back(std::move(line));
        }
        // Steps over the newline, which belongs to no line.
        paraBegin = paraEnd + 1;
    }
    return result;
}

Vector2 TextLayout::Measure(const ShapedText& shaped, const TextLayoutSettings& settings) {
    // As Place stacks the lines.
    const auto& lines = shaped.lines;
    float y = 0, width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ShapedLine& l = lines[i];
        float height = l.ascender + l.descender + l.gap;
        // Spacing goes between lines and not below the last: three lines of 20 px with a spacing
        // of 4 measure 68.
        y += height + (i + 1 < lines.size() ? settings.lineSpacing : 0);
        width = std::max(width, l.width);
    }
    return {width, y};
}

// Returns false when no line has ink, and then leaves the four outputs as they were.
bool TextLayout::InkBounds(const ShapedText& shaped, const TextLayoutSettings& settings, float& left, float& top,
                           float& right, float& bottom) {
    // The stacking and alignment of Place, on each line's ink.
    Vector2 size = Measure(shaped, settings);
    // A box side of zero or less takes the size of the text, so shorter lines are aligned against
    // the widest one.
    float boxW = settings.boxWidth > 0 ? settings.boxWidth : size.x;
    float boxH = settings.boxHeight > 0 ? settings.boxHeight : size.y;
    float dy = 0;
    // The offset is negative when the text is taller than the box: 140 px in a box of 100 moves up
    // by 20 when centred and by 40 at the bottom.
    if (settings.vertical == VerticalAlignment::Middle) dy = (boxH - size.y) * 0.5f;
    if (settings.vertical == VerticalAlignment::Bottom) dy = boxH - size.y;
    bool any = false;
    float y = 0;
    const auto& lines = shaped.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ShapedLine& l = lines[i];
        float baseline = y + l.ascender + dy;
        y += l.ascender + l.descender + l.gap + (i + 1 < lines.size() ? settings.lineSpacing : 0);
        // Skipped only after y has moved on, so a line without ink still takes up its height.
        if (!l.hasInk) continue;
        float dx = 0;
        if (settings.horizontal == HorizontalAlignment::Center) dx = (boxW - l.width) * 0.5f;
        if (settings.horizontal == HorizontalAlignment::Right) dx = boxW - l.width;
        float l0 = l.inkLeft + dx, r0 = l.inkRight + dx, t0 = l.inkTop + baseline, b0 = l.inkBottom + baseline;
        if (!any) {
            left = l0, right = r0, top = t0, bottom = b0;
            any = true;
        }
        left = std::min(left, l0), right = std::max(right, r0), top = std::min(top, t0), bottom = std::max(bottom, b0);
    }
    return any;
}

// Copies from `shaped` and leaves it unchanged. The lines are walked twice because the offsets in
// the second pass need the total size found in the first.
TextLayoutResult TextLayout::Place(const ShapedText& shaped, const TextLayoutSettings& settings) {
    TextLayoutResult result;
    result.fontSize = settings.fontSize;
    result.text = shaped.text;
    const auto& lines = shaped.lines;

    // Stack the lines, then align them in the box.
    float y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ShapedLine& l = lines[i];
        TextLine tl;
        tl.top = y;
        tl.baseline = y + l.ascender;
        tl.height = l.ascender + l.descender + l.gap;
        tl.width = l.width;
        tl.begin = l.begin;
        tl.end = l.end;
        tl.rightToLeft = l.rightToLeft;
        y += tl.height + (i + 1 < lines.size() ? settings.lineSpacing : 0);
        result.width = std::max(result.width, l.width);
        result.lines.push_back(tl);
    }
    result.height = y;
    float boxW = settings.boxWidth > 0 ? settings.boxWidth : result.width;
    float boxH = settings.boxHeight > 0 ? settings.boxHeight : result.height;
    float dy = 0;
    if (settings.vertical == VerticalAlignment::Middle) dy = (boxH - result.height) * 0.5f;
    if (settings.vertical == VerticalAlignment::Bottom) dy = boxH - result.height;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine& tl = result.lines[i];
        // Follows the alignment setting alone; a right-to-left line is not moved to the right by
        // itself.
        float dx = 0;
        if (settings.horizontal == HorizontalAlignment::Center) dx = (boxW - tl.width) * 0.5f;
        if (settings.horizontal == HorizontalAlignment::Right) dx = boxW - tl.width;
        tl.left = dx;
        tl.top += dy;
        tl.baseline += dy;
        for (PlacedGlyph g : lines[i].glyphs) {
            g.x += dx;
            // The baseline already includes dy, so this turns the offset from the baseline into a
            // position in the box.
            g.y += tl.baseline;
            result.glyphs.push_back(std::move(g));
        }
    }
    return result;
}

// Gives the layout at the largest whole font size that fits the box, or at the smallest size if
// even that is too big. The search takes it that whatever fits at one size also fits at smaller
// ones. Plain sizes in the markup, such as <size=42>, stay the same at each size tried;
// percentages and signed sizes follow it.
TextLayoutResult TextLayout::LayoutAutoSize(std::string_view text, TextLayoutSettings settings, float minSize,
                                            float maxSize, const FontSet& fonts) {
    // Bounds are kept to 1 .. 10000 px (the largest size rich text accepts) before they become
    // whole numbers; a bound that is not a number falls back to the other one.
    constexpr float kLargestSize = 10000;
    auto bound = [&](float v, float ifNaN) { return std::isnan(v) ? ifNaN : std::clamp(v, 1.0f, kLargestSize); };
    // A NaN minSize becomes 1 and a NaN maxSize becomes `low`, so `low` has to be settled first.
    float low = bound(minSize, 1), high = bound(maxSize, low);
    // Bounds given in the wrong order are swapped and fractions dropped: 30.5 and 12.9 search 12
    // to 30.
    int lo = static_cast<int>(std::floor(std::min(low, high)));
    int hi = std::max(lo, static_cast<int>(std::floor(std::max(low, high))));
    auto layoutAt = [&](int size) {
        TextLayoutSettings s = settings;
        s.fontSize = static_cast<float>(size);
        return Layout(text, s, fonts);
    };
    auto fits = [&](const TextLayoutResult& r) {
        // The 0.01 px allows for rounding in the summed advances. A box side of zero or less sets
        // no limit.
        return (settings.boxWidth <= 0 || r.width <= settings.boxWidth + 0.01f) &&
               (settings.boxHeight <= 0 || r.height <= settings.boxHeight + 0.01f);
    };
    TextLayoutResult best = layoutAt(lo);
    if (!fits(best)) return best;
    while (lo < hi) {
        // `best` is the layout at `lo` throughout. Rounding up keeps mid above lo; with lo 10 and
        // hi 11, rounding down would try 10 for ever. From 10 to 20 with 16 the largest that fits,
        // the sizes tried are 15, 18, 16 and 17.
        int mid = (lo + hi + 1) / 2;
        TextLayoutResult r = layoutAt(mid);
        if (fits(r)) {
            lo = mid;
            best = std::move(r);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace engine::text
