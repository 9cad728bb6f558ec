#pragma once
// The back popup layer (the hub's canvasWindowOnBack): the same memory of open windows as the
// front layer, used while a full-screen page covers the menu.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace game {

class PopUpOnBackCTRL : public engine::Behaviour {
public:
    static inline PopUpOnBackCTRL* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }
    // Collects the child windows the first time the layer is enabled.
    void OnEnable() override { Collect(); }

    // Hides every open child window.
    void Init();
    // True when no child window is shown in the scene.
    bool CanShowSafeArea() const;
    // true: remembers which windows are open, in child order, and hides them. false: opens the
    // windows remembered open (a child past the end of the memory reads its last flag; the memory
    // stays); with nothing remembered yet it records the current states and hides nothing.
    void ForceActive(bool isActive);

    std::vector<engine::Ref<engine::GameObject>> childCollection;
    std::vector<bool> checkIsActive;

private:
    void Collect();

    bool collected_ = false;
};

}  // namespace game
