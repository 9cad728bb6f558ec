#include "battle/actors/UnitAttackCtrl.h"

#include "battle/actors/UnitAttack.h"
#include "engine/GameObject.h"

namespace game {

void UnitAttackCtrl::Awake() {
    RegisterMethod(kAttack, [this] { Attack(); });
    RegisterMethod(kActivation, [this] { Activation(); });
    RegisterMethod(kRotate, [this] { Rotate(); });
}

void UnitAttackCtrl::Start() { Unit(); }

UnitAttack* UnitAttackCtrl::Unit() {
    if (!codeUnit && gameObject()) codeUnit = gameObject()->GetComponentInParent<UnitAttack>();
    return codeUnit.get();
}

void UnitAttackCtrl::Attack() {
    if (UnitAttack* u = Unit()) u->ShootBulletAtk();
}

void UnitAttackCtrl::Activation() {
    if (UnitAttack* u = Unit()) u->ActionWork();
}

void UnitAttackCtrl::Rotate() {
    if (UnitAttack* u = Unit()) u->RotateToTarget();
}

}  // namespace game
