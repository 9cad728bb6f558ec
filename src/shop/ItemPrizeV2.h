#pragma once
// A small unit card with an amount, shown by the daily and group offers.
#include <cstdint>

#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class UnitCard;

class ItemPrizeV2 : public engine::Behaviour {
public:
    // Shows the unit's card at the player's card level of it, and the amount as
    // "<size=70%>×</size>{0}" when the view has an amount label.
    void Init(UnitName unit, int32_t count);

    engine::Ref<game::UnitCard> unitCard;
    engine::Ref<engine::ui::Label> txtCount;
    engine::Ref<engine::ui::Label> txtName;
    engine::Ref<engine::ui::Label> txtRarity;
};

}  // namespace game
