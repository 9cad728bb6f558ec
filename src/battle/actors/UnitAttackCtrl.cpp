/*
 * Binds three named clip events to calls on the unit above this object: Awake registers the
 * handlers, and each handler finds the unit through Owner, which remembers it, and does nothing
 * when there is none.
 */
#include "battle/actors/UnitAttackCtrl.h"

#include "battle/actors/UnitAttack.h"
#include "engine/GameObject.h"

namespace game {

void UnitAttackCtrl::Awake() {
    RegisterMethod(kAttack, [this] { Attack(); });
    RegisterMethod(kActivation, [this] { Activation(); });
    RegisterMethod(kRotate, [this] { Rotate(); });
}

void UnitAttackCtrl::Start() { Owner(); }

UnitAttack* UnitAttackCtrl::Owner() {
    if (!codeUnit && gameObject()) codeUnit = gameObject()->GetComponentInParent<UnitAttack>();
    return codeUnit.get();
}

void UnitAttackCtrl::Attack() {
    if (UnitAttack* u = Owner()) u->ShootBulletAtk();
}

void UnitAttackCtrl::Activation() {
    if (UnitAttack* u = Owner()) u->ActionWork();
}

void UnitAttackCtrl::Rotate() {
    if (UnitAttack* u = Owner()) u->RotateToTarget();
}

}  // namespace game
