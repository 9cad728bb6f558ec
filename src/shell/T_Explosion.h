#pragma once
// A test scene's explosion: its reference sprite is red while its target is within 0.5 units in
// the plane, white otherwise, so the reach of a blast can be seen.
#include "battle/actors/Explosion.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class T_Explosion : public Explosion {
public:
    static constexpr float kReach = 0.5f;

    void Update() override;

    engine::Ref<engine::SpriteRenderer> sprite;
};

}  // namespace game
