#pragma once
// The chest details page: a chest of the player's slots with its name, level and prize list.
#include <vector>

#include "backend/Chest.h"
#include "data/Prize.h"
#include "shell/Page.h"

namespace game {

class DetailsChest : public Page {
public:
    // Opens the page for the chest.
    void init(const Chest& chest) {
        this->chest = chest;
        Init();
    }

    // Binds a chest without opening the page (the claim window of the past ranking's gifts).
    void SetChest(const Chest& _chest) { chest = _chest; }
    // Keeps the prize list to preview.
    void SetPrize(std::vector<Prize> prizes) { prizeCollection = std::move(prizes); }

    Chest chest;
    // The last prize list previewed (unrolled).
    std::vector<Prize> prizeCollection;
};

}  // namespace game
