#pragma once
// One chest slot widget of the main menu. The slot whose chest is being opened carries the
// opening mark, so that the coins and gems of the chest fly out of it.
#include "engine/Behaviour.h"

namespace game {

class PlaneChest : public engine::Behaviour {
public:
    // The mark of the slot whose chest is being opened.
    bool IsOpening = false;
};

}  // namespace game
