#include "shell/UiCtrl.h"

#include "cards/UpgradeController.h"
#include "engine/GameObject.h"
#include "shell/Authorization.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

}  // namespace

void UiCtrl::Init() {
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (user && user->myMetaData.PlayCount() != 0) {
        isTutorial = false;
        Show(tutorial, false);
        Show(ui, true);
        return;
    }
    isTutorial = true;
    Show(ui, false);
    Show(tutorial, true);
}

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
