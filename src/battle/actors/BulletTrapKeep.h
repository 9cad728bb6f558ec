#pragma once
// The stasis bullet: plants its keeping trap like any planting bullet.
#include "battle/actors/BulletTrapPlanting.h"

namespace game {

class BulletTrapKeep : public BulletTrapPlanting {};

}  // namespace game
