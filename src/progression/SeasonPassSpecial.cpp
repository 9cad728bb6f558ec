/*
 * Fills the special-prize panel and rebuilds its prize item when the prize changes.
 */
#include "progression/SeasonPassSpecial.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

void SeasonPassSpecial::Init(const Prize& _prize, const std::string& title) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Prizes are compared by their JSON text, so a difference in anything ToJson writes makes a
    // new item.
    if (prize && prize->ToJson().Dump() == _prize.ToJson().Dump()) return;
    prize = _prize;
    engine::Transform* at = pivot ? &pivot->transform() : &gameObject()->transform();
    PrizeHandler.InitPrize({_prize}, at, ItemPrizeType::PrizeHasBackAndName, 0);
    PrizeHandler.SetTitleText(false);
    if (txtTitle) txtTitle->SetText(title);
}

}  // namespace game
