#pragma once
// The Monk: stronger in full lines of Monks. In a full row (five Monks) it hits harder, in a full
// column (three Monks) it attacks faster, at the crossing of both it fires its ability bullets,
// and with its mana power on as well its shots explode.
#include "battle/UnitVisualHandler.h"
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class Monk : public UnitAttack {
public:
    // Clears a leftover ability and mana power and resets the look, then the common initialisation.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // The common statistics, then the mana power's area damage, the row's damage bonus, the
    // column's faster attacks and the animator speed.
    void SetData() override;
    // Each of these, after the common operation, has the board recount the Monk lines.
    void ChangeCell(Cell* cell) override;
    bool Merge(Unit* target) override;
    using Unit::Merge;
    void Merged(Unit* target) override;
    void Destroy(ActionCell action) override;
    void AddUnitInCell(ActionCell action) override;
    void DestroyUnit() override;
    // Shows the mana-power mark on its cell, then the common mana power.
    void ManaPower(bool on, bool animate) override;
    // Set when the flag changes: the ability is the crossing of both; statistics and look follow.
    void SetConnectHorizontal(bool on) override;
    void SetConnectVertical(bool on) override;
    // Ability and mana power: an exploding bullet with GetDamage and AreaDmg; else the bullet of
    // its state (ability, row, column, plain).
    void ShootBulletAtk() override;

    engine::Ref<game::UnitVisualHandler> UnitVisualHandler;
    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletExplosion);
        out.push_back(&bolletHorizontal);
        out.push_back(&bolletVertical);
        out.push_back(&bolletActive);
    }
    engine::Prefab BulletExplosion;
    engine::Prefab bolletHorizontal;
    engine::Prefab bolletVertical;
    engine::Prefab bolletActive;

private:
    void Rescan();
    void AfterLineChange();
    void ShowLook();
};

}  // namespace game
