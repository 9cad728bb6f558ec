#pragma once
// A text label: logical text with the game's rich-text subset, a size, colour and alignment,
// word wrapping, auto-size between two sizes, and a forced right-to-left direction for labels
// that always hold Persian. Layout (shaping, ordering, line breaks) is the same headless and in
// the window, so preferred sizes read in tests are the sizes the player sees.
#include <memory>
#include <string>

#include "engine/SpriteAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Label : public Graphic {
public:
    Label();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool bold() const { return bold_; }
    void SetBold(bool on);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    // Keeps the vertical part of the alignment.
    void SetHorizontalAlignment(text::HorizontalAlignment h);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    bool wordWrapping() const { return wrap_; }
    void SetWordWrapping(bool on);
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMin(float v);
    void SetFontSizeMax(float v);
    bool isRightToLeftText() const { return rtl_; }
    void SetRightToLeftText(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float pixels);
    // The sprites that <sprite=N> (by position) and <sprite name=X> show.
    const std::shared_ptr<SpriteAtlas>& spriteAsset() const { return spriteAsset_; }
    void SetSpriteAsset(std::shared_ptr<SpriteAtlas> atlas) { spriteAsset_ = std::move(atlas); }

    // The text without tags, as the player reads it.
    std::string GetParsedText() const;
    // Width of the text on one line per paragraph; height when wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // Size needed when wrapped at `width` (<= 0: no wrapping).
    Vector2 GetPreferredValues(float width) const;
    // The size actually used (auto-size picks it in the box).
    float usedFontSize() const { return layout().fontSize; }

    // The layout in the current rectangle (coordinates from its top-left, y down).
    const text::TextLayoutResult& layout() const;

    // Glyphs wholly outside the clip are left out.
    void Draw(UiDrawList& out, const UiClip& clip, float groupAlpha) override;
    // The rectangle and the glyphs that overflow it.
    Rect DrawBounds() const override;
    bool LayoutSizes(int axis, float& min, float& preferred, float& flexible) const override;

private:
    text::TextLayoutSettings BaseSettings() const;
    void Changed();
    // The text shaped for `settings`: a row measured for its width, then for its height at its
    // width, then drawn in its box, is shaped once.
    const text::ShapedText& Shaped(const text::TextLayoutSettings& settings) const;

    std::string text_;
    float fontSize_ = 36;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    bool autoSize_ = false;
    float fontSizeMin_ = 18, fontSizeMax_ = 72;
    bool rtl_ = false;
    float lineSpacing_ = 0;
    std::shared_ptr<SpriteAtlas> spriteAsset_;

    uint64_t textVersion_ = 1;  // bumped by every change of the text; caches of 0 are empty
    struct ShapeEntry {
        uint64_t version = 0;
        text::TextLayoutSettings settings;
        text::ShapedText shaped;
    };
    struct MeasureEntry {
        uint64_t version = 0;
        text::TextLayoutSettings settings;
        Vector2 size;
    };
    struct LayoutEntry {
        uint64_t version = 0;
        text::TextLayoutSettings settings;
        bool autoSize = false;
        float min = 0, max = 0;
        text::TextLayoutResult result;
        Rect glyphBox;  // around every glyph, in box coordinates (from the top left, y down)
        bool hasGlyphs = false;
    };
    mutable ShapeEntry shapes_[2];
    mutable MeasureEntry measures_[2];
    mutable int nextShape_ = 0, nextMeasure_ = 0;
    mutable LayoutEntry layoutCache_;
    struct InkEntry {
        uint64_t version = 0;
        text::TextLayoutSettings settings;
        bool any = false;
        Rect box;  // around the glyphs, in box coordinates
    };
    mutable InkEntry ink_;
};

}  // namespace engine::ui
