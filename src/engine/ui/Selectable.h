#pragma once
// Base of the widgets the player presses (buttons, toggles, sliders, input fields, drop-downs):
// whether it can be used now (its own switch and the canvas groups above), its look per state
// (normal, pressed, selected, disabled) as a colour tint or a sprite swap of its target image,
// and the focus it takes when pressed.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Sprite.h"
#include "engine/GameObject.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiKey.h"

namespace engine::ui {

class Graphic;
class RectTransform;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color pressed{0.784f, 0.784f, 0.784f, 1};
        Color selected{0.96f, 0.96f, 0.96f, 1};
        Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
        float colorMultiplier = 1;
    };
    struct SpriteState {
        SpritePtr pressed, selected, disabled;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateVisualState(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Usable now: interactable, enabled on an active object, and every canvas group above allows it.
    bool IsInteractable() const;

    RectTransform* rectTransform() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;

    State currentState() const;
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    // Makes this the focused widget of the UI.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // Focus, from the UI system.
    virtual void OnSelect();
    virtual void OnDeselect();
    // Typing while focused; true when taken.
    virtual bool OnTextInput(std::string_view /*utf8*/) { return false; }
    virtual bool OnKey(UiKey /*key*/) { return false; }

    // Applies the look of the current state now.
    void UpdateVisualState();

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    Ref<Graphic> target_;
    SpritePtr normalSprite_;
    SpritePtr lastApplied_;
    bool normalSpriteKnown_ = false;
};

}  // namespace engine::ui
