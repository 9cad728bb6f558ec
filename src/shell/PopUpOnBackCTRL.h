#pragma once
// The back popup layer (the hub's canvasWindowOnBack): windows opened behind full-screen pages.
// It remembers which of them are open, hides them while a reward screen covers the menu and
// re-opens them afterwards.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class PopUpOnBackCTRL : public engine::Behaviour {
public:
    static inline PopUpOnBackCTRL* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Hides every open window (a tab change).
    void Init();
    // True when no window of the layer is shown in the scene.
    bool CanShowSafeArea();
    // True remembers which windows are open and hides them; false re-opens the remembered ones
    // (the memory stays), or, with nothing remembered, records the current states and hides none.
    void ForceActive(bool hide);

    std::vector<engine::Ref<engine::GameObject>> childCollection;
    std::vector<bool> checkIsActive;

private:
    void Collect();
    bool collected_ = false;
};

}  // namespace game
