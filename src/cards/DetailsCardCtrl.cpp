#include "cards/DetailsCardCtrl.h"

#include <set>
#include <string>

#include "backend/RemoteConfig.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/UiCtrl.h"

namespace game {

void DetailsCardCtrl::Init(const game::UnitData& unitData, bool isOther, int32_t lvl, bool isShowNotFind) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (UnitCard* card = unitCard.get()) card->Init(unitData, isOther, lvl, false, true, false, true, isShowNotFind);
}

void DetailsCardCtrl::Close() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

std::vector<int32_t> DetailsCardCtrl::LoadCrystalList() {
    static const char* kKey = "unitLvlCrystalNeed_Legendary";
    std::vector<int32_t> list;
    if (RemoteConfig::ins) list = RemoteConfig::ins->FindConfig_intList(kKey);
    static bool reported = false;
    if (list.empty() && !reported) {
        reported = true;
        engine::Log::Error(std::string("DetailsCardCtrl: the cost list \"") + kKey +
                           "\" is missing or empty; no Legendary upgrade is offered");
    }
    return list;
}

const std::vector<int32_t>& DetailsCardCtrl::CrystalList() {
    DetailsCardCtrl* popup = UiCtrl::ins ? UiCtrl::ins->detailsCardCtrl.get() : nullptr;
    if (popup) {
        if (popup->UnitLvlCrystalNeedCollection.empty()) popup->UnitLvlCrystalNeedCollection = LoadCrystalList();
        return popup->UnitLvlCrystalNeedCollection;
    }
    static std::vector<int32_t> read;
    read = LoadCrystalList();
    return read;
}

}  // namespace game
