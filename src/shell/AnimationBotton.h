#pragma once
// The idle animation of a button: after `delayStart` real seconds it plays its steps (moves,
// turns, scales and pauses, each out and back) one after another, and again while `isRepet`.
// With no steps it draws one at its first enable (a turn also gets its mirror). The routine runs
// on the scene's routine runner, so a button switched off for a frame keeps its place in the
// pass; off for longer, it starts over from the delay when it comes back.
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shell/BtnAction.h"

namespace game {

class AnimationBotton : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void StartAnimation() { StartAnimation(true); }
    // Records the start values (with isSetStart), puts them back (when `isPosDefult`) and starts
    // the idle routine when `isAutoStart` and none is under way.
    void StartAnimation(bool isSetStart);
    // Lets the pass under way finish, then ends the animation for good.
    void off();
    void AddAction(const BtnAction& action) { btnAction.push_back(action); }
    void AddAction(const std::vector<BtnAction>& actions);
    // Records the local position, Euler angles and scale, each only once.
    void SetDefult();
    // Puts the recorded values back, when `isPosDefult`.
    void SetPosDefult();

    float delayStart = 1;
    std::vector<BtnAction> btnAction;
    std::optional<engine::Vector3> startScale;
    std::optional<engine::Vector3> startPosition;
    std::optional<engine::Vector3> startRotation;
    bool isAutoStart = true;
    bool isRepet = true;
    bool isActive = true;
    // The idle routine on the runner; kept after a pass ends, so no second one starts, until a
    // disable clears it.
    engine::Coroutine coroutine;
    bool isPosDefult = false;

private:
    engine::Routine Idle(engine::Ref<AnimationBotton> self);
    // Stops the idle routine one frame after a disable when the object is still off.
    static engine::Routine StopWhenStillOff(engine::Ref<AnimationBotton> self, engine::Coroutine handle);
};

}  // namespace game
