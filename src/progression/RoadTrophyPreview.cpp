#include "progression/RoadTrophyPreview.h"

#include "data/DataController.h"
#include "progression/NodeArenaData.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"

namespace game {

void RoadTrophyPreview::SetBaseData() {
    const DataController* hub = DataController::instance;
    const ArenaData* road = hub && hub->ArenaData ? hub->ArenaData->Data.get() : nullptr;
    if (!road || road->ArenaStepCollection.empty()) return;
    const std::vector<ArenaStepData>& arenas = road->ArenaStepCollection;
    const TopMenu* top = UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr;
    const int32_t cups = top ? top->cup : 0;

    size_t current = 0;
    for (size_t i = arenas.size(); i-- > 0;)
        if (arenas[i].NeedCup <= cups) {
            current = i;
            break;
        }
    baseData = arenas[current];
    CurrentArena = baseData.Index;
    if (current + 1 < arenas.size())
        TotalNeedCup = static_cast<float>(arenas[current + 1].NeedCup);
    else
        TotalNeedCup = static_cast<float>(baseData.Step.empty() ? baseData.NeedCup : baseData.Step.back().NeedCup);
}

}  // namespace game
