/*
 * Hands out the loaded tuning record. While Data is null, the two reference getters fall back to
 * one shared default record, whereas GetBaseData answers null.
 */
#include "ai/NodeAIData.h"

namespace game {

namespace {
const AI_Data& Defaults() {
    static const AI_Data defaults;
    return defaults;
}
}  // namespace

const DPS& NodeAIData::GetData_DPS() const { return (Data ? *Data : Defaults()).Data_DPS; }

const Desirability& NodeAIData::GetData_Desirability() const {
    return (Data ? *Data : Defaults()).Data_Desirability;
}

// The pointer leads into the map of the current Data, so don't keep it across a SetData call,
// which replaces that record.
const Base_AIData* NodeAIData::GetBaseData(Difficulty difficulty) const {
    if (!Data) return nullptr;
    auto it = Data->baseAIData.find(difficulty);
    return it == Data->baseAIData.end() ? nullptr : &it->second;
}

}  // namespace game
