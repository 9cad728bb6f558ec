#pragma once
// The Kurd: every tick at the same target raises its damage by DmgInc up to DmgIncLimit (a new
// target starts again); with a designer-listed number of Kurds on its side it attacks at its
// faster interval and its shots explode.
#include <cstdint>

#include "battle/UnitVisualHandler.h"
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class Kurd : public UnitAttack {
public:
    // Active when the side's number of Kurds is one of the designer list; the look follows.
    void ChechForActive(int32_t count) override;
    // Active: AtkInrIsActive; else AtkInr.
    float GetAtkInterval() override;
    // The common tick, then the stack grows for the current target (reset on a new target).
    void Attack() override;
    // Active: an exploding bullet with GetDamage as direct and area damage; else the standard shot.
    void ShootBulletAtk() override;
    // Dmg x (1 + dmgPlus).
    int32_t GetDamage() override;

    engine::Ref<game::UnitVisualHandler> UnitVisualHandler;
    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletExplosion);
    }
    engine::Prefab BulletExplosion;
    engine::Ref<Enemy> lastTarget;
    Decimal dmgPlus;

private:
    uint32_t lastTargetLife_ = 0;
};

}  // namespace game
