#include "shell/UiCtrl.h"

#include "cards/UpgradeController.h"
#include "engine/GameObject.h"

namespace game {

void UiCtrl::Loading(bool show) {
    if (loading && loading->activeSelf() != show) loading->SetActive(show);
}

void UiCtrl::ShowUpgradeUnit(UnitName unit) {
    if (upgradeController) upgradeController->Init(unit);
}

void UiCtrl::SetNextShowUpgrade(std::function<void()> action) {
    if (upgradeController && upgradeController->gameObject()->activeInHierarchy()) {
        upgradeController->SetNextPage(std::move(action));
        return;
    }
    if (action) action();
}

}  // namespace game
