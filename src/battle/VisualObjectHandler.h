#pragma once
// One object switch of a unit look: an object of the unit and whether that look shows it.
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class VisualObjectHandler {
public:
    // The object's own active flag follows IsActive (only when it differs).
    void SetActive() const {
        if (engine::GameObject* o = obj.get())
            if (o->activeSelf() != IsActive) o->SetActive(IsActive);
    }

    engine::Ref<engine::GameObject> obj;
    bool IsActive = false;
};

}  // namespace game
