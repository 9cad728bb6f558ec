// Text layout: right-to-left runs with joining, mixed scripts, wrapping, sizes and alignment,
// auto-size and inline sprite glyphs, and a layout without fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/FontSet.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine;
using namespace engine::text;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        fonts_ = &FontSet::Default();
        if (!fonts_->loaded(FontSet::Latin) || !fonts_->loaded(FontSet::Arabic))
            GTEST_SKIP() << "Noto fonts are not installed (scripts/setup.sh installs them)";
    }
    TextLayoutResult Lay(std::string_view text, TextLayoutSettings s = {}) { return TextLayout::Layout(text, s, *fonts_); }
    // Leftmost x of the glyphs of the characters [begin, end).
    static float XOf(const TextLayoutResult& r, int begin, int end) {
        float x = 1e9f;
        for (const PlacedGlyph& g : r.glyphs)
            if (g.logicalIndex >= begin && g.logicalIndex < end) x = std::min(x, g.x);
        return x;
    }
    const FontSet* fonts_ = nullptr;
};

TEST_F(TextLayoutTest, PersianRunsRightToLeftAndJoins) {
    // "سلام": the first letter in memory is drawn at the right.
    TextLayoutResult r = Lay("سلام");
    ASSERT_FALSE(r.glyphs.empty());
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_TRUE(r.lines[0].rightToLeft);
    EXPECT_GT(XOf(r, 0, 1), XOf(r, 3, 4));
    for (const PlacedGlyph& g : r.glyphs) {
        EXPECT_EQ(g.face, FontSet::Arabic);
        EXPECT_TRUE(g.rightToLeft);
    }
    // Joined letters take contextual forms: the shaped glyphs differ from the letters alone.
    TextLayoutResult alone = Lay("س");
    ASSERT_EQ(alone.glyphs.size(), 1u);
    auto first = std::find_if(r.glyphs.begin(), r.glyphs.end(), [](const PlacedGlyph& g) { return g.logicalIndex == 0; });
    ASSERT_NE(first, r.glyphs.end());
    EXPECT_NE(first->glyph, alone.glyphs[0].glyph);
}

TEST_F(TextLayoutTest, LatinRunsAndNumbersKeepTheirOrderInsidePersian) {
    std::string text = "سطح 12 Level";
    std::u32string chars = DecodeUtf8(text);
    TextLayoutResult r = Lay(text);
    int digit1 = static_cast<int>(chars.find(U'1'));
    int digit2 = digit1 + 1;
    int latinL = static_cast<int>(chars.find(U'L'));
    int latinEnd = static_cast<int>(chars.size()) - 1;
    EXPECT_LT(XOf(r, digit1, digit1 + 1), XOf(r, digit2, digit2 + 1));   // 1 before 2
    EXPECT_LT(XOf(r, latinL, latinL + 1), XOf(r, latinEnd, latinEnd + 1));  // L ... l
    // The paragraph is right to left: the Persian word (logically first) is at the right end.
    EXPECT_GT(XOf(r, 0, 1), XOf(r, latinL, latinEnd + 1));
    EXPECT_GT(XOf(r, 0, 1), XOf(r, digit1, digit2 + 1));
    // Latin text in a left-to-right paragraph: logical order left to right.
    TextLayoutResult l = Lay("Level 12 سطح");
    EXPECT_FALSE(l.lines[0].rightToLeft);
    EXPECT_LT(XOf(l, 0, 1), XOf(l, 9, 10));
}

TEST_F(TextLayoutTest, ForcedRightToLeftPutsALatinParagraphInRtlOrder) {
    TextLayoutSettings s;
    s.forceRightToLeft = true;
    TextLayoutResult r = Lay("abc سلام", s);
    EXPECT_TRUE(r.lines[0].rightToLeft);
    // Base direction right to left: "abc" (first) sits at the right of the Persian word.
    EXPECT_GT(XOf(r, 0, 3), XOf(r, 4, 8));
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndMeasuresLines) {
    TextLayoutSettings s;
    s.fontSize = 32;
    TextLayoutResult one = Lay("alpha beta gamma", s);
    ASSERT_EQ(one.lines.size(), 1u);
    float full = one.width;
    s.wrapWidth = full * 0.7f;
    TextLayoutResult two = Lay("alpha beta gamma", s);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_LE(two.width, s.wrapWidth);
    EXPECT_EQ(two.lines[1].begin, 11);  // "gamma" moved down whole
    EXPECT_NEAR(two.height, 2 * one.height, 0.5f);
    // Explicit newlines make paragraphs; an empty one keeps its height.
    TextLayoutResult three = Lay("a\n\nb", TextLayoutSettings{});
    EXPECT_EQ(three.lines.size(), 3u);
    EXPECT_NEAR(three.height, 3 * Lay("a").height, 0.5f);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenLetters) {
    TextLayoutSettings s;
    s.wrapWidth = 60;
    TextLayoutResult r = Lay("WWWWWWWWWW", s);
    EXPECT_GT(r.lines.size(), 2u);
    for (const TextLine& l : r.lines) EXPECT_LE(l.width, 60.5f);
}

TEST_F(TextLayoutTest, SizesAndAlignment) {
    TextLayoutSettings s;
    s.fontSize = 20;
    float small = Lay("Hello", s).width;
    s.fontSize = 40;
    float big = Lay("Hello", s).width;
    EXPECT_NEAR(big, small * 2, 1.0f);
    // A <size=50%> part is half as wide as it would be.
    EXPECT_NEAR(Lay("<size=50%>Hello", s).width, small, 1.0f);
    s.boxWidth = 400;
    s.horizontal = HorizontalAlignment::Right;
    TextLayoutResult right = Lay("Hi", s);
    EXPECT_NEAR(right.lines[0].left + right.lines[0].width, 400, 0.01f);
    s.horizontal = HorizontalAlignment::Center;
    TextLayoutResult centre = Lay("Hi", s);
    EXPECT_NEAR(centre.lines[0].left, (400 - centre.lines[0].width) / 2, 0.01f);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    TextLayoutSettings s;
    s.wrap = false;
    s.boxWidth = 200;
    s.boxHeight = 100;
    TextLayoutResult r = TextLayout::LayoutAutoSize("A rather long caption", s, 10, 80, *fonts_);
    EXPECT_LE(r.width, 200.01f);
    EXPECT_GE(r.fontSize, 10);
    EXPECT_LT(r.fontSize, 80);
    s.fontSize = r.fontSize + 1;
    EXPECT_GT(TextLayout::Layout("A rather long caption", s, *fonts_).width, 200);
}

// Bounds beyond any sensible font size (or not numbers at all) still search the sizes that make
// sense instead of collapsing to the smallest one.
TEST_F(TextLayoutTest, AutoSizeBoundsOutOfRangeStillFindAFittingSize) {
    TextLayoutSettings s;
    s.wrap = false;
    s.boxWidth = 200;
    s.boxHeight = 100;
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case { float min, max; };
    for (Case c : {Case{10, 1e12f}, Case{10, std::numeric_limits<float>::infinity()}, Case{kNaN, 80},
                   Case{-1e12f, 80}}) {
        TextLayoutResult r = TextLayout::LayoutAutoSize("Caption", s, c.min, c.max, *fonts_);
        EXPECT_LE(r.width, 200.01f) << c.min << " .. " << c.max;
        EXPECT_LE(r.height, 100.01f) << c.min << " .. " << c.max;
        EXPECT_GT(r.fontSize, 20) << c.min << " .. " << c.max;
    }
    // No usable upper bound: the lower one is used.
    EXPECT_EQ(TextLayout::LayoutAutoSize("Caption", s, 12, kNaN, *fonts_).fontSize, 12);
}

TEST_F(TextLayoutTest, SpriteGlyphsTakeSpaceInLine) {
    TextLayoutSettings s;
    s.fontSize = 30;
    TextLayoutResult r = Lay("a<sprite=2>b", s);
    ASSERT_EQ(r.glyphs.size(), 3u);
    const PlacedGlyph& sprite = r.glyphs[1];
    EXPECT_TRUE(sprite.isSprite());
    EXPECT_EQ(sprite.spriteIndex, 2);
    EXPECT_FLOAT_EQ(sprite.advance, 30);
    EXPECT_NEAR(r.glyphs[2].x, sprite.x + 30, 0.01f);
}

TEST(TextLayoutFallback, NoFontsStillLaysOutWithoutCrashing) {
    FontSet none(FontSet::Paths{"/nonexistent/a.ttf", "", "/nonexistent/b.ttf", ""});
    EXPECT_FALSE(none.anyLoaded());
    TextLayoutSettings s;
    s.fontSize = 20;
    s.wrapWidth = 50;
    TextLayoutResult r = TextLayout::Layout("hello world سلام", s, none);
    EXPECT_FALSE(r.glyphs.empty());
    EXPECT_GT(r.lines.size(), 1u);
    EXPECT_GT(r.height, 0);
}

}  // namespace

namespace {

void ExpectSameLayout(const TextLayoutResult& a, const TextLayoutResult& b, const std::string& what) {
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size()) << what;
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        EXPECT_EQ(a.glyphs[i].glyph, b.glyphs[i].glyph) << what << " glyph " << i;
        EXPECT_EQ(a.glyphs[i].x, b.glyphs[i].x) << what << " glyph " << i;
        EXPECT_EQ(a.glyphs[i].y, b.glyphs[i].y) << what << " glyph " << i;
        EXPECT_EQ(a.glyphs[i].logicalIndex, b.glyphs[i].logicalIndex) << what << " glyph " << i;
    }
    ASSERT_EQ(a.lines.size(), b.lines.size()) << what;
    for (size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].begin, b.lines[i].begin) << what;
        EXPECT_EQ(a.lines[i].end, b.lines[i].end) << what;
        EXPECT_EQ(a.lines[i].left, b.lines[i].left) << what;
        EXPECT_EQ(a.lines[i].baseline, b.lines[i].baseline) << what;
    }
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.height, b.height) << what;
}

}  // namespace

TEST_F(TextLayoutTest, LinesShapedOnceServeEveryWidthThatBreaksNoneOfThem) {
    const char* texts[] = {"ردیف ۱۲: بازیکن شماره ۳۴ با ۵۶۷ امتیاز", "Score 1200 points, rank 3",
                           "سلام world ۱۲۳ again", "first paragraph\nسطر دوم با چند کلمه", "trailing spaces   "};
    for (const char* text : texts) {
        TextLayoutSettings unwrapped;
        unwrapped.wrap = false;
        ShapedText shaped = TextLayout::Shape(text, unwrapped, *fonts_);
        ASSERT_FALSE(shaped.broken) << text;
        const float u = shaped.unbrokenWidth;
        ASSERT_GT(u, 0) << text;
        for (float width : {u * 0.5f, std::nextafter(u, 0.0f), u, u + 1, u * 3}) {
            TextLayoutSettings s;
            s.wrapWidth = width;
            s.boxWidth = u * 4;
            s.boxHeight = 500;
            s.horizontal = HorizontalAlignment::Right;
            s.vertical = VerticalAlignment::Middle;
            s.lineSpacing = 6;
            const std::string what = std::string(text) + " at " + std::to_string(width);
            TextLayoutResult fresh = Lay(text, s);
            const bool same = TextLayout::SameLines(shaped, unwrapped, s);
            EXPECT_EQ(same, width >= u) << what;
            EXPECT_EQ(fresh.lines.size() == shaped.lines.size(), width >= u) << what << ": no line breaks from the width on";
            if (same) ExpectSameLayout(TextLayout::Place(shaped, s), fresh, what);
            Vector2 size = TextLayout::Measure(TextLayout::Shape(text, s, *fonts_), s);
            EXPECT_EQ(size.x, fresh.width) << what;
            EXPECT_EQ(size.y, fresh.height) << what;
        }
    }
}

TEST_F(TextLayoutTest, ALineThatIsAWholeParagraphIsShapedAsOneShapedOnItsOwn) {
    // The first line of each is the whole paragraph (its shaping is taken from the measuring
    // pass); with a trailing space it is not, and is shaped again on its own.
    for (const char* text : {"ردیف ۱۲: بازیکن با ۵۶۷ امتیاز", "mixed سلام ۴۵ words", "fi ffl office"}) {
        TextLayoutResult whole = Lay(text);
        TextLayoutResult spaced = Lay(std::string(text) + " ");
        ASSERT_EQ(whole.glyphs.size(), spaced.glyphs.size()) << text;
        for (size_t i = 0; i < whole.glyphs.size(); ++i) {
            EXPECT_EQ(whole.glyphs[i].glyph, spaced.glyphs[i].glyph) << text;
            EXPECT_EQ(whole.glyphs[i].x, spaced.glyphs[i].x) << text;
            EXPECT_EQ(whole.glyphs[i].y, spaced.glyphs[i].y) << text;
        }
    }
}
