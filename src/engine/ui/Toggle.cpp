/*
 * Holds a switch's value and routes changes, from the setters or a click, through Apply. Apply
 * ignores an unchanged value and lets the group refuse switching off; otherwise it stores the
 * value, then updates group, graphic and listeners in that order. The toggle registers with its
 * group when enabled or assigned, and leaves it when destroyed or moved.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->Register(this);
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    UpdateGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = g;
    if (g) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    if (!on && g && isActiveAndEnabled() && !g->MayTurnOff(this)) return;
    isOn_ = on;
    // isOn_ is already true here, so MayTurnOff finds this toggle on and lets the others go off.
    if (on && g) g->NotifyToggleOn(this);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (!gameObject()) return;
    if (Graphic* g = graphic()) g->setEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine::ui
