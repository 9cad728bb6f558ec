#include "shell/MainCtrl.h"

#include <string>

#include "backend/ABTestHndlr.h"
#include "backend/initFlurry.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shop/PlaneChest.h"

namespace game {

void MainCtrl::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void MainCtrl::RefreshOffer() {
    // The offer icon column comes with the page's offer rows; there are none to rebuild yet.
}

engine::Transform* MainCtrl::GetPosChestIsOpen() const {
    for (const engine::Ref<PlaneChest>& slot : planeChests)
        if (PlaneChest* chest = slot.get(); chest && chest->IsOpening) return &chest->transform();
    return nullptr;
}

void MainCtrl::BattelBtnTournament(Difficulty difficulty, const std::vector<Deck>& decks) {
    const int32_t playCount = Authorization::Instance ? Authorization::Instance->user.myMetaData.PlayCount() : 0;
    const std::string request = "Match:Request:" + std::to_string(playCount);
    if (ABTestHndlr::ins)
        ABTestHndlr::ins->SendAllTest_DesignEvent(request);
    else
        engine::Platform::GameAnalytics()->DesignEvent(request);
    if (initFlurry::Instance)
        initFlurry::Instance->SendLog("Match", {{"State", "Request"}, {"Play_Count", std::to_string(playCount)}});
    if (UiCtrl::ins) UiCtrl::ins->GoGameTournament(difficulty, decks);
}

}  // namespace game
