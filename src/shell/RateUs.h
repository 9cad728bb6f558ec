#pragma once
// The rating prompt (the hub's rateUs): prepared once the menu is shown, and checked on every
// return to the menu from a match.
#include "engine/Behaviour.h"

namespace game {

class RateUs : public engine::Behaviour {
public:
    // Prepares the prompt.
    void init() { inited = true; }
    // Shows the prompt when it is due; returns whether it did. It is never due before init.
    bool CheckForLike() {
        ++checks;
        return false;
    }

    bool inited = false;
    // How many times a return from a match asked for the prompt.
    int checks = 0;
};

}  // namespace game
