#pragma once
// What a tween animates, as a key for "kill the tweens of X" plus a weak link to X's life, so a
// tween of a destroyed object ends silently. A transform's tweens are keyed by the transform, apart
// from those of its object's other components.
#include <cstddef>
#include <memory>

#include "engine/Object.h"

namespace engine {

class Transform;

struct TweenTarget {
    // No target: the tween lives until it ends or is killed (or its scene is cleared).
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    // Any scene object (a component, a game object).
    TweenTarget(const Object* object);
    TweenTarget(const Object& object) : TweenTarget(&object) {}
    // A transform lives as long as its game object.
    TweenTarget(const Transform& transform);
    TweenTarget(const Transform* transform);

    bool HasTarget() const { return hasTarget; }
    // True for a target that has been destroyed (never for a tween without target).
    bool Expired() const { return hasTarget && life.expired(); }

    const void* key = nullptr;
    std::weak_ptr<void> life;
    const Object* owner = nullptr;  // names the target in log lines; read only while `life` lasts
    bool hasTarget = false;
};

}  // namespace engine
