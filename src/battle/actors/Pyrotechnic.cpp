/*
 * The count passed to ChechForActive sets one flag, and that flag picks the look, the damage
 * formula and the kind of bullet together.
 */
#include "battle/actors/Pyrotechnic.h"

#include "battle/actors/BulletExplosion.h"
#include "data/CoreUnitData.h"

namespace game {

void Pyrotechnic::ChechForActive(int32_t count) {
    IsActiveAbility = CoreUnitData::IsActivePyrotechnic(count);
    if (game::UnitVisualHandler* v = UnitVisualHandler.get())
        v->Init(IsActiveAbility ? VisualMode::AbilityMode : VisualMode::Defult);
}

int32_t Pyrotechnic::GetDamage() {
    if (!IsActiveAbility) return baseData.Dmg();
    // The + 1 gives even merge level 0 one step: Dmg 50 with 0.1 per rank makes 55 at level 0 and
    // 65 at level 2.
    const Decimal factor = Decimal(1) + baseData.DmgIncPerRank() * Decimal(lvlMerge + 1);
    return (Decimal(baseData.Dmg()) * factor).ToInt32();
}

void Pyrotechnic::ShootBulletAtk() {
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
