#include "shop/OpenChest.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/CollectionController.h"

namespace game {
namespace {

void SetSafeArea(bool shown) {
    if (!UiCtrl::ins) return;
    engine::GameObject* frame = UiCtrl::ins->safeArea.get();
    if (frame && frame->activeSelf() != shown) frame->SetActive(shown);
}

}  // namespace

void OpenChest::Init(bool isAnimOpeningChest, ChestType _chestType, std::vector<Prize> prizeCollection) {
    listPrize = std::move(prizeCollection);
    isShow = false;
    chestType = _chestType;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (!isAnimOpeningChest) SetSafeArea(false);
    if (ChestCTRL::ins)
        ChestCTRL::ins->TakePrize(listPrize);
    else
        engine::Log::Error("Prize summary: no chest service in the scene; nothing granted");
}

void OpenChest::Click() {
    if (CollectionController::instance) CollectionController::instance->ChangeActive(true);
    SetSafeArea(true);
    gameObject()->SetActive(false);
    std::function<void()> action = std::move(Action);
    Action = nullptr;
    if (action) action();
}

}  // namespace game
