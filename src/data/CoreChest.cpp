/*
 * Reads the chest picture table once at construction, then answers each lookup from it through the
 * shared DesignerTable fallback rules.
 */
#include "data/CoreChest.h"

#include "data/DesignerTable.h"

namespace game {

CoreChest::CoreChest(const JsonNode& js)
    : ChestSpriteCollection(DesignerTable::Read<ChestType>(js["ChestSpriteCollection"], "ChestSpriteCollection")) {}

std::string CoreChest::GetSprite(ChestType _chestType) const {
    return DesignerTable::Lookup(ChestSpriteCollection, _chestType, "ChestSpriteCollection");
}

}  // namespace game
