#pragma once
// A relay of scene calls: animation events and buttons call Event, which runs its list of calls.
#include "engine/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace game {

class EventLisener : public engine::Behaviour {
public:
    // Runs every call of the list, in order.
    void Event() { calls.Invoke(); }

    engine::ui::UiEvent<> calls;
};

}  // namespace game
