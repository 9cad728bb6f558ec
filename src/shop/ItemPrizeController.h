#pragma once
// The generic prize tile: draws one prize line by its kind (an icon with its amount, a unit card,
// a sticker card, a chest or a hero picture) with its name. The prize summary, the road, league
// and season-pass steps and the invitation rewards show their prizes on it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/PrizeType.h"
#include "data/Rarity.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "shop/ItemPrize.h"

namespace engine::ui {
class Image;
class Label;
class LocalizeStringEvent;
}  // namespace engine::ui

namespace game {

class StickerCardController;
class UnitCard;

class ItemPrizeController : public ItemPrize {
public:
    using ItemPrize::Init;
    // Init(prize, showDetailCard, true, true).
    void Init(const game::Prize& prize, bool showDetailCard) { Init(prize, showDetailCard, true, true); }
    // Draws the prize and shows the tile. `showDetailCard` gives a unit card its card-count bar;
    // `isShowName` shows the name label; `canShowNewCard` marks a card of a unit the player does
    // not own (the first card unlocks it, so the count shown is one less).
    void Init(const game::Prize& prize, bool showDetailCard, bool isShowName, bool canShowNewCard);

    void ShowCount(bool show);
    void SetTextTitle(bool show);
    // The description label: bound to the "UI" entry with the arguments when the tile has
    // lse_Description; its text is `description` in every case.
    void SetDescription(const std::string& description, const std::vector<std::string>& arguments);
    // A sticker tile back at rest: the tile at defultPosition, the sticker at defultScale in its
    // default pose, then its animation played. Other tiles are left as they are.
    void FixedBattlePrize();
    // Pops the tile in: scale 0, then after index x 0.5 s to 1 in 0.5 s with an out-bounce.
    void Show(int index);
    void SetActiveFrameUnit(bool) {}

    // The name key of the line: "NameItemCoin", "NameUnit" + data, "Hero{0}TitleCard", ...
    static std::string NameKey(const game::Prize& prize);
    // "Common", "Rare", "Epic", "Legendary" (common for None): the word in picture and text keys.
    static std::string RarityWord(Rarity rarity);

    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::GameObject> backIcon;  // optional
    engine::Ref<engine::ui::Image> imgHeroIcon;
    engine::Ref<engine::ui::Image> imgChest;
    engine::Ref<engine::ui::Label> txtCount;  // optional, but needed for coins, gems, crystals, pass points
    engine::Ref<engine::ui::Label> txtName;   // optional
    engine::Ref<engine::ui::Label> txtDescription;
    engine::Ref<engine::ui::Label> txtRarity;  // needed only with CanShowRarity
    engine::Ref<engine::ui::LocalizeStringEvent> lse_Name;
    engine::Ref<engine::ui::LocalizeStringEvent> lse_Description;
    engine::Ref<game::UnitCard> unitCard;
    engine::Ref<game::StickerCardController> StickerCardController;

    game::Prize prize;
    PrizeType prizeType = PrizeType::None;
    bool CanShowRarity = false;
    bool canShowNewCard = false;
    engine::Vector3 defultPosition{0, -75, 0};
    engine::Vector3 defultScale{0.85f, 0.85f, 0};

private:
    void SetDefultState();
    void ShowIcon();
    void HideIcon();
    void Picture(engine::ui::Image* image, uint64_t& request, const std::string& address);
    void DrawCard(bool showDetailCard);
    engine::Routine PopIn(int index);

    uint64_t iconRequest_ = 0;
    uint64_t heroRequest_ = 0;
    uint64_t chestRequest_ = 0;
};

}  // namespace game
