/*
 * Builds a timer that notes which life of its enemy it belongs to, or 0 without an enemy.
 */
#include "battle/actors/NodeTimeEnemy.h"

#include "battle/actors/Enemy.h"

namespace game {

NodeTimeEnemy::NodeTimeEnemy(float lastTime, Enemy* target)
    : LastTime(lastTime), Target(target), life(target ? target->Life() : 0) {}

}  // namespace game
