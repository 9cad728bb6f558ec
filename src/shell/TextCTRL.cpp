/*
 * Fits a rectangle to its label's text and then places mainRect from the width it has at that
 * point. Init sets the text before it measures, because the preferred width depends on it, and
 * calls SetSpacing last so that the placement sees the new size.
 */
#include "shell/TextCTRL.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TextCTRL::TakeOwn() {
    if (!txtDescription) txtDescription = gameObject()->GetComponent<engine::ui::Label>();
    if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!mainRect) mainRect = rectTransform;
}

void TextCTRL::Init(const std::string& text) {
    TakeOwn();
    engine::ui::Label* label = txtDescription.get();
    engine::ui::RectTransform* rect = rectTransform.get();
    if (!label || !rect) return;
    label->SetText(text);
    label->SetRightToLeftText(true);

    const engine::Vector2 size = rect->sizeDelta();
    const engine::Vector2 anchored = rect->anchoredPosition();
    const engine::Vector2 resized{label->preferredWidth() + incTxtSpace, size.y};
    rect->SetSizeDelta(resized);
    if (isLockAncher) {
        rect->SetAnchoredPosition(anchored);
        // Growing from 100 to 140 wide moves the position 20 to the right, which keeps the left
        // edge still when the pivot is centred.
        if (!(resized == size))
            rect->SetAnchoredPosition(anchored + engine::Vector2{(resized.x - size.x) * 0.5f, (resized.y - size.y) * 0.5f});
    }
    SetSpacing();
}

void TextCTRL::SetSpacing() {
    if (!isSpacing) return;
    TakeOwn();
    engine::ui::RectTransform* target = mainRect.get();
    engine::ui::RectTransform* rect = rectTransform.get();
    if (!target || !rect) return;
    const float sign = isMoveToLeft ? -1.0f : 1.0f;
    const float w = target->rect().width;
    // With incSpace.x 10 and a width of 80, x becomes 50, or -50 with isMoveToLeft.
    target->SetAnchoredPosition({sign * incSpace.x + sign * w * 0.5f, rect->transform().localPosition().y});
}

}  // namespace game
