#pragma once
// A spinner: turns its object about one axis by a fixed angle every fixed step. The angle is
// `speed` times the first frame's time (or `speed` itself with `ignoreDeltaTime`).
#include "engine/Behaviour.h"
#include "shell/RotateDir.h"

namespace game {

class Rotation : public engine::Behaviour {
public:
    // Takes the step angle of the chosen axis; the other two keep theirs.
    void Start() override;
    // Turns by (`x`, `y`, `z`) degrees.
    void FixedUpdate() override;

    RotateDir direction = RotateDir::Z;
    float speed = 0;
    bool ignoreDeltaTime = false;
    float x = 0;
    float y = 0;
    float z = 0;
    float deltaTime = 0;
};

}  // namespace game
