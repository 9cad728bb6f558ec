/*
 * Reduces interactability, the press and the focus to one state and shows it on the target graphic
 * as a tint or a sprite. Event handlers change their flag and then call UpdateVisualState, which
 * works the state out afresh. LateUpdate calls it too, so changes that send no event, such as one
 * in a canvas group above, still reach the look. Focus is requested from UiSystem through Select,
 * while hasSelection_ changes only in OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    // A target that is already set is kept; otherwise a graphic on the same object serves.
    if (!targetGraphic())
        if (Graphic* g = gameObject()->GetComponent<Graphic>()) SetTargetGraphic(g);
}

void Selectable::OnEnable() { UpdateVisualState(); }

void Selectable::OnDisable() {
    pointerDown_ = false;
    if (hasSelection_)
        if (Scene* s = gameObject()->scene()) {
            UiSystem& ui = UiSystem::Of(*s);
            // Clears the focus only if this widget still holds it, so another widget's focus is
            // not lost.
            if (ui.selected() == this) ui.SetSelected(nullptr);
        }
    UpdateVisualState();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    UpdateVisualState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

Graphic* Selectable::targetGraphic() const { return target_.get(); }

void Selectable::SetTargetGraphic(Graphic* g) {
    // Takes the state tint off the outgoing graphic, which this widget will no longer update.
    if (Graphic* old = targetGraphic()) old->SetTint(Color::white());
    target_ = g;
    // Forces the next sprite swap to read the normal sprite from the new target.
    normalSpriteKnown_ = false;
    UpdateVisualState();
}

// The order is the priority. A press also takes focus, so a held widget has both flags and shows
// Pressed, then Selected after release; switching it off shows Disabled whatever the flags say.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (hasSelection_) return State::Selected;
    return State::Normal;
}

void Selectable::Select() {
    if (Scene* s = gameObject()->scene()) UiSystem::Of(*s).SetSelected(this);
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    Select();
    pointerDown_ = true;
    UpdateVisualState();
}

// Has no interactable check, so a press still ends if the widget was switched off while held.
void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pointerDown_ = false;
    UpdateVisualState();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    UpdateVisualState();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    UpdateVisualState();
}

void Selectable::UpdateVisualState() {
    if (!gameObject()) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    State st = currentState();
    if (transition == Transition::ColorTint) {
        Color c = st == State::Pressed    ? colors.pressed
                  : st == State::Selected ? colors.selected
                  : st == State::Disabled ? colors.disabled
                                          : colors.normal;
        float m = colors.colorMultiplier;
        // The multiplier scales alpha as well: a disabled alpha of 0.5 with multiplier 2 is passed
        // on as 1.
        g->SetTint(Color(c.r * m, c.g * m, c.b * m, c.a * m));
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(g)) {
            // A sprite set from outside becomes the normal one.
            if (!normalSpriteKnown_ || image->sprite() != lastApplied_) {
                // A sprite other than the one last applied here must come from elsewhere. With
                // normal A and pressed P, a press applies P; on release the image still holds P,
                // so A stays the normal one and returns. Had other code set B, B would replace A.
                normalSprite_ = image->sprite();
                normalSpriteKnown_ = true;
            }
            SpritePtr s = st == State::Pressed    ? spriteState.pressed
                          : st == State::Selected ? spriteState.selected
                          : st == State::Disabled ? spriteState.disabled
                                                  : nullptr;
            // A state without its own sprite, Normal included, shows the normal one.
            SpritePtr want = s ? s : normalSprite_;
            if (image->sprite() != want) image->SetSprite(want);
            lastApplied_ = want;
        }
    } else {
        // Also clears a tint left over from an earlier ColorTint setting.
        g->SetTint(Color::white());
    }
}

}  // namespace engine::ui
