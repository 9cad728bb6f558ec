/*
 * Fires the chaining lightning shot: the bullet gets both damage values and a chain of 3, and the
 * after-shot step is skipped when no bullet could be created.
 */
#include "battle/actors/LightningMage.h"

#include "battle/actors/BulletLightningMage.h"

namespace game {

namespace {
constexpr int32_t kChain = 3;
}

void LightningMage::ShootBulletAtk() {
    auto* bolt = CreateBullet<game::BulletLightningMage>(BulletLightningMage);
    if (!bolt) return;
    bolt->Init(IsPlayer, currentTarget.get(), baseData.Dmg(), baseData.LightningDmg(), kChain,
               EffectType::LightningMage);
    AffterShootBuuletAtk(bolt);
}

}  // namespace game
