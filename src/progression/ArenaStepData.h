#pragma once
// One arena of the arena road: its number, the cups needed to enter it and its reward steps.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "progression/NodeArenaStep.h"

namespace game {

class ArenaStepData {
public:
    ArenaStepData() = default;
    // Reads "index", "needCup", "nameArena" and the reward steps of "step" in order; missing keys
    // give 0, an empty name and no steps.
    explicit ArenaStepData(const JsonNode& js);

    int32_t Index = 0;
    int32_t NeedCup = 0;
    std::string NameArena;
    std::vector<NodeArenaStep> Step;
};

}  // namespace game
