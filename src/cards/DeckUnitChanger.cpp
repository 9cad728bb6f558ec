/*
 * Opens the panel that waits for a deck slot, fills its data card and puts the page into change
 * mode.
 */
#include "cards/DeckUnitChanger.h"

#include "backend/profile.h"
#include "cards/CardCtrl.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "shell/Authorization.h"

namespace game {

void DeckUnitChanger::Init(const game::UnitData& unitData) {
    if (!cardCtrl) cardCtrl = CardCtrl::ins;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (UnitCard* holder = unitCard.get()) {
        const int32_t lvl = Authorization::Instance ? Authorization::Instance->user.GetUnitLvl(unitData._unit)
                                                    : UnitDataCTRL::BaseCardLvl(unitData._unit);
        // The qualified call runs OldUnit's own Init and bypasses UnitCard's versions.
        holder->OldUnit::Init(unitData, lvl);
    }
    // Set even when there is no data card to fill.
    if (CardCtrl* page = cardCtrl.get()) page->isChange = true;
}

}  // namespace game
