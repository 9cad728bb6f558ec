#pragma once
// The generic prize tile of the summaries and reward roads: the prize's picture (or the unit's
// card), its count, its name and an optional description line under it.
#include <string>
#include <vector>

#include "shop/ItemPrize.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class UnitCard;

class ItemPrizeController : public ItemPrize {
public:
    void Init(const game::Prize& _prize) override { Init(_prize, false); }
    void Init(const game::Prize& _prize, bool showDetailCard) { Init(_prize, showDetailCard, true, true); }
    // Draws the prize: the count as "<size=50%>x</size>{0}", the name label shown by
    // `isShowName`, the picture by kind ("Chest[Coin]", "Chest[Gem]", "Chest[Crystal]",
    // "Chest[BattlePassPoint]", "Chest[<chest type>]", "UIHero[<hero>]"), a unit-named card as
    // the unit's card (a rarity-named one as "Chest[Card_<rarity>]"). With `canShowNewCard`, a
    // card of a unit the player does not own counts one card less (the first unlocks the unit).
    void Init(const game::Prize& _prize, bool showDetailCard, bool isShowName, bool canShowNewCard);

    // Show or hide the count label and the name label.
    void ShowCount(bool show);
    void SetTextTitle(bool show);
    // Shows the description label with the "UI" table's text of `description` and its arguments.
    void SetDescription(const std::string& description, const std::vector<std::string>& arguments = {});

    // The picture address Init loads for a line; empty for a unit-named card (drawn as its card).
    static std::string PictureOf(const game::Prize& line);
    // The name key Init writes for a line ("NameItemCoin", "NameUnit<data>", ...).
    static std::string NameKeyOf(const game::Prize& line);

    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Label> txtCount;
    engine::Ref<engine::ui::Label> txtName;
    engine::Ref<engine::ui::Label> txtDescription;
    engine::Ref<engine::ui::Label> txtRarity;
    engine::Ref<game::UnitCard> unitCard;
    bool CanShowRarity = false;
    bool canShowNewCard = false;
};

}  // namespace game
