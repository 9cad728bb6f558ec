#include "battle/UnitManaPower.h"

#include "battle/Unit.h"

namespace game {

void UnitManaPower::SetPower(Unit* unit, bool animate) {
    if (unit && unit->UnitName() == game::UnitName::Monk) unit->ManaPower(IsPower, animate);
}

}  // namespace game
