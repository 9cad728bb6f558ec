#pragma once
// What reaching an arena unlocks: the units that can then be won.
#include <vector>

#include "data/JsonNode.h"
#include "data/UnitName.h"

namespace game {

class NodeArenaUnlock {
public:
    NodeArenaUnlock() = default;
    // Reads the unit names of "units" in order (none when missing); a name that is no UnitName
    // member is left out with an error line.
    explicit NodeArenaUnlock(const JsonNode& js);

    std::vector<UnitName> unitCollection;
};

}  // namespace game
