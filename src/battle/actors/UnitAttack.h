#pragma once
// Base of every attacking unit kind. Its attack and ability cycles, targeting and bullets build on
// this class; for now it adds nothing to the board unit.
#include "battle/Unit.h"

namespace game {

class UnitAttack : public Unit {};

}  // namespace game
