#pragma once
// A button: calls its click listeners when pressed and released on it while usable, and tells
// listeners of the press and the release (for press animations). A disabled button ignores the
// pointer but still catches it, so nothing behind it is clicked.
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // Clicks from code (keyboard, tests): the listeners run when the button is usable.
    void Press();
};

}  // namespace engine::ui
