/*
 * Action stores a random target and starts the activation clip; ActionWork throws the flask at
 * that stored point, so Action has to run first.
 */
#include "battle/actors/Alchemist.h"

#include "battle/actors/BulletTrapDamag.h"

namespace game {

void Alchemist::Action() {
    if (!canRunAction) return;
    targetPoint = GetRandomPointInMap();
    Unit::RotateToTarget({targetPoint.x, targetPoint.y, 0});
    PlayAnim(keyActivation);
}

void Alchemist::ActionWork() {
    if (auto* flask = CreateBullet<game::BulletTrapDamag>(BulletTrapDamag))
        flask->Init(IsPlayer, targetPoint, baseData.TrapDur().ToFloat(), baseData.TrapDmg().ToInt32());
}

}  // namespace game
