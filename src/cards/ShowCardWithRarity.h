#pragma once
// The showcase popup page: every unit card of one rarity, or every hero, in a grid that pops in
// card by card. Prize tiles that promise a card of a rarity or a hero open it when touched.
#include <vector>

#include "data/Rarity.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shell/Page.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace game {

class HeroUnitCard;
class UnitCard;

class ShowCardWithRarity : public Page {
public:
    using Page::Init;

    // Opens on top of its siblings with the unit cards of that rarity in unit-table order: owned
    // units at the player's level, the others as another side's card at their first level.
    void Init(Rarity rarity);
    // Opens on top with every hero of the hero table, unlocked, under the title "قهرمان ها".
    void InitHero();

    engine::Prefab itemCardUnit;  // a UnitCard template
    engine::Prefab itemCardHero;  // a HeroUnitCard template
    std::vector<engine::Ref<UnitCard>> unitCardCollection;
    std::vector<engine::Ref<HeroUnitCard>> heroCardCollection;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::ui::Label> txtTitle;

private:
    void Open();
};

}  // namespace game
