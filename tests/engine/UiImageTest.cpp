// UI images and the draw list: fills, order and look, native size, masks, and label glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteLibrary.h"
#include "engine/text/FontSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTester.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Checks what images put on screen at two levels. The fill tests call the shape builder directly
// and measure the triangles it returns by area and bounds, with no scene involved. The other tests
// build widgets under the fixture's root, and most have the UI system turn the scene into a list
// of draw commands whose kind, colour, corners or clip they read. That list comes back by
// reference, so commands are read before the next build.
float Area(const std::vector<Vector2>& v) {
    float a = 0;
    // Three points in a row form a triangle, and half its cross product is its area. fabs makes
    // the winding irrelevant, and i + 2 < size keeps the unsigned index valid for an empty list.
    // Overlapping triangles would count twice and show up as too much area.
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        a += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) / 2;
    return a;
}

// The margin of 0.001 absorbs rounding. An empty list counts as inside, which suits an amount of
// 0.
bool AllInside(const std::vector<Vector2>& v, float x0, float y0, float x1, float y1) {
    return std::all_of(v.begin(), v.end(), [&](Vector2 p) {
        return p.x >= x0 - 1e-3f && p.x <= x1 + 1e-3f && p.y >= y0 - 1e-3f && p.y <= y1 + 1e-3f;
    });
}

TEST(UiImageFill, FilledShareMatchesTheAmount) {
    using M = Image::FillMethod;
    Rect square(0, 0, 100, 100);
    // The radial amounts are ones where the share of the angle equals the share of the square:
    // half of Radial90 cuts along the diagonal and leaves 5000 of 10000. An amount of 0.3 would
    // turn 27 degrees and cover about 0.25, so it would not fit this check.
    struct Case {
        M method;
        int origin;
        float amount;
    } cases[] = {
        {M::Horizontal, 0, 0.3f}, {M::Horizontal, 1, 0.3f}, {M::Vertical, 1, 0.6f},
        {M::Radial90, 0, 0.5f},   {M::Radial90, 2, 1.0f},   {M::Radial180, 0, 0.5f},
        {M::Radial180, 3, 1.0f},  {M::Radial360, 0, 0.25f}, {M::Radial360, 2, 0.75f},
        {M::Radial360, 1, 1.0f},  {M::Radial360, 0, 0.0f},
    };
    for (const Case& c : cases)
        for (bool clockwise : {true, false}) {
            std::vector<Vector2> v, uv;
            Image::FillShape(square, c.method, c.origin, c.amount, clockwise, v, uv);
            EXPECT_NEAR(Area(v), 10000 * c.amount, 1.0f)
                << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
            EXPECT_EQ(v.size(), uv.size());
            EXPECT_TRUE(AllInside(v, 0, 0, 100, 100));
        }
}

TEST(UiImageFill, RadialFillsStartAtTheirOriginAndTurnTheAskedWay) {
    // Reused for three calls, which works because FillShape replaces their contents: leftovers of
    // the left quarter would fail the check on the right one.
    std::vector<Vector2> v, uv;
    // From the bottom, a quarter clockwise covers the bottom-left quarter; counter-clockwise the
    // bottom-right one.
    Image::FillShape(Rect(0, 0, 100, 100), Image::FillMethod::Radial360, 0, 0.25f, true, v, uv);
    EXPECT_TRUE(AllInside(v, 0, 0, 50, 50));
    Image::FillShape(Rect(0, 0, 100, 100), Image::FillMethod::Radial360, 0, 0.25f, false, v, uv);
    EXPECT_TRUE(AllInside(v, 50, 0, 100, 50));
    Image::FillShape(Rect(0, 0, 100, 100), Image::FillMethod::Horizontal, 1, 0.3f, true, v, uv);
    EXPECT_TRUE(AllInside(v, 70, 0, 100, 100));
    // The picture is cut with the shape rather than squeezed into it: the strip from x 70 to 100
    // begins at u 0.7.
    EXPECT_NEAR(uv[0].x >= 0.7f - 1e-3f ? 1 : 0, 1, 0);
}

class UiImageTest : public test::UiFixture {
protected:
    const UiDrawList& Draw() { return UiSystem::Of(scene).BuildDrawList(); }
};

TEST_F(UiImageTest, DrawListHoldsImagesBackToFrontWithTheirLook) {
    Image* back = UiFactory::CreatePanel("Back", root, Color(0, 0, 1, 1));
    Image* ring = UiFactory::CreateImage("Ring", root, SpriteLibrary::Placeholder("Ring"));
    ring->SetType(Image::Type::Filled);
    ring->SetFillAmount(0.5f);
    ring->SetMaterial(Material::Greyscale());
    CanvasGroup* group = ring->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].source, back);
    EXPECT_EQ(list.commands[0].kind, UiDrawCommand::Kind::Quad);
    EXPECT_EQ(list.commands[0].corners[2], Vector2(1080, 1920));
    const UiDrawCommand& r = list.commands[1];
    EXPECT_EQ(r.kind, UiDrawCommand::Kind::Triangles);
    EXPECT_TRUE(r.greyscale);
    EXPECT_FLOAT_EQ(r.color.a, 0.5f);
    EXPECT_EQ(r.sprite, ring->sprite());
    // At zero alpha the ring drops out of the list instead of being drawn transparent.
    group->alpha = 0;
    EXPECT_EQ(Draw().commands.size(), 1u);
    EXPECT_FALSE(ui.IsVisible("Ring"));
    EXPECT_TRUE(ui.IsVisible("Back"));
}

// Fill ratios computed by the game (value / maximum) may be out of range or 0 / 0.
TEST_F(UiImageTest, FillAmountsOutOfRangeOrNotANumberAreKeptToTheBar) {
    Image* bar = UiFactory::CreateImage("Bar", root, SpriteLibrary::Placeholder("Bar"));
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    struct Case { float asked, kept; };
    // A NaN fails both comparisons of a plain range check, so it needs its own way to 0; the exact
    // comparison below would fail on one that slipped through.
    for (Case c : {Case{-2, 0}, Case{0.25f, 0.25f}, Case{7, 1},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        bar->SetFillAmount(c.asked);
        EXPECT_EQ(bar->fillAmount(), c.kept) << c.asked;
    }
    // An empty bar draws nothing, not the whole sprite.
    bar->SetFillAmount(0.0f / std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(UiImageTest, NativeSizeFollowsThePixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 64;
    sprite->height = 32;
    sprite->pixelsPerUnit = 200;
    Image* image = UiFactory::CreateImage("Icon", root);
    image->SetSprite(sprite);
    // 64 x 32 pixels at 200 per unit come out at half size, 32 x 16, so 100 pixels per unit map
    // one to one.
    image->SetNativeSize();
    EXPECT_NEAR(image->rectTransform()->rect().width, 32, 0.01f);
    EXPECT_NEAR(image->rectTransform()->rect().height, 16, 0.01f);
    RawImage* raw = RectTransform::Create("Raw", root)->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(sprite);
    raw->SetUvRect(Rect(0, 0, 0.5f, 1));
    // The same 32 for another reason: half of the 64 pixel width lies inside the UV rectangle, and
    // the 200 pixels per unit play no part.
    raw->SetNativeSize();
    EXPECT_NEAR(raw->rectTransform()->rect().width, 32, 0.01f);
}

TEST_F(UiImageTest, MasksClipAndInvertedMasksCutAHole) {
    RectTransform* view = RectTransform::Create("View", root);
    view->SetSizeDelta({200, 200});
    view->gameObject()->AddComponent<RectMask>();
    Image* inside = UiFactory::CreatePanel("Inside", view, Color::white());
    Image* outside = UiFactory::CreatePanel("Shade", view, Color(0, 0, 0, 0.6f));
    outside->SetMaskInverted(true);
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.commands.size(), 2u);
    const UiDrawCommand& in = list.commands[0];
    EXPECT_EQ(in.source, inside);
    EXPECT_TRUE(in.clip.clipped);
    // The view is centred on (540, 960), so its 200 x 200 rectangle starts 100 to the left and 100
    // below.
    EXPECT_EQ(in.clip.clip, Rect(440, 860, 200, 200));
    const UiDrawCommand& shade = list.commands[1];
    EXPECT_TRUE(shade.clip.holed);
    EXPECT_FALSE(shade.clip.clipped);
    EXPECT_FALSE(shade.clip.Allows({540, 960}));
    EXPECT_TRUE(shade.clip.Allows({100, 100}));
}

TEST_F(UiImageTest, PersianLabelGlyphsRunRightToLeftOnScreen) {
    if (!text::FontSet::Default().loaded(text::FontSet::Arabic)) GTEST_SKIP() << "no Persian font";
    Label* label = UiFactory::CreateLabel("Title", root, "سلام", 48);
    label->rectTransform()->SetSizeDelta({600, 100});
    label->SetAlignment(TextAnchor::MiddleRight);
    const UiDrawList& list = Draw();
    // -1 marks a glyph not found. The first and last of the four letters are compared, because the
    // two between them, lam and alef, may join into a single glyph.
    float firstX = -1, lastX = -1, maxRight = 0;
    for (const UiDrawCommand& c : list.commands) {
        if (c.kind != UiDrawCommand::Kind::Glyph) continue;
        if (c.logicalIndex == 0) firstX = c.pen.x;
        if (c.logicalIndex == 3) lastX = c.pen.x;
        maxRight = std::max(maxRight, c.corners[2].x);
        EXPECT_NEAR(c.size, 48, 0.01f);
    }
    ASSERT_GE(firstX, 0);
    ASSERT_GE(lastX, 0);
    EXPECT_GT(firstX, lastX);
    EXPECT_NEAR(maxRight, 540 + 300, 1.0f);  // aligned to the label's right edge
}

TEST_F(UiImageTest, InlineSpritesComeFromTheLabelsSpriteAsset) {
    auto atlas = std::make_shared<SpriteAtlas>("Icons");
    atlas->Add(SpriteLibrary::Placeholder("Coin"));
    atlas->Add(SpriteLibrary::Placeholder("Gem"));
    Label* label = UiFactory::CreateLabel("Price", root, "<sprite=1> 20 <sprite name=Coin> <sprite=9>", 40);
    // Set after the text, so the tags have to resolve against an asset that arrives later. Coin
    // was added first and has index 0, Gem index 1.
    label->SetSpriteAsset(atlas);
    std::vector<std::string> sprites;
    for (const UiDrawCommand& c : Draw().commands)
        if (c.kind == UiDrawCommand::Kind::Quad && c.sprite) sprites.push_back(c.sprite->name);
    EXPECT_EQ(sprites, (std::vector<std::string>{"Gem", "Coin"}));  // index 9 does not exist
}

}  // namespace
