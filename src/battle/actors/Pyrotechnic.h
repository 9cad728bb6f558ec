#pragma once
// The Pyrotechnic: while its side has an odd number of Pyrotechnics its shots explode and grow
// stronger with its merge level.
#include <cstdint>

#include "battle/UnitVisualHandler.h"
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class Pyrotechnic : public UnitAttack {
public:
    // Active for an odd count; the look is refreshed every time.
    void ChechForActive(int32_t count) override;
    // Active: an exploding bullet with GetDamage as direct and area damage; else the standard shot.
    void ShootBulletAtk() override;
    // Active: Dmg x (1 + DmgIncPerRank x (merge level + 1)); else Dmg.
    int32_t GetDamage() override;

    engine::Ref<game::UnitVisualHandler> UnitVisualHandler;
    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletExplosion);
    }
    engine::Prefab BulletExplosion;
    engine::Ref<engine::GameObject> onWeapon;  // look only
    engine::Ref<engine::GameObject> onHead;    // look only
};

}  // namespace game
