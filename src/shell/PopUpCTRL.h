#pragma once
// The front popup layer (the hub's canvasWindow): a canvas whose child windows can be hidden all
// at once and re-opened later as they were.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace game {

class PopUpCTRL : public engine::Behaviour {
public:
    static inline PopUpCTRL* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Collects the child windows when not yet collected, then hides them all.
    void Init();
    // Sets every child window to the state (only where it differs); nothing is remembered.
    void ForceSetActoveContent(bool isActive);
    // false: remembers which windows are open, in child order, and hides them. true: re-opens the
    // windows remembered open (nothing before anything is remembered; a window remembered closed
    // is never closed; a child past the end of the memory reads its last flag); the memory stays.
    void SetActoveContent(bool isActive);

    std::vector<engine::Ref<engine::GameObject>> childCollection;
    std::vector<bool> activeWindowCollection;

private:
    void Collect();

    bool collected_ = false;
};

}  // namespace game
