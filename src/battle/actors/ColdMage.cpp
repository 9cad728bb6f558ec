/*
 * Each tick with a target decides whether ShootBulletAtk may fire: a fresh target gives false and
 * no shot, one already slowed gives true.
 */
#include "battle/actors/ColdMage.h"

#include "battle/actors/Enemy.h"

namespace game {

void ColdMage::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                    int32_t mana, int32_t merge) {
    effectUnit = EffectUnit::Freaz;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void ColdMage::Attack() {
    UnitAttack::Attack();
    Enemy* target = currentTarget.get();
    if (!target) return;
    // Read before the call below, which could otherwise make a fresh target look slowed already.
    canShootBullet = target->isSlow;
    target->ColdMageSlow(baseData.SlowTarget());
}

void ColdMage::ShootBulletAtk() {
    if (canShootBullet) UnitAttack::ShootBulletAtk();
}

}  // namespace game
