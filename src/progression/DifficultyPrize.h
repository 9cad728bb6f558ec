#pragma once
// One prize set of the quest prizes for one difficulty; a draw hands each set out at most once.
#include <vector>

#include "ai/Difficulty.h"
#include "data/JsonNode.h"
#include "data/Prize.h"

namespace game {

class DifficultyPrize {
public:
    DifficultyPrize() = default;
    // Reads {"prizes": [prize], "difficulty" (easy when missing or unknown)}. A prize line of no
    // known kind raises DataError.
    explicit DifficultyPrize(const JsonNode& js);

    bool IsDifficulty(game::Difficulty difficulty) const { return Difficulty == difficulty; }
    // A new list of the set's prize lines.
    std::vector<game::Prize> GetPrize() const { return Prize; }

    std::vector<game::Prize> Prize;
    game::Difficulty Difficulty = game::Difficulty::easy;
};

}  // namespace game
