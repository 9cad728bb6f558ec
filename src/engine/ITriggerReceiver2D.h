#pragma once
// Implemented by components that want to hear about trigger overlaps of their object's colliders
// (and, for a body, of the colliders on its child objects). `other` is the collider on the other
// object; ask it for its object and tag ("Enemy", "Boss").
namespace engine {

class Collider2D;

class ITriggerReceiver2D {
public:
    virtual ~ITriggerReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
