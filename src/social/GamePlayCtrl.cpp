/*
 * Registers the live-match controller as the shared instance while it exists and finds its two
 * partners on start.
 */
#include "social/GamePlayCtrl.h"

#include "engine/Instance.h"
#include "shell/UiCtrl.h"
#include "social/RealTimeManager.h"

namespace game {

GamePlayCtrl* GamePlayCtrl::Instance = nullptr;

void GamePlayCtrl::Awake() { engine::RegisterInstance(Instance, this); }

void GamePlayCtrl::Start() {
    // A reference that is already set is kept.
    if (!realTimeManager) realTimeManager = RealTimeManager::ins;
    if (!uiCtrl) uiCtrl = UiCtrl::ins;
}

void GamePlayCtrl::OnDestroy() {
    engine::ClearInstance(Instance, this);
}

}  // namespace game
