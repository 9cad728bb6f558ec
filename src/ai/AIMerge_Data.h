#pragma once
// The merge settings of the bot's tuning: the role factors (plain, and "crit" for when its units
// are strong for the current enemies), the weights by number of copies of a kind and the target
// merge level by wave. Read from "data_AI"."merge".
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"

namespace game {

class AIMerge_Data {
public:
    AIMerge_Data() = default;
    // {"atk", "noAtk", "sup", "crit_Atk", "crit_noAtk", "crit_sup"} (0 when missing),
    // "weight_CountOfUnits": [{"weight": int}, ...] and "mergeLevelTarget": [{"lvlTarget": int}, ...]
    // (empty when missing).
    explicit AIMerge_Data(const JsonNode& js);

    float ATK_Factor = 0;
    float NoATK_Factor = 0;
    float SUP_Factor = 0;
    float crit_ATK_Factor = 0;
    float crit_NoATK_Factor = 0;
    float crit_SUP_Factor = 0;
    std::vector<int32_t> weight_CountOfUnits;  // 2 copies first
    std::vector<int32_t> mergeLevelTarget;     // wave 1 first
};

}  // namespace game
