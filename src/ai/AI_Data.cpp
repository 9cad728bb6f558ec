/*
 * Gathers the bot's tuning from two sources: the node passed in and one remote-configuration entry
 * per difficulty. The lookups then answer from the loaded lists and factors, with neutral values
 * where nothing fits.
 */
#include "ai/AI_Data.h"

#include <string>

#include "backend/RemoteConfig.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

std::string_view AI_Data::KeyOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::noob: return "noobData";
        case Difficulty::easy: return "easyData";
        case Difficulty::normal: return "normalData";
        case Difficulty::hard: return "hardData";
    }
    // Reached only by a value outside the four enumerators.
    return "normalData";
}

AI_Data::AI_Data(const JsonNode& js) : mergeData(js["merge"]) {
    // Has to precede the loop, which reads each difficulty's entry through this link.
    if (!remoteConfig) remoteConfig = RemoteConfig::ins;
    for (Difficulty d : {Difficulty::noob, Difficulty::easy, Difficulty::normal, Difficulty::hard}) {
        const std::string_view key = KeyOf(d);
        const JsonNode entry = remoteConfig ? remoteConfig->FindConfigJson(key) : JsonNode();
        if (!entry.IsObject()) {
            engine::Log::Error("AI_Data: the remote configuration has no bot tuning \"" + std::string(key) + "\"");
            // The map then has no key for this difficulty, so readers must expect a failed lookup.
            continue;
        }
        baseAIData.emplace(d, Base_AIData(entry, key));
    }
    Data_DPS = DPS(js["DPS"]);
    Data_Desirability = Desirability(js["desirbility"]);
}

int32_t AI_Data::GetWeightCountIfUnits(int32_t countOfUnit) const {
    if (countOfUnit <= 1 || mergeData.weight_CountOfUnits.empty()) return 0;
    // The first weight belongs to 2 copies: 2 gives position 1, 3 gives position 2, and counts
    // past the end keep the last weight.
    return ExtensionMethods::PickIndex(mergeData.weight_CountOfUnits, countOfUnit - 1);
}

int32_t AI_Data::GetMergeLevelTarget(int32_t currentWave) const {
    if (mergeData.mergeLevelTarget.empty()) return 0;
    return ExtensionMethods::PickIndex(mergeData.mergeLevelTarget, currentWave);
}

float AI_Data::GetFactorTypeUnit(std::string_view str) const {
    if (str == "atk") return mergeData.ATK_Factor;
    if (str == "noAtk") return mergeData.NoATK_Factor;
    if (str == "sup") return mergeData.SUP_Factor;
    // 1 leaves a product unchanged for unknown names.
    return 1;
}

float AI_Data::GetCritFactorTypeUnit(std::string_view str) const {
    if (str == "atk") return mergeData.crit_ATK_Factor;
    if (str == "noAtk") return mergeData.crit_NoATK_Factor;
    if (str == "sup") return mergeData.crit_SUP_Factor;
    return 1;
}

}  // namespace game
