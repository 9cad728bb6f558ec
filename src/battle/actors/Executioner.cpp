/*
 * Launches an axe carrying the attack damage and a finishing-off share, picked at the moment of
 * the shot by whether the current target is a boss.
 */
#include "battle/actors/Executioner.h"

#include "battle/actors/BulletKillHitPercent.h"

namespace game {

void Executioner::ShootBulletAtk() {
    auto* axe = CreateBullet<BulletKillHitPercent>(bulletKillHitPercent);
    if (!axe) return;
    Enemy* target = currentTarget.get();
    const Decimal share =
        IsBossKind(target) ? baseData.HealthLvlForFinishingOffBosses() : baseData.HealthLvlForFinishingOff();
    axe->Init(IsPlayer, target, baseData.Dmg(), share);
}

}  // namespace game
