// The rich-text subset: colour, size and bold tags, sprite glyphs, broken tags kept as written,
// escaped player names and malformed UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

using namespace engine;
using engine::text::RichSpan;
using engine::text::RichText;

namespace {

// Checks the rich-text parser by feeding it short tagged strings and comparing the spans it
// returns. Parse takes the text and a base size and yields runs that each carry text, colour,
// size, bold and sprite data; PlainText and Escape are checked for the strings they return. Each
// test stands alone, sharing only the two helpers that encode a span's text as UTF-8 and compare
// colours loosely.
std::string Text(const RichSpan& s) { return text::EncodeUtf8(s.text); }

bool Near(const Color& a, const Color& b) {
    // One 8-bit colour step is 1/255, about 0.004, so this tolerance absorbs rounding but also
    // lets a channel two steps off pass.
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

TEST(TextRichText, ColourTagsInEveryFormTheGameWrites) {
    struct Case {
        const char* input;
        Color expected;
    } cases[] = {
        {"<#0F0>on", Color(0, 1, 0)},
        {"<#f00>off", Color(1, 0, 0)},
        {"<#ffff0080>half", Color(1, 1, 0, 128 / 255.0f)},
        {"<color=#ffff00>yellow", Color(1, 1, 0)},
        {"<color=#000>black", Color(0, 0, 0)},
        {"<color=red>named", Color(1, 0, 0)},
        {"<color=\"blue\">quoted", Color(0, 0, 1)},
    };
    for (const Case& c : cases) {
        auto spans = RichText::Parse(c.input, 32);
        // An assert, not an expect: it leaves the test before spans[0] could index an empty
        // result.
        ASSERT_EQ(spans.size(), 1u) << c.input;
        EXPECT_TRUE(spans[0].hasColor) << c.input;
        EXPECT_TRUE(Near(spans[0].color, c.expected)) << c.input;
    }
}

TEST(TextRichText, ClosingTagsRestoreThePreviousStyle) {
    // Closing goes back one level, not to the default: d is red again after the blue c, and only e
    // has no colour. The short <#f00> form is closed by the same </color>.
    auto spans = RichText::Parse("a<#f00>b<color=#00f>c</color>d</color>e", 32);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_FALSE(spans[0].hasColor);
    EXPECT_TRUE(Near(spans[1].color, Color(1, 0, 0)));
    EXPECT_TRUE(Near(spans[2].color, Color(0, 0, 1)));
    EXPECT_TRUE(Near(spans[3].color, Color(1, 0, 0)));
    EXPECT_FALSE(spans[4].hasColor);
    EXPECT_EQ(Text(spans[4]), "e");
}

TEST(TextRichText, SizesArePercentOfTheBaseOrAbsolute) {
    struct Case {
        const char* input;
        float size;
    } cases[] = {
        {"<size=70%>x", 28}, {"<size=150%>x", 60}, {"<size=42>x", 42},
        {"<size=32px>x", 32}, {"<size=+8>x", 48}, {"<size=-10>x", 30},
    };
    // With a base of 40, 70% gives 28, +8 gives 48 and -10 gives 30, while 42 and 32px ignore the
    // base.
    for (const Case& c : cases) {
        auto spans = RichText::Parse(c.input, 40);
        ASSERT_EQ(spans.size(), 1u) << c.input;
        EXPECT_FLOAT_EQ(spans[0].size, c.size) << c.input;
    }
    // Nested sizes without closing tags, as the morale text writes them, then a close.
    auto spans = RichText::Parse("<size=125%>a<size=100%>b</size>c</size>d", 40);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_FLOAT_EQ(spans[0].size, 50);
    // Percentages do not compound: 100% inside 125% is 40, the base, not 50.
    EXPECT_FLOAT_EQ(spans[1].size, 40);
    EXPECT_FLOAT_EQ(spans[2].size, 50);
    EXPECT_FLOAT_EQ(spans[3].size, 40);
}

TEST(TextRichText, BoldAndSpriteGlyphs) {
    // Each sprite gets a span of its own even when sprites are adjacent, so B, n and four sprites
    // make six.
    auto spans = RichText::Parse("<b>B</b>n<sprite=4><sprite name=Coin><sprite name=\"Gem Big\"><sprite index=2>", 32);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_TRUE(spans[0].bold);
    EXPECT_FALSE(spans[1].bold);
    EXPECT_EQ(spans[2].spriteIndex, 4);
    EXPECT_EQ(spans[2].text, std::u32string(1, RichText::kObjectReplacement));
    EXPECT_EQ(spans[3].spriteName, "Coin");
    EXPECT_EQ(spans[4].spriteName, "Gem Big");
    EXPECT_EQ(spans[5].spriteIndex, 2);
    // The sprite's placeholder character is left out of the plain text.
    EXPECT_EQ(RichText::PlainText("<b>B</b>n<sprite=4>!"), "Bn!");
}

TEST(TextRichText, UnknownOrBrokenTagsStayAsWritten) {
    const char* cases[] = {"a<i>b", "<size=big>x", "<#12>x", "<color=>x", "a < b > c", "<", "<sprite=>", "x<#ff0000"};
    const char* expected[] = {"a<i>b", "<size=big>x", "<#12>x", "<color=>x", "a < b > c", "<", "<sprite=>", "x<#ff0000"};
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(RichText::PlainText(cases[i]), expected[i]) << cases[i];
    EXPECT_EQ(RichText::PlainText("<noparse><b>raw</b></noparse>"), "<b>raw</b>");
    // Passing false turns tag parsing off, so even a valid tag stays as text.
    auto spans = RichText::Parse("<b>x", 32, false);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(Text(spans[0]), "<b>x");
}

TEST(TextRichText, EscapedPlayerNamesCannotInjectTags) {
    const char* names[] = {"<color=red>Boss</color>", "<size=500>HUGE", "<sprite=1>", "<noparse>", "a<b>c", "<#f00>"};
    for (const char* name : names) {
        // The wrapping bold tag is real, so one bold span whose text equals the name shows that
        // outer tags still work, inner ones do not, and escaping leaves no visible trace. An
        // active <noparse> in a name would swallow the closing tag.
        std::string shown = "<b>" + RichText::Escape(name) + "</b>";
        auto spans = RichText::Parse(shown, 32);
        ASSERT_EQ(spans.size(), 1u) << name;
        EXPECT_EQ(Text(spans[0]), name);
        EXPECT_FALSE(spans[0].hasColor) << name;
        EXPECT_FLOAT_EQ(spans[0].size, 32) << name;
        EXPECT_TRUE(spans[0].bold) << name;
        EXPECT_FALSE(spans[0].isSprite()) << name;
    }
    EXPECT_EQ(RichText::Escape("no tags"), "no tags");
}

TEST(TextRichText, MalformedUtf8NeverBreaksParsing) {
    // 0xff and 0xfe can never occur in UTF-8, and 0xc3 is a lead byte with nothing after it. Each
    // becomes one U+FFFD, and the tag between them still applies.
    std::string bad = "ok\xff\xfe<b>\xc3";
    auto spans = RichText::Parse(bad, 32);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, (std::u32string{U'o', U'k', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(spans[1].text, std::u32string(1, 0xFFFD));
    EXPECT_TRUE(spans[1].bold);
}

}  // namespace
