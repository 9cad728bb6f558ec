#pragma once
// The Reaper: the common attacker, nothing more (its activation ticks, when its card has them,
// fire the standard bullet as well).
#include "battle/actors/UnitAttack.h"

namespace game {

class Reaper : public UnitAttack {};

}  // namespace game
