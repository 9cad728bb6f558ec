#pragma once
// The description popup of a unit or a hero (the hub's descriptionCTRL).
#include <optional>

#include "battle/actors/HeroType.h"
#include "data/UnitName.h"
#include "shell/Page.h"

namespace game {

class DescriptionCTRL : public Page {
public:
    // Opens the popup for the unit, or for the hero.
    void Init(UnitName unit) {
        this->unit = unit;
        hero.reset();
        Page::Init();
    }
    void Init(HeroType hero) {
        this->hero = hero;
        unit.reset();
        Page::Init();
    }

    std::optional<UnitName> unit;
    std::optional<HeroType> hero;
};

}  // namespace game
