/*
 * Combines two separate effects: a damage stack in `dmgPlus`, which Attack grows and GetDamage
 * reads, and an active state, which ChechForActive sets and which selects the interval and the
 * kind of shot.
 */
#include "battle/actors/Kurd.h"

#include <algorithm>

#include "battle/actors/BulletExplosion.h"
#include "battle/actors/Enemy.h"
#include "data/CoreUnitData.h"

namespace game {

void Kurd::ChechForActive(int32_t count) {
    const bool active = CoreUnitData && CoreUnitData->IsActiveKurd(count);
    // An unchanged state leaves the look alone instead of starting it again.
    if (active == IsActiveAbility) return;
    IsActiveAbility = active;
    if (game::UnitVisualHandler* v = UnitVisualHandler.get())
        v->Init(active ? VisualMode::AbilityMode : VisualMode::Defult);
}

float Kurd::GetAtkInterval() {
    return IsActiveAbility ? baseData.AtkInrIsActive().ToFloat() : UnitAttack::GetAtkInterval();
}

void Kurd::Attack() {
    UnitAttack::Attack();
    Enemy* target = currentTarget.get();
    if (!target) return;
    // The life number is compared too, so a pooled enemy that returns in a new life counts as a
    // new target.
    if (lastTarget.get() != target || lastTargetLife_ != target->Life()) {
        lastTarget = target;
        lastTargetLife_ = target->Life();
        dmgPlus = Decimal(0);
    }
    const Decimal limit = baseData.DmgIncLimit();
    if (dmgPlus == limit) return;
    // With DmgInc 0.1 and a limit of 0.25 the stack goes 0.1, 0.2, 0.25 and stays there; damage 20
    // is then 25.
    dmgPlus = std::min(dmgPlus + baseData.DmgInc(), limit);
}

int32_t Kurd::GetDamage() { return (Decimal(baseData.Dmg()) * (Decimal(1) + dmgPlus)).ToInt32(); }

void Kurd::ShootBulletAtk() {
    if (!IsActiveAbility) {
        UnitAttack::ShootBulletAtk();
        return;
    }
    auto* shot = CreateBullet<game::BulletExplosion>(BulletExplosion);
    if (!shot) return;
    const int32_t dmg = GetDamage();
    shot->Init(IsPlayer, currentTarget.get(), dmg, dmg);
    AffterShootBuuletAtk(shot);
}

}  // namespace game
