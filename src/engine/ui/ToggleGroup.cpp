/*
 * Tracks toggles through references that can go null. Registering skips duplicates, unregistering
 * also sweeps out null entries, and the queries work on the live toggles that toggles() returns.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // toggles() returns a separate vector, so a listener that registers or unregisters a toggle
    // does not disturb this loop. `on` must already be on, or MayTurnOff would refuse the last
    // one.
    for (Toggle* t : toggles())
        if (t != on && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::MayTurnOff(const Toggle* t) const {
    if (allowSwitchOff) return true;
    for (Toggle* other : toggles())
        if (other != t && other->isOn()) return true;
    return false;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

}  // namespace engine::ui
