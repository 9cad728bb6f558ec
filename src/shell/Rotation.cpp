/*
 * Start works out one step angle and FixedUpdate keeps adding it, so changing speed or direction
 * later has no effect until Start runs again.
 */
#include "shell/Rotation.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

void Rotation::Start() {
    deltaTime = ignoreDeltaTime ? 1 : engine::Time::deltaTime();
    const float step = speed * deltaTime;
    switch (direction) {
        case RotateDir::X: x = step; break;
        case RotateDir::Y: y = step; break;
        case RotateDir::Z: z = step; break;
    }
}

void Rotation::FixedUpdate() {
    engine::Transform& t = transform();
    // With z = 20, an angle of 350 becomes 10.
    const engine::Vector3 e = t.localEulerAngles();
    // Whole turns are dropped, so an endless spin keeps its precision.
    t.SetLocalEulerAngles({std::fmod(e.x + x, 360.0f), std::fmod(e.y + y, 360.0f), std::fmod(e.z + z, 360.0f)});
}

}  // namespace game
