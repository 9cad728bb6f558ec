#pragma once
// A button that puts the player's id on the system clipboard.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace game {

class Authorization;

class CopyCtrl : public engine::Behaviour {
public:
    // Wires the click of the button on the same object.
    void Awake() override;
    void OnDestroy() override;

    // Copies the profile's userId to the clipboard; nothing without a start-up component.
    void Clicked();

    // The start-up component holding the profile, taken on first use.
    engine::Ref<Authorization> user;

private:
    engine::Ref<engine::ui::Button> button_;
    uint64_t clickListener_ = 0;
};

}  // namespace game
