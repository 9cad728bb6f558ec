#pragma once
// Holder of the arena road that the data hub owns; SetData replaces the road from "arenaV3".
#include <memory>

#include "data/JsonNode.h"
#include "progression/ArenaData.h"

namespace game {

class NodeArenaData {
public:
    // Builds a new arena road from the node and installs it.
    void SetData(const JsonNode& _js) { Data = std::make_shared<ArenaData>(_js); }

    std::shared_ptr<ArenaData> Data;
};

}  // namespace game
