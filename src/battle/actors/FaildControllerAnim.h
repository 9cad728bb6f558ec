#pragma once
// The shield-break animation of an enemy whose armour is destroyed: fires the animator's "play"
// trigger and hides the object after `duration` seconds of game time.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}

namespace game {

class FaildControllerAnim : public engine::Behaviour {
public:
    static constexpr const char* kTrigger = "play";

    void Init();

    float duration = 1.0f;
    // Looked up on the same object on first use.
    engine::Ref<engine::Animator> animator;

private:
    engine::Routine HideLater();
};

}  // namespace game
