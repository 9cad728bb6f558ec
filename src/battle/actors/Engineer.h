#pragma once
// The Engineer: stronger in clusters of neighbouring Engineers. Every change of an Engineer on
// the board makes the board recount the clusters.
#include <cstdint>

#include "battle/actors/UnitAttack.h"

namespace game {

class Engineer : public UnitAttack {
public:
    // The cluster size; then the statistics.
    void SetConectedUnit(int32_t count);

    void SetData() override;
    void AddUnitInCell(ActionCell action) override;
    void ChangeCell(Cell* cell) override;
    bool Merge(Unit* target) override;
    using Unit::Merge;
    void Merged(Unit* target) override;
    void Destroy(ActionCell action) override;
    void DestroyUnit() override;

    // CountConnect x DmgInc x Dmg, truncated.
    int32_t damageInc = 0;

private:
    void Rescan();
};

}  // namespace game
