/*
 * Fires a chaining bolt in place of the standard bullet and runs the after-shot step only when a
 * bolt was created.
 */
#include "battle/actors/Thunderer.h"

#include "battle/actors/BulletContinuousThunderer.h"

namespace game {

void Thunderer::ShootBulletAtk() {
    auto* bolt = CreateBullet<game::BulletContinuousThunderer>(BulletContinuousThunderer);
    if (!bolt) return;
    // At merge level 2 the bolt is given 2 + 1 = 3 enemies.
    bolt->Init(IsPlayer, currentTarget.get(), baseData.Dmg(), baseData.LightningDmg(), lvlMerge + 1,
               EffectType::LightningMage);
    AffterShootBuuletAtk(bolt);
}

}  // namespace game
