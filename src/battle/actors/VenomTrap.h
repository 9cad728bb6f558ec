#pragma once
// A venom pool: every enemy in it takes a normal hit on entry and then every Delay seconds.
#include <cstdint>

#include "battle/actors/TrapAction.h"

namespace game {

class VenomTrap : public TrapAction {
public:
    using TrapAction::Init;
    virtual void Init(bool isPlayer, float trapDuration, int32_t trapDamage);
    // A hit of trapDamage on the enemy of the timer's life, and the next one after Delay.
    void OnAction(NodeTimeEnemy& node) override;

    int32_t trapDamage = 0;
};

}  // namespace game
