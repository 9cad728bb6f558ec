/*
 * Passes a button's grouping to the unit-cards tab, or does nothing without one.
 */
#include "cards/TabChangeGroupingUnit.h"

#include "cards/UnitCardContentController.h"

namespace game {

void TabChangeGroupingUnit::ChangeGrouping() {
    if (UnitCardContentController* tab = CardController.get()) tab->ChangeGrouping(TypeGrouping);
}

}  // namespace game
