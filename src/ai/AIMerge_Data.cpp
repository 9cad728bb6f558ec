/*
 * Copies the merge settings out of a JSON node once, at construction: six factors are read
 * directly, and two arrays of objects are flattened to integers by a shared helper.
 */
#include "ai/AIMerge_Data.h"

#include "data/ExtensionMethods.h"

namespace game {

namespace {
std::vector<int32_t> ReadList(const JsonNode& arr, const char* key) {
    std::vector<int32_t> out;
    // An entry without the key still adds 0, so later values keep their index.
    for (size_t i = 0; i < arr.Count() && arr.IsArray(); ++i)
        out.push_back(ExtensionMethods::GetJsonValue(arr[i][key], int32_t{0}));
    return out;
}
}  // namespace

AIMerge_Data::AIMerge_Data(const JsonNode& js)
    : ATK_Factor(ExtensionMethods::GetJsonValue(js["atk"], 0.0f)),
      NoATK_Factor(ExtensionMethods::GetJsonValue(js["noAtk"], 0.0f)),
      SUP_Factor(ExtensionMethods::GetJsonValue(js["sup"], 0.0f)),
      crit_ATK_Factor(ExtensionMethods::GetJsonValue(js["crit_Atk"], 0.0f)),
      crit_NoATK_Factor(ExtensionMethods::GetJsonValue(js["crit_noAtk"], 0.0f)),
      crit_SUP_Factor(ExtensionMethods::GetJsonValue(js["crit_sup"], 0.0f)),
      weight_CountOfUnits(ReadList(js["weight_CountOfUnits"], "weight")),
      mergeLevelTarget(ReadList(js["mergeLevelTarget"], "lvlTarget")) {}

}  // namespace game
