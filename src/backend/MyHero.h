#pragma once
// One hero the player owns: the hero, its level (0 = owned but not unlocked) and spare hero cards.
#include <cstdint>

#include "battle/actors/HeroType.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class MyHero {
public:
    MyHero() = default;
    MyHero(HeroType _hero, int32_t _lvl, int32_t _card) : hero(_hero), lvl(_lvl), card(_card) {}
    // Reads {"hero", "lvl", "card"}: an absent "hero" gives Trainer, a name that is no hero gives
    // None (the profile skips such a record); absent numbers give 0.
    explicit MyHero(const JsonNode& json);

    engine::Json ToJson() const;

    HeroType hero = HeroType::Trainer;
    int32_t lvl = 0;
    int32_t card = 0;
};

}  // namespace game
