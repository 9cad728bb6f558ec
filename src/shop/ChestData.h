#pragma once
// One entry of the chest table: a chest kind and its prize bundle.
#include "data/JsonNode.h"
#include "shop/ChestType.h"
#include "shop/Exterdata.h"

namespace game {

class ChestData {
public:
    ChestData() = default;  // kind None, empty bundle
    // Reads {"chestType": strict ChestType name, "prize": bundle}; DataError when the name is no
    // member (the empty text included).
    explicit ChestData(const JsonNode& js);

    ChestType chestType = ChestType::None;
    Exterdata exterdata;
};

}  // namespace game
