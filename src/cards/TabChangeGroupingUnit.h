#pragma once
// One button of the collection's grouping strip: shows its grouping in the unit-cards tab.
#include "data/Grouping.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class UnitCardContentController;

class TabChangeGroupingUnit : public engine::Behaviour {
public:
    // The unit-cards tab shows TypeGrouping.
    void ChangeGrouping();

    game::Grouping TypeGrouping = game::Grouping::All;
    engine::Ref<UnitCardContentController> CardController;
};

}  // namespace game
