#pragma once
// The hero table asset: the records of every hero, filled from the hero table JSON when the
// scene starts.
#include <cstddef>
#include <string>
#include <vector>

#include "battle/actors/HeroData.h"
#include "battle/actors/HeroType.h"
#include "data/JsonNode.h"

namespace game {

class NodeHeroData {
public:
    // Appends one record per element of the array, in order. A record without a valid "hero" or
    // "rarity" stops the load there: the records before it stay, the error is logged and false
    // returned. Anything but an array adds nothing and returns false.
    bool SetData(const JsonNode& js);
    // The first record of that kind, or null.
    const HeroData* GetData(HeroType hero) const;

    std::vector<HeroData> data;
};

}  // namespace game
