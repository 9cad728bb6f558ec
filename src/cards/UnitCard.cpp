#include "cards/UnitCard.h"

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/ExtensionMethods.h"
#include "battle/OppCTRL.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "progression/FactionBlessingPreviewController.h"
#include "shell/UiCtrl.h"
#include "shell/Authorization.h"

namespace game {

void UnitCard::Init(game::UnitName kind, bool isGamePlay, bool isOther, bool /*isSelectable*/, bool isShowColorBack,
                    bool /*isShowCountCard*/, bool /*isShowLvl*/) {
    UnitName = kind;
    IsGamePlay = isGamePlay;
    UnitData = nullptr;
    if (UnitDataCTRL::ins && UnitDataCTRL::ins->NodeUnitData) UnitData = UnitDataCTRL::ins->NodeUnitData->GetData(kind);
    if (isGamePlay && isOther && OppCTRL::ins)
        lvl = OppCTRL::ins->GetUnitLvl(kind);
    else if (Authorization::Instance)
        lvl = Authorization::Instance->user.GetUnitLvl(kind);
    else
        lvl = UnitDataCTRL::BaseCardLvl(kind);
    ShowCard(isShowColorBack);
}

void UnitCard::Init(game::UnitName kind, int32_t level, bool /*isSelectable*/, bool isShowColorBack,
                    bool /*isShowCountCard*/, bool /*isShowLvl*/) {
    UnitName = kind;
    IsGamePlay = false;
    UnitData = nullptr;
    if (UnitDataCTRL::ins && UnitDataCTRL::ins->NodeUnitData) UnitData = UnitDataCTRL::ins->NodeUnitData->GetData(kind);
    lvl = level;
    ShowCard(isShowColorBack);
}

void UnitCard::ShowCard(bool isShowColorBack) {
    if (imgUnit) imgUnit->SetSprite(engine::SpriteLibrary::Resolve("Unit/Card[" + EnumText::Name(UnitName) + "]"));
    if (imgBack && UnitData && UnitData->Color())
        imgBack->SetColor(isShowColorBack ? UnitData->Color()->BG() : engine::Color::white());
}

void UnitCard::SetArrowBooster() {
    const FactionBlessingPreviewController* booster =
        UiCtrl::ins ? UiCtrl::ins->FactionBlessingPreviewController.get() : nullptr;
    bool on = booster && UnitData && booster->IsActive() && booster->Grouping() == UnitData->_grouping;
    if (engine::GameObject* arrow = arrowBooster.get())
        if (arrow->activeSelf() != on) arrow->SetActive(on);
}

}  // namespace game

namespace game {

void UnitCard::ShowLabelNewCard(bool show) {
    if (engine::GameObject* label = labelNewCard.get())
        if (label->activeSelf() != show) label->SetActive(show);
}

bool UnitCard::CanUpgrade() const {
    const Authorization* auth = Authorization::Instance;
    const RemoteConfig* remote = RemoteConfig::ins;
    if (!auth || !remote || UnitName == game::UnitName::None) return false;
    const profile& user = auth->user;
    const Rarity rarity = UnitData ? UnitData->_rarity : Rarity::common;
    const int32_t index = user.GetUnitIndexLvl(UnitName);
    const std::string suffix = EnumText::Name(rarity);
    bool crystalOk = true;
    if (rarity == Rarity::Legendary) {
        const std::vector<int32_t> crystals = remote->FindConfig_intList("unitLvlCrystalNeed_Legendary");
        crystalOk = !crystals.empty() && user.Crystal >= ExtensionMethods::Pick(crystals, index);
    }
    const std::vector<int32_t> cards = remote->FindConfig_intList("unitLvlCardNeed_" + suffix);
    if (cards.empty() || user.GetUnitCard(UnitName) < ExtensionMethods::Pick(cards, index)) return false;
    const std::vector<int32_t> coins = remote->FindConfig_intList("unitLvlCoin_" + suffix);
    return crystalOk && !coins.empty() && user.coin >= ExtensionMethods::Pick(coins, index);
}

}  // namespace game
