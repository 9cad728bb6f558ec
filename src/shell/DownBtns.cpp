#include "shell/DownBtns.h"

#include <string>

#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

void DownBtns::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    BtnClick(kMain, false);
}

void DownBtns::BtnClick(int32_t index) {
    if (index == afterClick) return;
    BtnClick(index, true);
}

void DownBtns::BtnClick(int32_t index, bool isClick) {
    if (index < kShop || index > kTournament) {
        engine::Log::Warning("DownBtns: no tab " + std::to_string(index));
        return;
    }
    if (PopUpOnBackCTRL::Instance) PopUpOnBackCTRL::Instance->Init();
    afterClick = index;
    if (isClick && index != kCard && AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    UiCtrl* hub = UiCtrl::ins;
    if (!hub) return;
    switch (index) {
        case kShop: hub->GoShop(); break;
        case kCard: hub->GoCard(); break;
        case kMain: hub->GoMain(); break;
        default: hub->GoTournament(); break;
    }
}

}  // namespace game
