/*
 * Turns the shared trap timers into repeated damage, each firing arming the next.
 */
#include "battle/actors/VenomTrap.h"

#include "battle/actors/Enemy.h"

namespace game {

void VenomTrap::Init(bool isPlayer, float seconds, int32_t damage) {
    TrapAction::Init(isPlayer, seconds);
    trapDamage = damage;
}

void VenomTrap::OnAction(NodeTimeEnemy& node) {
    // A timer left from an earlier life of the enemy deals nothing.
    if (Enemy* enemy = node.Target.get(); enemy && enemy->IsLife(node.life)) enemy->Hit(trapDamage);
    node.SetTime(Delay);
}

}  // namespace game
