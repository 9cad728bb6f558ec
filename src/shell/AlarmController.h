#pragma once
// A badge on a menu control (a dot that may carry a number): shown while something there waits
// for the player.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class AlarmController : public engine::Behaviour {
public:
    // Shows or hides the badge; its number stays hidden.
    void Init(bool show);

    engine::Ref<engine::ui::Label> txtCount;
};

}  // namespace game
