/*
 * Each Action raises a stored share that GetDamage turns into damage; reaching the cap switches
 * the ability look on.
 */
#include "battle/actors/Sentry.h"

#include "battle/actors/EffectOnCell.h"

namespace game {

void Sentry::Action() {
    const Decimal cap = baseData.DmgInc();
    if (currentPlusDmg != cap) {
        currentPlusDmg += AddWithTimeToDmgIncSentry;
        PlayCell(static_cast<int>(EffectOnCell::SentryDmgInc));
    }
    // With a cap of 0.25 the share goes 0.1, 0.2, then 0.3 cut to 0.25. This also runs at the cap,
    // restoring the look ManaLvlUp cleared.
    if (currentPlusDmg >= cap) {
        currentPlusDmg = cap;
        IsActiveAbility = true;
        if (game::UnitVisualHandler* v = UnitVisualHandler.get()) v->Init(VisualMode::AbilityMode);
    }
    SetData();
}

int32_t Sentry::GetDamage() { return (Decimal(baseData.Dmg()) * (Decimal(1) + currentPlusDmg)).ToInt32(); }

void Sentry::ManaLvlUp(int32_t level) {
    IsActiveAbility = false;
    if (game::UnitVisualHandler* v = UnitVisualHandler.get()) v->Init(VisualMode::Defult);
    UnitAttack::ManaLvlUp(level);
}

}  // namespace game
