#pragma once
// A test scene of the camera zoom: at start the main camera's orthographic size goes from 11 to 8
// in 2 s.
#include "engine/Behaviour.h"

namespace game {

class TestChangeSaze : public engine::Behaviour {
public:
    void Start() override;

    float from = 11, to = 8, duration = 2;
};

}  // namespace game
