#pragma once
// The controller of a widget sample page of the shell's kit: once the page starts it puts the
// page's widgets in the states the sample shows (a tab chosen, badges counted, a card greyed).
#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class KitSamplePage : public engine::Behaviour {
public:
    void Start() override {
        if (show) show(*gameObject());
    }

    // Set by the page's template.
    std::function<void(engine::GameObject& root)> show;
};

}  // namespace game
