#pragma once
// One item of a group-offer slot: the unit card with its amount or the playing sticker, the price
// and the bought tick. A tap on an item not bought opens the purchase confirmation.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shop/Currency.h"

namespace engine::ui {
class Label;
}

namespace game {

class GroupOfferItem;
class GroupOfferShopObj;
class ItemPrizeV2;
class StickerCardController;

class GroupOfferItemUI : public engine::Behaviour {
public:
    // Wires a button on the view to Click_ShowPopUp.
    void Awake() override;

    // Shows the item of the slot: its price, its prize and its tick. No item, or a sticker item
    // naming no sticker, hides the view.
    void init(GroupOfferShopObj* parent, std::shared_ptr<GroupOfferItem> item);
    // "{0} {1}": the currency suffix and the price, when the view has a price label.
    void SetTextPrice(int32_t price);
    // A sticker: the sticker card made once under PrizeRoot, shown owned, kept on screen, without
    // its button, playing and not selectable. Cards: the unit card made once, with the amount.
    void DrawPrize();
    // The tick shows while the item is bought; an item the offer lists as bought becomes bought.
    void CheckTick();
    // Hides the view.
    void DeActive();
    std::string GetSuffixCurrency() const;
    // The click sound; for an item not bought, the confirmation popup with this view.
    void Click_ShowPopUp();

    // Makes or reuses the view of that template under `root`; shared with the confirmation popup.
    static ItemPrizeV2* DrawUnit(engine::Ref<ItemPrizeV2>& made, const engine::Prefab& prefab, engine::GameObject* root,
                                 const GroupOfferItem& item);
    static StickerCardController* DrawSticker(engine::Ref<StickerCardController>& made, const engine::Prefab& prefab,
                                              engine::GameObject* root, const GroupOfferItem& item);

    engine::Ref<engine::ui::Label> txtPrice;
    engine::Ref<engine::GameObject> Tick;
    engine::Ref<engine::GameObject> PrizeRoot;
    engine::Prefab pref_ItemPrize;
    engine::Prefab pref_StickerCardController;
    engine::Ref<game::ItemPrizeV2> itemPrize;
    engine::Ref<game::StickerCardController> stickerCard;
    std::shared_ptr<GroupOfferItem> item;
    engine::Ref<GroupOfferShopObj> parent;
};

}  // namespace game
