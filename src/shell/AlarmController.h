#pragma once
// A badge on a menu control: shown or hidden, with or without a number.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class AlarmController : public engine::Behaviour {
public:
    // Shows or hides the badge, its number hidden.
    void Init(bool show);
    // Shows or hides the badge with the number.
    void Init(bool show, int32_t count);

    engine::Ref<engine::ui::Label> txtCount;  // optional
};

}  // namespace game
