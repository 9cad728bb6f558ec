#pragma once
// All of the bot's tuning from the remote configuration: the merge settings, the DPS term and the
// desirability settings of "data_AI", and one entry per difficulty from "noobData", "easyData",
// "normalData" and "hardData".
#include <cstdint>
#include <map>
#include <string_view>

#include "ai/AIMerge_Data.h"
#include "ai/Base_AIData.h"
#include "ai/DPS.h"
#include "ai/Desirability.h"
#include "ai/Difficulty.h"
#include "data/JsonNode.h"
#include "engine/Object.h"

namespace game {

class RemoteConfig;

class AI_Data {
public:
    // The remote-configuration key of each difficulty's entry.
    static std::string_view KeyOf(Difficulty difficulty);

    AI_Data() = default;
    // The "data_AI" node: "merge", then each difficulty's entry from the remote configuration (a
    // difficulty whose key is missing gets no entry, logged), then "DPS" and "desirbility".
    explicit AI_Data(const JsonNode& js);

    // 0 for 1 copy or fewer (or no weights), else the weight at the 1-based position
    // countOfUnit - 1, clamped to the last.
    int32_t GetWeightCountIfUnits(int32_t countOfUnit) const;
    // The target merge level at the 1-based position of the wave, clamped to the list (0 for no
    // targets).
    int32_t GetMergeLevelTarget(int32_t currentWave) const;
    // "atk", "noAtk", "sup" give the three role factors, anything else 1; the crit form the same
    // names for the crit factors.
    float GetFactorTypeUnit(std::string_view str) const;
    float GetCritFactorTypeUnit(std::string_view str) const;

    AIMerge_Data mergeData;
    DPS Data_DPS;
    Desirability Data_Desirability;
    std::map<Difficulty, Base_AIData> baseAIData;
    engine::Ref<RemoteConfig> remoteConfig;
};

}  // namespace game
