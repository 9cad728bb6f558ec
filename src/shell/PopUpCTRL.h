#pragma once
// The front popup layer (the hub's canvasWindow): a canvas whose child windows can be hidden all at
// once and re-opened later as they were, so full-screen pages can cover the menu's popups.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class PopUpCTRL : public engine::Behaviour {
public:
    static inline PopUpCTRL* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // True re-opens the windows remembered open (nothing when none are remembered; a window
    // remembered closed is left as it is); false remembers which windows are open and hides them.
    void SetActoveContent(bool show);

    // The child windows, collected once; the remembered open flag of each, in child order.
    std::vector<engine::Ref<engine::GameObject>> childCollection;
    std::vector<bool> activeWindowCollection;

private:
    void Collect();
    bool collected_ = false;
};

}  // namespace game
