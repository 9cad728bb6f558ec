#pragma once
// The full-screen card level-up page. Holds the unit it celebrates and the actions to run when it
// closes (a player level-up notice waits for it).
#include <functional>
#include <vector>

#include "data/UnitName.h"
#include "engine/Behaviour.h"

namespace game {

class UpgradeController : public engine::Behaviour {
public:
    // Starts the sequence for the unit: the page is shown.
    void Init(UnitName unit);
    // Appends an action to run when the page closes.
    void SetNextPage(std::function<void()> action);
    // Closes the page and runs the waiting actions in the order they were added.
    void DeActive();

    UnitName unit = UnitName::None;
    std::vector<std::function<void()>> NextPage;
};

}  // namespace game
