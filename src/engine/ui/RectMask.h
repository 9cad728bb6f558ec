#pragma once
// Clips everything below it to its rectangle (scroll view viewports, card frames), for drawing
// and for the pointer. A graphic below with an inverted mask draws only outside the rectangle.
#include "engine/Behaviour.h"

namespace engine::ui {

class RectMask : public Behaviour {
public:
    void Awake() override;
};

}  // namespace engine::ui
