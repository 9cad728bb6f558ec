#pragma once
// What reaching an arena unlocks: the units that can then be won, the heroes and the menu
// features.
#include <vector>

#include "battle/actors/HeroType.h"
#include "data/JsonNode.h"
#include "data/UnitName.h"
#include "progression/UnlockFeature.h"

namespace game {

class NodeArenaUnlock {
public:
    NodeArenaUnlock() = default;
    // Reads the names of "units", "heros" and "unlockFeature" in order (none when missing). A unit
    // or hero name that is no member is left out with an error line; a feature text that names no
    // member holds FactionBooster in its place.
    explicit NodeArenaUnlock(const JsonNode& js);

    std::vector<UnitName> unitCollection;
    std::vector<HeroType> heroCollection;
    std::vector<UnlockFeature> UnlockFeatureCollection;

    bool HasFeature(UnlockFeature feature) const;
};

}  // namespace game
