#pragma once
// The Tesla: every merge whose result lands next to it adds a charge; full, its shots become
// chain lightning over five enemies until a lost merge level takes charges away.
#include <cstdint>

#include "battle/UnitVisualHandler.h"
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace engine {
class WorldText;
}

namespace game {

class Tesla : public UnitAttack {
public:
    // The common initialisation, then the label and the state.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The common merge-level loss, then as many charges lost (not below 0).
    void DownMerge(int32_t count) override;
    void MergeUp(Decimal atkSpeedReduction, float negativeEffectDur) override;
    // A merge result placed in a neighbour cell adds a charge.
    void ActionInSild(ActionCell action) override;
    // One charge more, up to MaximumCharges.
    void AddEnergy() override;
    // Full: a chain bullet with Dmg and lightning damage Dmg over 5 enemies; else the standard shot.
    void ShootBulletAtk() override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletContinuous);
    }
    engine::Prefab BulletContinuous;
    int32_t countEnergy = 0;
    engine::Ref<engine::WorldText> txtCountEnergy;
    engine::Ref<game::UnitVisualHandler> UnitVisualHandler;

private:
    // The label and the full state after a change of the charges.
    void CheckState();
};

}  // namespace game
