#pragma once
// The prize summary: lists a reward's prizes at once and grants them to the profile; closing it
// releases the coin and gem fly-ins and runs the caller's after-action.
#include <functional>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "shop/ChestType.h"

namespace game {

class OpenChest : public engine::Behaviour {
public:
    // Keeps a copy of the prizes, shows the summary (hiding the menu frame unless it follows the
    // chest opening screen, which hid it already) and grants the prizes (ChestCTRL::TakePrize).
    void Init(bool isAnimOpeningChest, ChestType _chestType, std::vector<Prize> prizeCollection);
    void Init(std::vector<Prize> prizeCollection) { Init(false, ChestType::None, std::move(prizeCollection)); }
    void Init(const Prize& prize) { Init(std::vector<Prize>{prize}); }
    // The close control: activates the fly-in layer (the held coins and gems are credited), shows
    // the menu frame again, hides the summary and runs the after-action once.
    void Click();
    void SetAffter(std::function<void()> action) { Action = std::move(action); }

    std::vector<Prize> listPrize;
    ChestType chestType = ChestType::None;
    bool isShow = false;
    std::function<void()> Action;
};

}  // namespace game
