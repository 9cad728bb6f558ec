#pragma once
// One idle step of a button (AnimationBotton): a pause, or a move, turn or scale towards
// `endState` over `timeAnimation` real seconds, and back when `isBackStep`.
#include "engine/Math.h"
#include "shell/ActionType.h"

namespace game {

class BtnAction {
public:
    BtnAction() = default;
    BtnAction(ActionType type, float time, bool backStep, engine::Vector3 end)
        : actionType(type), timeAnimation(time), isBackStep(backStep), endState(end) {}
    // A step of `type` with a drawn duration and end state (from the shared random source):
    // Position 0.25-1.2 s up by 10-99; Rotation 0.25-0.8 s to 10-25.01 degrees about z; Scale
    // 0.2-1.2 s to (r, r, 0) with r 0.1-0.6. Always with the way back.
    explicit BtnAction(ActionType type);
    // The mirror of `other`: the same kind, duration and back step towards the negated end state.
    static BtnAction Mirror(const BtnAction& other);
    // Copies the back-step flag, kind, duration and end state of `other`.
    void Clone(const BtnAction& other);

    ActionType actionType = ActionType::none;
    float timeAnimation = 1;
    bool isBackStep = true;
    engine::Vector3 endState{};
};

}  // namespace game
