#pragma once
// Implemented by components that can be pressed and dragged in the world (units on the board).
// WorldInput calls them for the object whose collider is under the pointer when it goes down,
// then keeps sending that pointer's drags and its release to the same object.
#include "engine/Math.h"

namespace engine {

struct WorldPointer {
    int pointerId = 0;
    Vector2 screen;  // pixels, origin at the bottom left
    Vector3 world;   // through the main camera, z = 0
};

class IPointerDragHandler {
public:
    virtual ~IPointerDragHandler() = default;
    virtual void OnPointerDown(const WorldPointer& /*p*/) {}
    virtual void OnDrag(const WorldPointer& /*p*/) {}
    virtual void OnPointerUp(const WorldPointer& /*p*/) {}
};

}  // namespace engine
