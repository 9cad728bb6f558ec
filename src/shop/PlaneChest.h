#pragma once
// One chest slot widget of the main menu. The slot whose chest is being opened carries the
// opening mark, so that the coins and gems of the chest fly out of it.
#include <optional>

#include "backend/Chest.h"
#include "engine/Behaviour.h"

namespace game {

class PlaneChest : public engine::Behaviour {
public:
    // The slot shows this chest: the same slot index, chest type and level.
    bool Shows(const Chest& other) const {
        return myChest && myChest->Index() == other.Index() && myChest->chestType() == other.chestType() &&
               myChest->Lvl() == other.Lvl();
    }

    // A copy of the slot's chest; none for an empty slot.
    std::optional<Chest> myChest;
    // The mark of the slot whose chest is being opened.
    bool IsOpening = false;
};

}  // namespace game
