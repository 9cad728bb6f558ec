#pragma once
// The holder of the bot's tuning, filled once after login from the remote configuration.
#include <memory>

#include "ai/AI_Data.h"
#include "data/JsonNode.h"

namespace game {

class NodeAIData {
public:
    // Replaces Data by a new record read from the "data_AI" node.
    void SetData(const JsonNode& js) { Data = std::make_shared<AI_Data>(js); }

    // The records of Data (the defaults before SetData).
    const DPS& GetData_DPS() const;
    const Desirability& GetData_Desirability() const;
    // The difficulty's entry, or null when there is none.
    const Base_AIData* GetBaseData(Difficulty difficulty) const;

    std::shared_ptr<AI_Data> Data;
};

}  // namespace game
