/*
 * Switches a marker and a pair of icon children together, and forwards the button's click to one
 * callback. A click changes neither by itself: that takes a call to On or Off.
 */
#include "shell/TowStatusBtn.h"

#include "engine/Show.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
using engine::Show;
}  // namespace

void TowStatusBtn::Awake() {
    if (engine::ui::Button* b = btn.get()) clickListener_ = b->onClick.AddListener([this] { btnClick(); });
}

void TowStatusBtn::OnDestroy() {
    // The listener captured this, so it must not outlive the object.
    if (engine::ui::Button* b = btn.get()) b->onClick.RemoveListener(clickListener_);
}

void TowStatusBtn::SetIcons(bool down) {
    if (!WithIco || !btn) return;
    engine::Transform& t = btn->transform();
    // Each child is looked up separately, so either may be missing.
    if (engine::Transform* d = t.Find("Down")) Show(d->gameObject(), down);
    if (engine::Transform* u = t.Find("Up")) Show(u->gameObject(), !down);
}

void TowStatusBtn::On() {
    Show(Marker.get(), true);
    SetIcons(true);
}

void TowStatusBtn::Off() {
    Show(Marker.get(), false);
    SetIcons(false);
}

void TowStatusBtn::btnClick() {
    if (ClickListener) ClickListener("333");
}

}  // namespace game
