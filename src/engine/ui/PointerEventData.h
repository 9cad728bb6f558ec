#pragma once
// What a UI handler learns about one pointer: where it is and was pressed (screen pixels, y up),
// how far it moved since the last event, what it pressed and drags, and the wheel delta.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta;
    Ref<GameObject> pointerCurrentRaycast;  // the front-most graphic's object under the pointer
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
};

}  // namespace engine::ui
