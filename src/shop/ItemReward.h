#pragma once
// The small reward icon of the classic tournament panels: one prize line as a picture and its
// amount; a card line of a rarity can be touched to list the cards of that rarity.
#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ItemReward : public engine::Behaviour {
public:
    // The view's own button stands in for an unset btnSelf.
    void Awake() override;

    // Shows the line: the picture by kind ("Chest[Card_<rarity>]" for a card, "Chest[Gem]",
    // "Chest[Coin]", none for other kinds) and the amount; only a card line leaves the button on.
    void Init(const Prize& _prize);
    // The button: for a card line whose data names a rarity, the list of that rarity's cards.
    void ClickShowDetail();

    // The picture address Init loads for a line; empty for a kind without a picture.
    static std::string PictureOf(const Prize& line);

    engine::Ref<engine::ui::Label> txtValue;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Button> btnSelf;
    Prize prize;
};

}  // namespace game
