#pragma once
// Designer name keys of the faction boosters (localisation keys of the "UI" table); empty when
// the record is made.
#include <string>

#include "data/CollectionParametrGeneric.h"
#include "data/JsonNode.h"
#include "progression/FactionBooster.h"

namespace game {

class CoreBoosterData {
public:
    CoreBoosterData() = default;
    // Reads {"NameKey": {FactionBooster name: key}}.
    explicit CoreBoosterData(const JsonNode& js);

    CollectionParametrGeneric<FactionBooster, std::string> NameKey;
};

}  // namespace game
