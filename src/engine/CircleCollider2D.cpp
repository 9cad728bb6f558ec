/*
 * Tests and bounds a circle that stays round under uneven scale.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform().lossyScale();
    // Radius 0.5 with scale (2, -3) gives 1.5.
    return radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
    float r = WorldRadius();
    // Comparing squares saves the root; the edge counts as inside.
    return (p - WorldCenter()).SqrMagnitude() <= r * r;
}

Rect CircleCollider2D::bounds() const {
    Vector2 c = WorldCenter();
    float r = WorldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace engine
