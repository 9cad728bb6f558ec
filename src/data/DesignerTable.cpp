/*
 * Turns a JSON array into its elements' texts, position for position, keeping empty ones.
 */
#include "data/DesignerTable.h"

namespace game {

std::vector<std::string> DesignerTable::Names(const JsonNode& arr) {
    std::vector<std::string> out;
    if (!arr.IsArray()) return out;
    for (size_t i = 0; i < arr.Count(); ++i) out.emplace_back(arr[i].Text());
    return out;
}

}  // namespace game
