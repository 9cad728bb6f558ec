#pragma once
// One row of a bot-difficulty mix table: how many copies of easy, normal and hard one refill of the
// difficulty bag holds for an arena or a league.
#include <cstdint>
#include <vector>

#include "ai/Difficulty.h"
#include "data/JsonNode.h"

namespace game {

class DifficultyAI {
public:
    DifficultyAI() = default;
    // {"index", "easy", "normal", "hard"}; missing counts are 0.
    explicit DifficultyAI(const JsonNode& js);

    // Easy times easy, then Normal times normal, then Hard times hard.
    std::vector<Difficulty> GetDifficulty() const;

    int32_t Index = 0;  // the row's number; rows are chosen by position
    int32_t Easy = 0;
    int32_t Normal = 0;
    int32_t Hard = 0;
};

}  // namespace game
