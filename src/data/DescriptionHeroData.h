#pragma once
// The long description text of one hero, set in the description designer asset.
#include <string>

#include "battle/actors/HeroType.h"
#include "data/JsonNode.h"

namespace game {

class DescriptionHeroData {
public:
    DescriptionHeroData() = default;
    DescriptionHeroData(HeroType hero, std::string description) : _hero(hero), _description(std::move(description)) {}
    // "HeroType" by the strict parse (DataError when it names no hero) and "description".
    explicit DescriptionHeroData(const JsonNode& js);

    HeroType _hero = HeroType::None;
    std::string _description;
};

}  // namespace game
