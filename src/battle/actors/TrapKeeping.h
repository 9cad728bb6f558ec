#pragma once
// A keeping trap: holds every enemy that walks into it, once each, until the trap ends; then
// every enemy it held walks on. A hold belongs to the enemy's life it caught: an enemy that died
// meanwhile and came back from its pool is neither held nor released by it.
#include "battle/actors/TrapAction.h"

namespace game {

class TrapKeeping : public TrapAction {
public:
    using TrapAction::Init;
    // Holds the enemy (ApplyTrap +1) and sets its next action past the trap's end.
    void OnAction(NodeTimeEnemy& node) override;
    // Releases every enemy it holds (ApplyTrap -1).
    void ResetTrap() override;
};

}  // namespace game
