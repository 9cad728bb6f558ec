#pragma once
// Pointer input on the 2D world: a press goes to the IPointerDragHandler components of the
// topmost object whose collider lies under the pointer (or of its nearest parent that has
// handlers); that pointer's drags and release then go to the same object, wherever the pointer
// is. "Topmost" is the object whose renderer draws last; an object with no renderer of its own or
// in its children counts as behind every visible one, and among those the collider enabled last
// wins. Install() makes it the world handler of engine::Input, behind the UI.
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/SceneSystem.h"

namespace engine {

class GameObject;

class WorldInput : public SceneSystem {
public:
    // Routes Input's world events to the current scene's WorldInput.
    static void Install();

    // True when the event was taken: a press on an object with handlers, or the drag or release
    // of a pointer such a press took (even when that object has gone since).
    bool Handle(const PointerEvent& e);
    // The object a pointer is dragging, or null.
    GameObject* Target(int pointerId) const;

    void OnSceneCleared() override { presses_.clear(); }

private:
    struct Press {
        int pointerId;
        Ref<GameObject> target;
    };
    std::vector<Press> presses_;
};

}  // namespace engine
