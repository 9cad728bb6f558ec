#pragma once
// The hard bot's attack strategy. For now it offers the weighted draw of a unit kind that the
// strategy, the bot and both sides' spawners share.
#include <vector>

#include "ai/UnitInfo.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"

namespace game {

class AIStratejyAttack : public engine::Behaviour {
public:
    // Puts Count copies of each entry's kind into a bag in list order (entries without a count,
    // or with a count of 0 or less, add none) and returns one bag entry drawn uniformly with the
    // engine's shared generator. An empty bag gives None (callers always pass positive counts).
    // Reads no state of the instance.
    UnitName WeightlyRandomUnitProcess(const std::vector<UnitInfo>& deckWithPossibilityAndSortedByPower) const;
};

}  // namespace game
