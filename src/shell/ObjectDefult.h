#pragma once
// A snapshot of one rectangle's layout (whether its object is active, its anchored position,
// rotation, scale and size) that can be put back, as widgets do after an animation has moved
// their parts.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class ObjectDefult {
public:
    ObjectDefult() = default;
    // Records the rectangle's current state.
    explicit ObjectDefult(engine::ui::RectTransform& rect);

    // Writes each recorded value back where it differs, in the order active state, anchored
    // position, rotation (component by component), scale, size. Nothing once the rectangle is gone.
    void Reset() const;

    engine::Ref<engine::ui::RectTransform> RectTransform;
    bool defultActive = false;
    engine::Vector3 defultAnchoredPosition;
    engine::Vector3 defultRotation;  // local Euler angles, degrees
    engine::Vector3 defultLocalScale{1, 1, 1};
    engine::Vector3 defultSizeDelta;
    bool IsRect = false;
};

}  // namespace game
