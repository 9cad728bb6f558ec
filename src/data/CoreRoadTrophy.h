#pragma once
// Designer pictures of the trophy road: the six step pictures and the background of each arena's
// reward steps (a value record of the interface data; pictures are addresses).
#include <cstdint>
#include <string>

#include "data/CollectionParametrGeneric.h"
#include "data/JsonNode.h"

namespace game {

class CoreRoadTrophy {
public:
    CoreRoadTrophy() = default;
    // Reads the six step names and {"ArenaBackReward": {arena number: picture}}.
    explicit CoreRoadTrophy(const JsonNode& js);

    std::string StepStoneActive;
    std::string StepStoneDeActive;
    std::string StepGoldActive;
    std::string StepGoldDeActive;
    std::string SmallStepGoldActive;
    std::string SmallStepGoldDeActive;
    CollectionParametrGeneric<int32_t, std::string> ArenaBackReward;
};

}  // namespace game
