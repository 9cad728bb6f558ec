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

    void Draw(UiDrawList& out, const UiClip& clip, float groupAlpha) override;
    bool LayoutSizes(int axis, float& min, float& preferred, float& flexible) const override;

private:
    text::TextLayoutSettings BaseSettings() const;
    void Changed();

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

    struct Cache {
        bool valid = false;
        std::string text;
        text::TextLayoutSettings settings;
        bool autoSize = false;
        float min = 0, max = 0;
        text::TextLayoutResult result;
    };
    mutable Cache layoutCache_;
    mutable Cache measureCache_;
};

}  // namespace engine::ui
