#pragma once
// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // Turns the others off after `t` was turned on.
    void NotifyToggleOn(Toggle* t);
    // False when `t` may not be turned off (it is the last one on).
    bool MayTurnOff(const Toggle* t) const;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
