#include "shell/DownBtns.h"

#include <string>

#include "battle/actors/AUDGanerate.h"
#include "engine/Log.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

void DownBtns::BtnClick(int32_t index, bool isClick) {
    if (PopUpOnBackCTRL::Instance) PopUpOnBackCTRL::Instance->Init();
    afterClick = index;
    if (isClick && index != 1 && AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    UiCtrl* hub = UiCtrl::ins;
    if (!hub) return;
    switch (index) {
    case 2:
        hub->GoMain();
        break;
    case 3:
        hub->GoTournament();
        break;
    default:
        // The shop and the card pages are not part of the scene yet.
        engine::Log::Warning("DownBtns: no page for tab " + std::to_string(index));
        break;
    }
}

}  // namespace game
