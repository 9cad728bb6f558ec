#include "shop/AnimOpenChestController.h"

#include "battle/actors/AUDGanerate.h"
#include "data/EnumText.h"
#include "engine/Log.h"
#include "shell/UiCtrl.h"
#include "shop/OpenChest.h"

namespace game {

void AnimOpenChestController::Init(ChestType chest, std::vector<Prize> _prizeCollection) {
    prizeCollection = std::move(_prizeCollection);
    chestType = chest;
    if (chest != ChestType::None)
        engine::Log::Warning("Chest opening: no opening screen for " + EnumText::Name(chest) + "; showing the summary");
    End();
}

void AnimOpenChestController::End() {
    if (AUDGanerate::ins) AUDGanerate::ins->SoundOpenChestFinished();
    OpenChest* summary = UiCtrl::ins ? UiCtrl::ins->OpeningChest.get() : nullptr;
    if (!summary) {
        engine::Log::Error("Chest opening: no prize summary in the scene; nothing granted");
        return;
    }
    summary->Init(false, chestType, prizeCollection);  // no opening screen was on show
}

}  // namespace game
