#pragma once
// The group offers' views, declared screens registered by name: the shop's group-offer slot with
// its three item views, the item view, the unit card and sticker card an item draws, and the
// purchase confirmation popup; with preview screens of the card slot, the sticker slot playing,
// a bought item and the popup with a price the wallet does not cover.
#include "engine/Prefab.h"

namespace game {

class GroupOfferTemplates {
public:
    static constexpr const char* kSlot = "GroupOfferShopObj";
    static constexpr const char* kItem = "GroupOfferItemUI";
    static constexpr const char* kUnitCard = "GroupOfferUnitCard";
    static constexpr const char* kStickerCard = "GroupOfferStickerCard";
    static constexpr const char* kPopup = "PopUpConfirmingPurchase";
    // The preview screens: the same views, showing one state.
    static constexpr const char* kSlotSticker = "GroupOfferShopObj-sticker";
    static constexpr const char* kItemBought = "GroupOfferItemUI-bought";
    static constexpr const char* kPopupShort = "PopUpConfirmingPurchase-short";
    // Item views in a slot.
    static constexpr int kItems = 3;

    // "GroupOfferShopObj": the title, the countdown ("Clock/txtTime"), the decorations and the
    // item views "Items/Item0".."Item2" (GroupOfferShopObj).
    static engine::Prefab Slot();
    // "GroupOfferItemUI": the prize root, the price ("txtPrice"), the tick ("Tick", hidden); a tap
    // reaches Click_ShowPopUp.
    static engine::Prefab Item();
    // "PopUpConfirmingPurchase": the prize root, the price, the buy and close buttons.
    static engine::Prefab Popup();

    // Registers every screen above (an earlier one of the same name is replaced).
    static void Register();
};

}  // namespace game
