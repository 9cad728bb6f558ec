#pragma once
// A circular 2D area; its radius grows with the larger of the object's x and y scale.
#include "engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}
    CircleCollider2D(const CircleCollider2D& o) : Collider2D(o), radius_(o.radius_) {}

    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r > 0 ? r : 0; }
    float WorldRadius() const;

    Shape shape() const override { return Shape::Circle; }
    bool OverlapPoint(Vector2 worldPoint) const override;
    Rect bounds() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
