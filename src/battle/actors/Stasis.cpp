#include "battle/actors/Stasis.h"

#include "battle/actors/BulletTrapKeep.h"

namespace game {

void Stasis::Action() {
    if (!canRunAction) return;
    canRunAttack = false;
    targetPoing = GetRandomPointInMap();
    Unit::RotateToTarget({targetPoing.x, targetPoing.y, 0});
    PlayAnim(keyActivation);
}

void Stasis::ActionWork() {
    if (auto* trap = CreateBullet<game::BulletTrapKeep>(BulletTrapKeep))
        trap->Init(IsPlayer, targetPoing, baseData.TrapDur().ToFloat());
    canRunAttack = true;
}

void Stasis::SetSleeped(bool on) {
    UnitAttack::SetSleeped(on);
    if (on) canRunAttack = true;  // the clip is dropped even when a shield keeps it awake
}

}  // namespace game
