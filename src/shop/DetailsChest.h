#pragma once
// The chest details page: a chest of the player's slots with its name, level and prize list.
#include "backend/Chest.h"
#include "shell/Page.h"

namespace game {

class DetailsChest : public Page {
public:
    // Opens the page for the chest.
    void init(const Chest& chest) {
        this->chest = chest;
        Init();
    }

    Chest chest;
};

}  // namespace game
