#pragma once
// The 2D physics body of an object. Trigger areas report an overlap only when at least one of the
// two colliders belongs to a simulated, non-static body (on its object or a parent), as physics
// engines do; the body does not move its object (the game moves objects itself).
#include "engine/Behaviour.h"

namespace engine {

class Rigidbody2D : public Behaviour {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType t) { bodyType_ = t; }
    // A body that is not simulated takes part in no overlap.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on) { simulated_ = on; }

private:
    BodyType bodyType_ = BodyType::Kinematic;
    bool simulated_ = true;
};

}  // namespace engine
