#pragma once
// One arena of the arena road: its number and the cups needed to enter it.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class ArenaStepData {
public:
    ArenaStepData() = default;
    // Reads "index", "needCup" and "nameArena"; missing keys give 0 and an empty name.
    explicit ArenaStepData(const JsonNode& js);

    int32_t Index = 0;
    int32_t NeedCup = 0;
    std::string NameArena;
};

}  // namespace game
