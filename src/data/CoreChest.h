#pragma once
// Designer chest pictures by chest kind (a value record of the interface data).
#include <string>

#include "data/CollectionParametrGeneric.h"
#include "data/JsonNode.h"
#include "shop/ChestType.h"

namespace game {

class CoreChest {
public:
    CoreChest() = default;
    // Reads {"ChestSpriteCollection": {ChestType name: picture}}.
    explicit CoreChest(const JsonNode& js);

    // The chest's picture; the first entry's for a kind the table lacks; empty (logged) when empty.
    std::string GetSprite(ChestType _chestType) const;

    CollectionParametrGeneric<ChestType, std::string> ChestSpriteCollection;
};

}  // namespace game
