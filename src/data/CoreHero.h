#pragma once
// Designer display names of the heroes (a value record of the interface data).
#include <string>

#include "battle/actors/HeroType.h"
#include "data/CollectionParametrGeneric.h"
#include "data/JsonNode.h"

namespace game {

class CoreHero {
public:
    CoreHero() = default;
    // Reads {"nameHeroCollection": {HeroType name: display name}}.
    explicit CoreHero(const JsonNode& js);

    // The hero's name; the first entry's for a hero the table lacks; empty (logged) when empty.
    std::string GetNameHero(HeroType _heroType) const;

    CollectionParametrGeneric<HeroType, std::string> nameHeroCollection;
};

}  // namespace game
