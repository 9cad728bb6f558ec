#pragma once
// One hero's static record from the hero table: its kind, rarity, the morale that fills its bar,
// the cards that unlock it, its description and one level record per hero level (level 1 first).
#include <cstdint>
#include <string>
#include <vector>

#include "battle/actors/HeroType.h"
#include "data/JsonNode.h"
#include "data/LevelData.h"
#include "data/Rarity.h"

namespace game {

class HeroData {
public:
    HeroData() = default;
    // Reads {"hero", "rarity", "needMorale", "description", "needUnlock", "data": [level objects]}.
    // "hero" and "rarity" must be member names: a missing or unknown one raises DataError. Missing
    // numbers read as 0, a missing description as an empty text, a missing "data" as no levels.
    explicit HeroData(const JsonNode& js);

    // Takes the other record's kind, rarity, morale, description and needUnlock, and replaces the
    // level list with copies of its records.
    void Clone(const HeroData& other);
    // The level record that a hero of level `heroLvl` uses: the one at heroLvl - 1, clamped into
    // the list; null when the record has no levels.
    const LevelData* LevelAt(int32_t heroLvl) const;

    HeroType _hero = HeroType::None;
    Rarity _heroRarity = Rarity::common;
    int32_t morale = 0;
    int32_t needUnlock = 0;
    std::string description;
    std::vector<LevelData> data;
};

}  // namespace game
