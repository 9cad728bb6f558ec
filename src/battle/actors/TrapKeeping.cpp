/*
 * Holds an enemy with ApplyTrap(+1) and gives the hold back with ApplyTrap(-1) when the trap
 * resets.
 */
#include "battle/actors/TrapKeeping.h"

#include "battle/actors/Enemy.h"

namespace game {

void TrapKeeping::OnAction(NodeTimeEnemy& node) {
    if (Enemy* enemy = node.Target.get()) enemy->ApplyTrap(+1, node.life);
    node.SetTime(trapDuration + 1);  // trapDuration holds the end time: never again
}

void TrapKeeping::ResetTrap() {
    // Timers still at -1 were not acted on; releasing those would take away a hold this trap did
    // not add.
    for (NodeTimeEnemy& node : TimeEnemyCollection)
        if (Enemy* enemy = node.Target.get(); enemy && node.LastTime != -1) enemy->ApplyTrap(-1, node.life);
}

}  // namespace game
