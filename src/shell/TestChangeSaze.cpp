/*
 * Starts a tween of the main camera's orthographic size; without a main camera it does nothing.
 */
#include "shell/TestChangeSaze.h"

#include "engine/Camera.h"
#include "engine/Tweens.h"

namespace game {

void TestChangeSaze::Start() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // Set first, so the zoom begins at `from` whatever size the scene had.
    cam->SetOrthographicSize(from);
    engine::Tweens::ToMember(cam, &engine::Camera::orthographicSize, &engine::Camera::SetOrthographicSize, to, duration);
}

}  // namespace game
