#pragma once
// The object templates of the prize views and reward screens, declared screens registered by
// name: the prize tiles (with background and name, without, small), the card-style tile, the chest
// opening screen, the prize summary and the card showcase popup.
#include "engine/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

class UiCtrl;

class PrizeTemplates {
public:
    static constexpr const char* kItemPrize = "ItemPrize";
    static constexpr const char* kItemPrize2 = "ItemPrize2";
    static constexpr const char* kSmallItemPrize = "SmallItemPrize";
    static constexpr const char* kItemCard = "ItemCard";
    static constexpr const char* kOpeningScreen = "AnimOpenChest";
    static constexpr const char* kSummary = "OpeningChest";
    static constexpr const char* kShowcase = "ShowCardWithRarity";
    // The chest pictures and clips of the opening screen.
    static constexpr const char* kChestData = "data/ChestOpening.json";

    // Prize tiles (ItemPrizeController): background, icon, unit card, sticker card, chest and hero
    // pictures, amount and name; ItemPrize2 has no background and no name; SmallItemPrize is a
    // small tile without name.
    static engine::Prefab ItemPrize();
    static engine::Prefab ItemPrize2();
    static engine::Prefab SmallItemPrize();
    // The card-style tile (ItemCard): picture and amount; touching it opens the showcase.
    static engine::Prefab ItemCard();
    // The chest opening screen over the whole screen: the chest, its light, the revealed tile with
    // its caption, the count of prizes and the tap hints; a tap anywhere is ClickToNext.
    static engine::Prefab OpeningScreen();
    // The prize summary over the whole screen: a title, the grid of tiles and the close control.
    static engine::Prefab Summary();
    // The showcase popup with its unit and hero card templates.
    static engine::Prefab Showcase();

    // Registers every template above under its name (an earlier one is replaced).
    static void Register();
    // Registers the templates, makes the opening screen, the summary and the showcase under
    // `parent` (hidden, in that order) and hands them to the hub.
    static void Install(UiCtrl& hub, engine::Transform* parent);
};

}  // namespace game
