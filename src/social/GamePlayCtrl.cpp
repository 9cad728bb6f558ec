#include "social/GamePlayCtrl.h"

#include "shell/UiCtrl.h"
#include "social/RealTimeManager.h"

namespace game {

GamePlayCtrl* GamePlayCtrl::Instance = nullptr;

void GamePlayCtrl::Awake() { Instance = this; }

void GamePlayCtrl::Start() {
    if (!realTimeManager) realTimeManager = RealTimeManager::ins;
    if (!uiCtrl) uiCtrl = UiCtrl::ins;
}

void GamePlayCtrl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
