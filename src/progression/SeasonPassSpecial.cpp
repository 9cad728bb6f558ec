#include "progression/SeasonPassSpecial.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shop/ItemReward.h"

namespace game {

void SeasonPassSpecial::Init(const Prize& _prize, const std::string& title) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (prize && prize->ToJson().Dump() == _prize.ToJson().Dump()) return;
    prize = _prize;
    if (ItemReward* item = pivot.get()) item->Init(_prize);
    if (txtTitle) txtTitle->SetText(title);
}

}  // namespace game
