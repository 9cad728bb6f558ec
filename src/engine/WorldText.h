#pragma once
// A text label placed in the 2D world (floating numbers over the boards), drawn at its object's
// position in its sorting layer and order. The text keeps its rich-text tags ("<size=150%>",
// "<sprite=5>", "<color=#ff0>"); PlainText() is what is left without them.
#include <string>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class WorldText : public Renderer {
public:
    enum class Alignment { Left, Center, Right };

    WorldText() = default;
    WorldText(const WorldText&) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string t) {
        text_ = std::move(t);
        plainValid_ = false;
    }
    // Height of one line in world units (at scale 1).
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : 0.01f; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) {
        richText_ = on;
        plainValid_ = false;
    }

    // The text with its rich-text tags removed (when rich text is on).
    const std::string& PlainText() const;
    // Removes the tags of the rich-text subset: "<name>", "<name=value>" and "</name>".
    static std::string StripTags(const std::string& text);

private:
    std::string text_;
    float fontSize_ = 0.5f;
    Color color_ = Color::white();
    Alignment alignment_ = Alignment::Center;
    bool richText_ = true;
    mutable std::string plain_;  // PlainText, worked out again after a change
    mutable bool plainValid_ = false;
};

}  // namespace engine
