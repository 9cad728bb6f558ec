/*
 * Runs the button's listeners: clicks and presses need a usable button, while a release needs only
 * a recorded press.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& /*data*/) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(data);
    onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
    // Read before the base handler runs, since that can change the pressed state.
    bool wasDown = isPointerDown();
    Selectable::OnPointerUp(data);
    if (wasDown) onPointerUp.Invoke();
}

}  // namespace engine::ui
