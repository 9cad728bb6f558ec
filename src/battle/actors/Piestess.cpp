/*
 * Pays mana on each merge event before handing over to the base class, so IsDestroy is read before
 * the base operation runs.
 */
#include "battle/actors/Piestess.h"

namespace game {

void Piestess::Bless() {
    if (!IsDestroy) AddMana(baseData.GenerateMana().ToInt32());
}

void Piestess::MergeAction() {
    Bless();
    UnitAttack::MergeAction();
}

void Piestess::Merged(Unit* target) {
    Bless();
    UnitAttack::Merged(target);
}

void Piestess::DicMerge(int32_t count) {
    Bless();
    UnitAttack::DicMerge(count);
}

void Piestess::DownMerge(int32_t count) {
    Bless();
    UnitAttack::DownMerge(count);
}

}  // namespace game
