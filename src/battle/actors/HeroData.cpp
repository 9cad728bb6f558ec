/*
 * Builds a hero record from JSON and picks the level record for a hero level. Kind and rarity are
 * mandatory and stop construction with an exception, while the other fields fall back to defaults.
 */
#include "battle/actors/HeroData.h"

#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"

namespace game {
namespace {

// A member name the record cannot do without: DataError naming the key when absent or unknown.
template <class E>
E Required(const JsonNode& node, const char* key) {
    if (node.IsNull()) throw DataError(std::string("hero record without \"") + key + "\"");
    return EnumText::Parse<E>(node.Text());
}

}  // namespace

HeroData::HeroData(const JsonNode& js)
    : _hero(Required<HeroType>(js["hero"], "hero")),
      _heroRarity(Required<Rarity>(js["rarity"], "rarity")),
      morale(ExtensionMethods::GetJsonValue(js["needMorale"], int32_t{0})),
      needUnlock(ExtensionMethods::GetJsonValue(js["needUnlock"], int32_t{0})),
      description(ExtensionMethods::GetJsonValue(js["description"], std::string())) {
    const JsonNode levels = js["data"];
    // Anything but an array leaves the level list empty, and LevelAt then returns null.
    if (!levels.IsArray()) return;
    data.reserve(levels.Count());
    for (size_t i = 0; i < levels.Count(); ++i) data.emplace_back(levels[i]);
}

void HeroData::Clone(const HeroData& other) {
    if (&other == this) return;
    _hero = other._hero;
    _heroRarity = other._heroRarity;
    morale = other.morale;
    description = other.description;
    needUnlock = other.needUnlock;
    data = other.data;
}

const LevelData* HeroData::LevelAt(int32_t heroLvl) const {
    if (data.empty()) return nullptr;
    // With three levels, level 2 gives index 1, level 5 is clamped to the last record and level 0
    // to the first. The pointer refers into data and is invalid once that list changes.
    return &ExtensionMethods::Pick(data, heroLvl - 1);
}

}  // namespace game
