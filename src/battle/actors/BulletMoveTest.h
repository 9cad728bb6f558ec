#pragma once
// A test projectile: it always flies 10 units to its right, so it never arrives.
#include "battle/actors/Bullet.h"

namespace game {

class BulletMoveTest : public Bullet {
public:
    engine::Vector2 GetPositionTarget() override {
        engine::Vector3 p = transform().position();
        return {p.x + 10, p.y};
    }
};

}  // namespace game
