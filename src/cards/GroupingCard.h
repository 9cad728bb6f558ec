#pragma once
// The faction tabs of the card collection, keyed by faction; the booster's faction shows its
// arrow while the booster runs.
#include <utility>
#include <vector>

#include "data/Grouping.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class GroupingItem;

class GroupingCard : public engine::Behaviour {
public:
    // When the booster's faction is not All, its tab shows the arrow exactly while the booster is
    // active. The cards page runs it when it opens and refreshes.
    void Init();
    // The tab of that faction, or null.
    GroupingItem* Find(game::Grouping grouping) const;

    std::vector<std::pair<game::Grouping, engine::Ref<GroupingItem>>> GroupingCollection;
};

}  // namespace game
