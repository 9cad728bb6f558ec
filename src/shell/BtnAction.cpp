/*
 * Draws random idle steps, and copies or mirrors given ones.
 */
#include "shell/BtnAction.h"

#include "engine/Random.h"

namespace game {

BtnAction::BtnAction(ActionType type) : actionType(type), isBackStep(true) {
    switch (type) {
        case ActionType::Position:
            timeAnimation = engine::Random::Range(0.25f, 1.2f);
            // Integer bounds leave out the upper end, so the move is a whole number of at most 99.
            endState = {0, static_cast<float>(engine::Random::Range(10, 100)), 0};
            break;
        case ActionType::Rotation:
            timeAnimation = engine::Random::Range(0.25f, 0.8f);
            endState = {0, 0, engine::Random::Range(10.0f, 25.01f)};
            break;
        case ActionType::Scale: {
            timeAnimation = engine::Random::Range(0.2f, 1.2f);
            const float r = engine::Random::Range(0.1f, 0.6f);
            // One draw serves x and y, which keeps the step even: 0.3 gives (0.3, 0.3, 0).
            endState = {r, r, 0};
            break;
        }
        // Nothing is drawn here, so the default of one second stays.
        case ActionType::none:
            break;
    }
}

BtnAction BtnAction::Mirror(const BtnAction& other) {
    BtnAction mirror;
    mirror.Clone(other);
    // A turn to (0, 0, 15) becomes one to (0, 0, -15).
    mirror.endState = {-other.endState.x, -other.endState.y, -other.endState.z};
    return mirror;
}

void BtnAction::Clone(const BtnAction& other) {
    isBackStep = other.isBackStep;
    actionType = other.actionType;
    timeAnimation = other.timeAnimation;
    endState = other.endState;
}

}  // namespace game
