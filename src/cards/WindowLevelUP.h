#pragma once
// The player level-up notice: the new level and the coins it paid.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class WindowLevelUP : public engine::Behaviour {
public:
    // Shows the notice with the level as plain digits and the coin prize as a short number.
    void Init(int32_t lvl, int32_t coin);

    engine::Ref<engine::ui::Label> txtLvl, txtPrize;
};

}  // namespace game
