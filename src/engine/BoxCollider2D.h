#pragma once
// A rectangular 2D area that scales and turns with its object.
#include <array>

#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : size_(size) {}
    BoxCollider2D(const BoxCollider2D& o) : Collider2D(o), size_(o.size_) {}

    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = {s.x > 0 ? s.x : 0, s.y > 0 ? s.y : 0}; }

    // Half the size in world units, and the turn in degrees.
    Vector2 WorldHalfExtents() const;
    float WorldAngle() const;
    // Corners in world space, counter-clockwise from the lower left.
    std::array<Vector2, 4> WorldCorners() const;

    Shape shape() const override { return Shape::Box; }
    bool OverlapPoint(Vector2 worldPoint) const override;
    Rect bounds() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
