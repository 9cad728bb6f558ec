/*
 * Plays whatever tweens are bound to the object's transform, which is their lookup key.
 */
#include "shell/AnimationController.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace game {

void AnimationController::StartAnim() { engine::Tweens::Play(transform()); }

}  // namespace game
