#pragma once
// The Engineer: stronger in clusters of neighbouring Engineers. Every change of an Engineer on
// the board makes the board recount the clusters; the body and weapon grow with the cluster.
#include <cstdint>

#include "battle/actors/UnitAttack.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Engineer : public UnitAttack {
public:
    // Starts unconnected (first look), then the common initialisation.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The cluster size; then the look and the statistics.
    virtual void SetConectedUnit(int32_t count);

    // The common statistics, then damageInc.
    void SetData() override;
    // Each of these, after the common operation, has the board recount the clusters.
    void AddUnitInCell(ActionCell action) override;
    void ChangeCell(Cell* cell) override;
    bool Merge(Unit* target) override;
    using Unit::Merge;
    void Merged(Unit* target) override;
    void Destroy(ActionCell action) override;
    void DestroyUnit() override;
    // Dmg + damageInc.
    int32_t GetDamage() override;

    engine::Ref<engine::SpriteRenderer> spriteBody;
    engine::Ref<engine::SpriteRenderer> spriteWeapon;
    engine::SpritePtr body1, body2, body3, body4;
    engine::SpritePtr weapon1, weapon2, weapon3, weapon4;
    // CountConnect x DmgInc x Dmg, truncated.
    int32_t damageInc = 0;

private:
    void Rescan();
    // Body and weapon by cluster size: 0-1, 2-3, 4-5, 6 and more.
    void SetLook();
};

}  // namespace game
