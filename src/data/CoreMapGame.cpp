/*
 * Loads a table that pairs lists of arena numbers with map pictures, then answers lookups by
 * scanning it in file order.
 */
#include "data/CoreMapGame.h"

#include <algorithm>

#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

CoreMapGame::CoreMapGame(const JsonNode& js) {
    JsonNode maps = js["MapCollection"];
    // The array test sits in the loop condition, so a MapCollection of another kind adds no pairs
    // and the table stays empty.
    for (size_t i = 0; i < maps.Count() && maps.IsArray(); ++i)
        MapCollection.AddData(ExtensionMethods::GetJsonValue(maps[i]["Arenas"], std::vector<int32_t>{}),
                              std::string(maps[i]["Map"].Text()));
}

std::string CoreMapGame::GetMapRefrence(int _arenaIndex) const {
    const auto& pairs = MapCollection.Pairs();
    if (pairs.empty()) {
        engine::Log::Error("CoreMapGame: MapCollection is empty");
        return std::string();
    }
    for (const auto& p : pairs) {
        const auto& arenas = p.GetKey();
        if (std::find(arenas.begin(), arenas.end(), _arenaIndex) != arenas.end()) return p.GetData();
    }
    // Here the arena number serves as a position: with three pairs and number 7 in none of them,
    // the clamp picks the last pair.
    return ExtensionMethods::Pick(pairs, _arenaIndex).GetData();
}

}  // namespace game
