#pragma once
// One item of an offer pack as its popup lists it: a coin, gem or crystal amount, a card of a
// rarity, or a card of a named unit that flips from the rarity picture to the unit's picture.
// A card tile opens the cards of its rarity when touched.
#include <cstdint>
#include <string>

#include "data/PrizeType.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class NodeItemShop : public engine::Behaviour {
public:
    static constexpr float kFlipDelay = 0.5f;
    static constexpr float kFlipTime = 0.75f;

    // An item tile: the item picture by type (coin, Crystal, gem; others keep theirs) and the
    // amount; it does not react to touches.
    void Init(PrizeType type, const std::string& name, int32_t count);
    // A card tile of a unit: takes the unit's rarity, then flips to the unit's picture.
    void Init(PrizeType type, const std::string& name, int32_t count, UnitName unit);
    // A card tile of a rarity.
    void Init(PrizeType type, const std::string& name, int32_t count, Rarity rarity);
    // Rewrites the card amount as a plain number, redraws the rarity picture and, with a unit,
    // replays the flip.
    void SetCard(int32_t value);
    // The touch: the card list of the tile's rarity; else a unit's card details at the player's
    // level; else nothing.
    void ClickShowDetail();

    engine::Ref<engine::ui::Label> txtCount;
    engine::Ref<engine::ui::Label> txtValue;
    engine::Ref<engine::ui::Label> txtName;
    engine::Ref<engine::ui::Image> Card;
    engine::Ref<engine::ui::Image> Item;
    engine::Ref<engine::GameObject> backgroundCard;
    engine::Ref<engine::GameObject> backgroundItem;
    engine::Ref<engine::ui::Button> button;
    UnitName unit = UnitName::None;
    Rarity rarity = Rarity::None;
    bool CanShowRarity = false;

private:
    void SetRarity();
    void AnimUnit();
    void ShowCardBackground(bool card);
    void EnableButton();
};

}  // namespace game
