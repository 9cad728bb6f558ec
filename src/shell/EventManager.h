#pragma once
// A relay of scene calls that can be switched off: OnEvent runs myEvent while CanInvokeEvent is set.
#include "engine/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace game {

class EventManager : public engine::Behaviour {
public:
    // Runs myEvent when CanInvokeEvent is set.
    void OnEvent() {
        if (CanInvokeEvent) myEvent.Invoke();
    }

    engine::ui::UiEvent<> myEvent;
    bool CanInvokeEvent = true;
};

}  // namespace game
