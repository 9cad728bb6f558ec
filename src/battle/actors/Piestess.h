#pragma once
// The priestess: gives its side mana whenever it takes part in a merge or loses merge levels.
#include "battle/actors/UnitAttack.h"

namespace game {

class Piestess : public UnitAttack {
public:
    // Each adds GenerateMana to the side first, then runs the common operation.
    void MergeAction() override;
    using Unit::MergeAction;
    void Merged(Unit* target) override;
    void DicMerge(int32_t count) override;
    void DownMerge(int32_t count) override;

private:
    // The mana of one occasion; nothing once the priestess has left the board.
    void Bless();
};

}  // namespace game
