/*
 * Fills a small unit card and its amount label from a unit and a count, then makes the view
 * visible.
 */
#include "shop/ItemPrizeV2.h"

#include <string>

#include "backend/profile.h"
#include "cards/UnitCard.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"

namespace game {

void ItemPrizeV2::Init(UnitName unit, int32_t count) {
    // Without an Authorization instance there is no player level to read, so the unit's base card
    // level is used.
    const int32_t level =
        Authorization::Instance ? Authorization::Instance->user.GetUnitLvl(unit) : UnitDataCTRL::BaseCardLvl(unit);
    if (unitCard) unitCard->Init(unit, level, false, true, true, true);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (txtCount) txtCount->SetText("<size=70%>×</size>" + std::to_string(count));
}

}  // namespace game
