#pragma once
// The Thrower: the common attacker, nothing more (its activation ticks, when its card has them,
// fire the standard bullet as well).
#include "battle/actors/UnitAttack.h"

namespace game {

class Thrower : public UnitAttack {};

}  // namespace game
