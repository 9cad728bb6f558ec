/*
 * Reads one merge entry: the shared factors through ReadBase, then the damage factor.
 */
#include "data/MergeData.h"

#include "data/ExtensionMethods.h"

namespace game {

MergeData::MergeData(const JsonNode& js) {
    ReadBase(js, EntryKind::Merge);
    Dmg_ = ExtensionMethods::GetJsonValue(js["dmg"], Decimal());
}

}  // namespace game
