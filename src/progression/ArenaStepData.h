#pragma once
// One arena of the arena road: its number, the cups needed to enter it, its reward steps and what
// reaching it unlocks.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "progression/NodeArenaStep.h"
#include "progression/NodeArenaUnlock.h"

namespace game {

class ArenaStepData {
public:
    ArenaStepData() = default;
    // Reads "index", "needCup", "nameArena", the reward steps of "step" in order and "unlock";
    // missing keys give 0, an empty name, no steps and nothing unlocked.
    explicit ArenaStepData(const JsonNode& js);

    int32_t Index = 0;
    int32_t NeedCup = 0;
    std::string NameArena;
    std::vector<NodeArenaStep> Step;
    NodeArenaUnlock Unlock;
};

}  // namespace game
