/*
 * Throws nets in place of attacking: Action blocks the attacks and starts the clip, and ActionWork
 * throws the nets and unblocks them.
 */
#include "battle/actors/Trapper.h"

#include "battle/actors/BulletTrapTrapper.h"

namespace game {

void Trapper::Attack() { UnitAttack::Attack(); }

void Trapper::Action() {
    if (!canRunAction) return;
    canRunAttack = false;
    PlayAnim(keyActivation);
}

void Trapper::ActionWork() {
    for (int i = 0; i < kNets; ++i) {
        targetPoing = GetRandomPointInMap();
        if (i == 0) Unit::RotateToTarget({targetPoing.x, targetPoing.y, 0});
        // A net that could not be created is skipped, and the attacks resume all the same.
        if (auto* net = CreateBullet<game::BulletTrapTrapper>(BulletTrapTrapper))
            net->Init(IsPlayer, baseData.SlowTarget(), baseData.MaxSlow(), baseData.ArmorDestruction(), targetPoing,
                      baseData.TrapDur().ToFloat(), baseData.MaxArmorDestruction());
    }
    canRunAttack = true;
}

void Trapper::SetSleeped(bool on) {
    UnitAttack::SetSleeped(on);
    // A dropped clip does not reach ActionWork, so without this the attacks would stay blocked.
    if (on) canRunAttack = true;  // the clip is dropped even when a shield keeps it awake
}

}  // namespace game
