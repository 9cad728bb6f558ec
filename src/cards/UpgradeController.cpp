#include "cards/UpgradeController.h"

#include "engine/GameObject.h"

namespace game {

void UpgradeController::Init(UnitName _unit) {
    unit = _unit;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void UpgradeController::SetNextPage(std::function<void()> action) {
    if (action) NextPage.push_back(std::move(action));
}

void UpgradeController::DeActive() {
    gameObject()->SetActive(false);
    std::vector<std::function<void()>> actions;
    actions.swap(NextPage);
    for (auto& action : actions) action();
}

}  // namespace game
