#pragma once
// A scene-placed trap marker that only takes a position.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace game {

class TrapUnit : public engine::Behaviour {
public:
    virtual void Init(engine::Vector2 position) { SetPosition(position); }
    // The world position (x, y, 0).
    virtual void SetPosition(engine::Vector2 position) { transform().SetPosition({position.x, position.y, 0}); }
};

}  // namespace game
