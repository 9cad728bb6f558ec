/*
 * Derives the box's world shape from the transform on each call, so moves, turns and scaling need
 * no update step.
 */
#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vector2 BoxCollider2D::WorldHalfExtents() const {
    Vector3 s = transform().lossyScale();
    // Absolute scale keeps the extents non-negative on a mirrored object; a negative one would
    // make OverlapPoint fail everywhere.
    return {size_.x * std::fabs(s.x) / 2, size_.y * std::fabs(s.y) / 2};
}

float BoxCollider2D::WorldAngle() const { return transform().eulerAngles().z; }

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
    Vector2 c = WorldCenter(), h = WorldHalfExtents();
    float a = WorldAngle();
    return {c + Rotate({-h.x, -h.y}, a), c + Rotate({h.x, -h.y}, a), c + Rotate({h.x, h.y}, a), c + Rotate({-h.x, h.y}, a)};
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
    // Turning the point back lets an upright box test do. With half extents (1, 0.5) at 90
    // degrees, a point 0.9 above the centre becomes (0.9, 0) and is inside.
    Vector2 local = Rotate(p - WorldCenter(), -WorldAngle());
    Vector2 h = WorldHalfExtents();
    return std::fabs(local.x) <= h.x && std::fabs(local.y) <= h.y;
}

Rect BoxCollider2D::bounds() const { return Rect::Enclosing(WorldCorners()); }

}  // namespace engine
