#include "cards/CardCtrl.h"

#include "backend/profile.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "shell/Authorization.h"

namespace game {

void CardCtrl::SelectCard(UnitName unit) {
    UnitCard* overlay = unitCardSelectOverAll.get();
    if (!overlay) return;
    overlay->Init(unit, false, false, false, true, true, true, false);
    overlay->AnimPopUp();
}

void CardCtrl::CancelSelectCard() {
    if (UnitCard* overlay = unitCardSelectOverAll.get())
        if (overlay->gameObject()->activeSelf()) overlay->gameObject()->SetActive(false);
}

void CardCtrl::RefUnitCards() {}

void CardCtrl::ChangeUnitDeck(const game::UnitData& unitData) {
    CancelSelectCard();
    waitingUnit = unitData._unit;
    isChange = true;
}

void CardCtrl::Change(UnitName unitselect) {
    if (isChange && Authorization::Instance) {
        profile& user = Authorization::Instance->user;
        if (auto deck = user.GetActiveDeck()) {
            for (auto& slot : deck->allDeck)
                if (slot._unit == unitselect) {
                    slot._unit = waitingUnit;
                    user.DataChangeDeck(*deck);
                    break;
                }
        }
    }
    isChange = false;
    waitingUnit = UnitName::None;
}

void CardCtrl::Refresh() {
    isChange = false;
    waitingUnit = UnitName::None;
}

}  // namespace game
