/*
 * Lays out, measures and draws a label's text, redoing as little work as it can. The setters store
 * a value and mark the layout as changed; the caches aren't cleared but compare themselves with
 * the text version and the settings when next read. Shaped gives the line data that layout,
 * GetPreferredValues and DrawBounds build on, except that layout under auto-size goes straight to
 * LayoutAutoSize. Glyphs are placed in a box measured from its top left with y down, and Draw and
 * DrawBounds turn those points into world space.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

namespace {
// TextAnchor counts row by row, three to a row, so the remainder is the column and the quotient
// the row: 5 is column 2 (Right) in row 1 (Middle).
text::HorizontalAlignment Horizontal(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return text::HorizontalAlignment::Left;
        case 1: return text::HorizontalAlignment::Center;
        default: return text::HorizontalAlignment::Right;
    }
}
text::VerticalAlignment Vertical(TextAnchor a) {
    switch (static_cast<int>(a) / 3) {
        case 0: return text::VerticalAlignment::Top;
        case 1: return text::VerticalAlignment::Middle;
        default: return text::VerticalAlignment::Bottom;
    }
}
}  // namespace

Label::Label() { SetRaycastTarget(false); }

void Label::Changed() { LayoutVersion::Mark(gameObject()); }

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The caches key on this number instead of the text, so it must rise with each new text; it
    // starts at 1, which no empty entry (0) matches.
    ++textVersion_;
    Changed();
}
void Label::SetFontSize(float size) {
    // Written this way round to turn away NaN as well as zero and negative sizes.
    if (!(size > 0)) return;
    fontSize_ = size;
    Changed();
}
void Label::SetBold(bool on) {
    bold_ = on;
    Changed();
}
void Label::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Changed();
}
void Label::SetHorizontalAlignment(text::HorizontalAlignment h) {
    int row = static_cast<int>(alignment_) / 3;
    int col = h == text::HorizontalAlignment::Left ? 0 : h == text::HorizontalAlignment::Center ? 1 : 2;
    // With the anchor at 7 (row 2, column 1), Left gives 2 * 3 + 0 = 6: the same row, first
    // column.
    SetAlignment(static_cast<TextAnchor>(row * 3 + col));
}
void Label::SetRichText(bool on) {
    richText_ = on;
    Changed();
}
void Label::SetWordWrapping(bool on) {
    wrap_ = on;
    Changed();
}
void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    Changed();
}
void Label::SetFontSizeMin(float v) {
    fontSizeMin_ = v;
    Changed();
}
void Label::SetFontSizeMax(float v) {
    fontSizeMax_ = v;
    Changed();
}
void Label::SetRightToLeftText(bool on) {
    rtl_ = on;
    Changed();
}
void Label::SetLineSpacing(float pixels) {
    lineSpacing_ = pixels;
    Changed();
}

std::string Label::GetParsedText() const { return richText_ ? text::RichText::PlainText(text_) : text_; }

text::TextLayoutSettings Label::BaseSettings() const {
    text::TextLayoutSettings s;
    s.fontSize = fontSize_;
    s.bold = bold_;
    s.richText = richText_;
    s.wrap = wrap_;
    s.horizontal = Horizontal(alignment_);
    s.vertical = Vertical(alignment_);
    s.forceRightToLeft = rtl_;
    s.lineSpacing = lineSpacing_;
    return s;
}

const text::ShapedText& Label::Shaped(const text::TextLayoutSettings& s) const {
    for (const ShapeEntry& e : shapes_)
        if (e.version == textVersion_ && text::TextLayout::SameLines(e.shaped, e.settings, s)) return e.shaped;
    // Two slots refilled in turn let the settings for measuring and for drawing stay side by side.
    // A returned reference points into a slot, so use it before the next call that may shape anew.
    ShapeEntry& e = shapes_[nextShape_];
    nextShape_ = (nextShape_ + 1) % 2;
    e.shaped = text::TextLayout::Shape(text_, s, text::FontSet::Default());
    e.settings = s;
    e.version = textVersion_;
    return e.shaped;
}

const text::TextLayoutResult& Label::layout() const {
    Rect r = rectTransform()->rect();
    text::TextLayoutSettings s = BaseSettings();
    s.wrapWidth = r.width;
    s.boxWidth = r.width;
    s.boxHeight = r.height;
    LayoutEntry& c = layoutCache_;
    // The rectangle's size is part of the settings compared, so a resized label is laid out again
    // with no mark needed. The reference returned holds this result only until the next call that
    // misses.
    if (c.version == textVersion_ && c.settings == s && c.autoSize == autoSize_ && c.min == fontSizeMin_ &&
        c.max == fontSizeMax_)
        return c.result;
    c.result = autoSize_ ? text::TextLayout::LayoutAutoSize(text_, s, fontSizeMin_, fontSizeMax_, text::FontSet::Default())
                         : text::TextLayout::Place(Shaped(s), s);
    c.version = textVersion_;
    c.settings = s;
    c.autoSize = autoSize_;
    c.min = fontSizeMin_;
    c.max = fontSizeMax_;
    // The box Draw's glyph commands span.
    c.hasGlyphs = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const text::PlacedGlyph& g : c.result.glyphs) {
        float top = g.y - g.size * 0.8f, bottom = g.y + g.size * (g.isSprite() ? 0.2f : 0.25f);
        float left = std::min(g.x, g.x + g.advance), right = std::max(g.x, g.x + g.advance);
        // The first glyph sets the box, or the zeros above would pull it to the corner. A glyph of
        // size 40 at y 50 spans 50 - 32 = 18 down to 50 + 10 = 60.
        if (!c.hasGlyphs) {
            x0 = left, x1 = right, y0 = top, y1 = bottom;
            c.hasGlyphs = true;
        }
        x0 = std::min(x0, left), x1 = std::max(x1, right);
        y0 = std::min({y0, top, bottom}), y1 = std::max({y1, top, bottom});
    }
    c.glyphBox = Rect::MinMax(x0, y0, x1, y1);
    return c.result;
}

Vector2 Label::GetPreferredValues(float width) const {
    text::TextLayoutSettings s = BaseSettings();
    s.wrap = wrap_ && width > 0;
    // Alignment is fixed below and a width of 0 or less becomes 0, so calls that differ only in
    // these share one cached size.
    s.wrapWidth = width > 0 ? width : 0;
    s.horizontal = text::HorizontalAlignment::Left;
    s.vertical = text::VerticalAlignment::Top;
    for (const MeasureEntry& e : measures_)
        if (e.version == textVersion_ && e.settings == s) return e.size;
    MeasureEntry& e = measures_[nextMeasure_];
    nextMeasure_ = (nextMeasure_ + 1) % 2;
    e.size = text::TextLayout::Measure(Shaped(s), s);
    e.settings = s;
    e.version = textVersion_;
    return e.size;
}

Rect Label::DrawBounds() const {
    RectTransform* rt = rectTransform();
    Rect bounds = rt->worldRect();
    Rect r = rt->rect();
    Rect g;
    if (autoSize_) {
        layout();
        // Without glyphs the box is just zeros, so the rectangle alone is the answer.
        if (!layoutCache_.hasGlyphs) return bounds;
        g = layoutCache_.glyphBox;
    } else {
        // From the shaped lines, without placing every glyph (a long list asks this of every row).
        text::TextLayoutSettings s = BaseSettings();
        s.wrapWidth = r.width;
        s.boxWidth = r.width;
        s.boxHeight = r.height;
        if (ink_.version != textVersion_ || !(ink_.settings == s)) {
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            ink_.any = text::TextLayout::InkBounds(Shaped(s), s, x0, y0, x1, y1);
            const float margin = 1;  // rounding apart from Place's sums
            ink_.box = Rect::MinMax(x0 - margin, y0 - margin, x1 + margin, y1 + margin);
            ink_.version = textVersion_;
            ink_.settings = s;
        }
        if (!ink_.any) return bounds;
        g = ink_.box;
    }
    const Transform& t = rt->transform();
    auto world = [&](float x, float y) {
        // Box y runs down from the top edge, local y runs up: with r.x = -50 and r.yMax() = 20,
        // box point (10, 5) is local (-40, 15).
        Vector3 w = t.TransformPoint(Vector3(r.x + x, r.yMax() - y, 0));
        return Vector2(w.x, w.y);
    };
    const std::array<Vector2, 4> corners = {world(g.xMin(), g.yMin()), world(g.xMin(), g.yMax()),
                                            world(g.xMax(), g.yMax()), world(g.xMax(), g.yMin())};
    Rect glyphs = Rect::Enclosing(corners);
    return Rect::MinMax(std::min(bounds.xMin(), glyphs.xMin()), std::min(bounds.yMin(), glyphs.yMin()),
                        std::max(bounds.xMax(), glyphs.xMax()), std::max(bounds.yMax(), glyphs.yMax()));
}

float Label::preferredWidth() const { return GetPreferredValues(0).x; }

// Reads the current width, so the width has to be settled before the height is asked for.
float Label::preferredHeight() const { return GetPreferredValues(rectTransform()->rect().width).y; }

bool Label::LayoutSizes(int axis, float& min, float& preferred, float& flexible) const {
    // A label insists on no size and asks for no spare space; only its preferred size comes from
    // the text.
    min = 0;
    flexible = 0;
    preferred = axis == 0 ? preferredWidth() : preferredHeight();
    return true;
}

namespace {
// True when the quad lies wholly outside the clip.
bool OutsideClip(const UiClip& clip, const std::array<Vector2, 4>& corners) {
    if (!clip.clipped) return false;
    // Tests the upright rectangle around the corners, so a turned quad near the clip may be kept
    // though it lies outside.
    return !clip.clip.Overlaps(Rect::Enclosing(corners));
}
}  // namespace

void Label::Draw(UiDrawList& out, const UiClip& clip, float groupAlpha) {
    RectTransform* rt = rectTransform();
    rt->SyncChain();
    const text::TextLayoutResult& l = layout();
    Rect r = rt->rect();
    const Transform& t = rt->transform();
    float scale = t.lossyScale().y;
    auto world = [&](float x, float y) {
        Vector3 w = t.TransformPoint(Vector3(r.x + x, r.yMax() - y, 0));
        return Vector2(w.x, w.y);
    };
    for (const text::PlacedGlyph& g : l.glyphs) {
        if (g.isSprite()) {
            if (!spriteAsset_) continue;
            SpritePtr sprite;
            if (!g.spriteName.empty()) {
                sprite = spriteAsset_->GetSpriteOrPlaceholder(g.spriteName);
            } else if (g.spriteIndex >= 0 && static_cast<size_t>(g.spriteIndex) < spriteAsset_->sprites().size()) {
                sprite = spriteAsset_->sprites()[g.spriteIndex];
            }
            if (!sprite) continue;
            UiDrawCommand c = MakeCommand(UiDrawCommand::Kind::Quad, clip, groupAlpha);
            // White keeps the picture's own colours, while the alpha from MakeCommand still
            // applies.
            c.color = Color(1, 1, 1, c.color.a);
            c.sprite = sprite;
            float bottom = g.y + g.size * 0.2f, top = g.y - g.size * 0.8f;
            c.corners = {world(g.x, bottom), world(g.x, top), world(g.x + g.advance, top), world(g.x + g.advance, bottom)};
            c.logicalIndex = g.logicalIndex;
            if (!OutsideClip(clip, c.corners)) out.Add(std::move(c));
            continue;
        }
        if (g.face < 0) continue;
        UiDrawCommand c = MakeCommand(UiDrawCommand::Kind::Glyph, clip, groupAlpha);
        if (g.hasColor) {
            // Needs this-> because the local name already hides the method in its own initializer.
            Color tint = this->tint();
            // A colour carried by the glyph replaces the label's red, green and blue but not its
            // alpha: 0.5 on a label at 0.5 gives 0.25 before tint and group.
            c.color = Color(g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b,
                            g.color.a * color().a * tint.a * groupAlpha);
        }
        c.face = g.face;
        c.glyph = g.glyph;
        c.size = g.size * scale;
        c.pen = world(g.x, g.y);
        c.logicalIndex = g.logicalIndex;
        // A box around the glyph's advance, for tests and clipping checks.
        c.corners = {world(g.x, g.y + g.size * 0.25f), world(g.x, g.y - g.size * 0.8f),
                     world(g.x + g.advance, g.y - g.size * 0.8f), world(g.x + g.advance, g.y + g.size * 0.25f)};
        if (!OutsideClip(clip, c.corners)) out.Add(std::move(c));
    }
}

}  // namespace engine::ui
