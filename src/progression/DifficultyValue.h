#pragma once
// The target range of a quest design for one difficulty.
#include <cstdint>

#include "ai/Difficulty.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class DifficultyValue {
public:
    DifficultyValue() = default;
    // Reads {"min", "max" (0 when missing), "difficulty" (a Difficulty name; easy when missing or
    // unknown)}.
    explicit DifficultyValue(const JsonNode& js);

    bool CheckDifficulty(Difficulty _difficulty) const { return difficulty == _difficulty; }
    // A uniform integer from min to max inclusive (engine random source) when min < max, else min.
    int32_t GetRandomValue() const;
    // {"min", "max", "difficulty"}.
    engine::Json ToJson() const;

    int32_t min = 0;
    int32_t max = 0;
    Difficulty difficulty = Difficulty::easy;
};

}  // namespace game
