#pragma once
// The end-of-match sequence on the boards, in real time: lightning strikes the loser's board
// three times while the camera shakes, then a portal opens on it; the callback runs 3.2 s after
// the start.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
}

namespace game {

class AUDGanerate;

class EndMatchAnim : public engine::Behaviour {
public:
    static constexpr float kLeadIn = 0.7f;
    static constexpr float kLightning = 1.0f;
    static constexpr float kPortal = 1.5f;

    void Init(std::function<void()> actAfterFinish);

    // Fired with the portal (the battle units' exit animation listens).
    std::vector<std::function<void()>> EndMatchPortalAnimPlay;
    engine::Ref<engine::Camera> camera;
    engine::Ref<game::AUDGanerate> AUDGanerate;

private:
    engine::Routine Run(std::function<void()> actAfterFinish);
    engine::Routine LightningSound();
    engine::Coroutine running;
};

}  // namespace game
