#include "shell/MainCtrl.h"

#include <string>

#include "backend/ABTestHndlr.h"
#include "backend/initFlurry.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shop/PlaneChest.h"

namespace game {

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
