#pragma once
// Starts the tweens that were made paused on its object (a popup's pop-in, for one).
#include "engine/Behaviour.h"

namespace game {

class AnimationController : public engine::Behaviour {
public:
    // Plays the paused tweens of its object.
    void StartAnim();
};

}  // namespace game
