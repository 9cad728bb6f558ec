#pragma once
// The battle map picture of each group of arenas (a value record of the core battle data).
#include <cstdint>
#include <string>
#include <vector>

#include "data/CollectionParametrGeneric.h"
#include "data/JsonNode.h"

namespace game {

class CoreMapGame {
public:
    CoreMapGame() = default;
    // Reads {"MapCollection": [{"Arenas": [arena numbers], "Map": picture}, ...]}.
    explicit CoreMapGame(const JsonNode& js);

    // The picture of the first pair whose arenas hold the number; when none does, the pair at
    // position _arenaIndex of the table (a position outside it clamped to the table). Empty (and
    // logged) for an empty table.
    std::string GetMapRefrence(int _arenaIndex) const;

    CollectionParametrGeneric<std::vector<int32_t>, std::string> MapCollection;
};

}  // namespace game
