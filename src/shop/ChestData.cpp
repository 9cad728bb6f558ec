/*
 * Reads one chest table entry; the kind is parsed before the bundle.
 */
#include "shop/ChestData.h"

#include "data/EnumText.h"

namespace game {

ChestData::ChestData(const JsonNode& js)
    : chestType(EnumText::Parse<ChestType>(js["chestType"].Text())), exterdata(js["prize"]) {}

}  // namespace game
