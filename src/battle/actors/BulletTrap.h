#pragma once
// A marker component some trap templates carry; it has no behaviour and is not a bullet.
#include "engine/Behaviour.h"

namespace game {

class BulletTrap : public engine::Behaviour {};

}  // namespace game
