#pragma once
// One reward step of an arena on the arena road: its number inside the arena, the cups at which it
// is reached and the prize lines it gives.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"

namespace game {

class NodeArenaStep {
public:
    NodeArenaStep() = default;
    // Reads "index" and "needCup" (0 when missing) and the prize lines of "prizes" in order (none
    // when missing; a line that cannot be read is left out with an error line).
    explicit NodeArenaStep(const JsonNode& js);

    int32_t Index = 0;
    int32_t NeedCup = 0;
    std::vector<Prize> PrizeCollection;
};

}  // namespace game
