#pragma once
// Base of the 2D areas (circles and boxes) that the trigger checks and the pointer hit test use.
// A trigger collider reports objects entering and leaving it (see Physics2D); every collider
// answers whether a world point lies inside it.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }
    // Centre of the area relative to the object, in its local units.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }

    enum class Shape { Circle, Box, Other };
    virtual Shape shape() const { return Shape::Other; }

    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // World-space bounding box.
    virtual Rect bounds() const = 0;
    Vector2 WorldCenter() const;

    // The body on this object or the nearest parent, or null.
    Rigidbody2D* attachedRigidbody() const;

    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Behaviour(o), isTrigger_(o.isTrigger_), offset_(o.offset_) {}

private:
    bool isTrigger_ = false;
    Vector2 offset_{};
};

}  // namespace engine
