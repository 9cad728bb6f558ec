#pragma once
// The look switcher on a unit of a kind that changes its look (a Monk in a full line, a unit
// using its ability): applies the look of a visual mode.
#include "battle/VisualModeHandler.h"
#include "engine/Behaviour.h"

namespace game {

class UnitVisualHandler : public engine::Behaviour {
public:
    void Init(VisualMode mode) { VisualModeHandler.SetMode(mode); }

    game::VisualModeHandler VisualModeHandler;
};

}  // namespace game
