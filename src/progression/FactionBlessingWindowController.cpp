#include "progression/FactionBlessingWindowController.h"

#include "backend/RemoteConfig.h"
#include "data/ExtensionMethods.h"

namespace game {

int32_t FactionBlessingWindowController::GetManaCashBack(int lvlMerge) {
    if (!CashManaBack) {
        if (!RemoteConfig::ins) return 0;  // not read yet: asked again next time
        CashManaBack = RemoteConfig::ins->FindConfig_intList("BoosterCashBack");
    }
    if (CashManaBack->empty()) return 0;
    return ExtensionMethods::Pick(*CashManaBack, lvlMerge);
}

}  // namespace game
