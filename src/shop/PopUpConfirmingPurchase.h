#pragma once
// The purchase confirmation of a group-offer item: the prize, the price in white when the wallet
// covers it and in red when not, and the buy button, which checks the wallet and sends
// "buyOfferDaily". A bought item is marked in its offer, granted through the prize summary and
// the shop is redrawn; a failed purchase changes nothing.
#include <cstdint>
#include <string>

#include "engine/Http.h"
#include "engine/Object.h"
#include "shell/Page.h"

namespace engine::ui {
class Label;
}

namespace game {

class GroupOfferItemUI;
class ItemPrizeV2;
class StickerCardController;

class PopUpConfirmingPurchase : public Page {
public:
    // Opens the page for the item view's item with that prize index: price, its colour, prize.
    void Init(int32_t index, GroupOfferItemUI* itemView);
    void SetTextPrice(int32_t price);
    // Colours the price: white when the wallet covers it (any currency but coins and gems counts
    // as covered), red otherwise; written only when it changes.
    void SetButtonBuy();
    // The prize under PrizeRoot from the item view's templates; a sticker hides the unit card and
    // a unit card hides the sticker.
    void DrawPrize();
    std::string GetSuffixCurrency() const;
    // Too few coins or gems opens the top bar's prompt of that currency; otherwise Buy.
    void Click_BuyItem();
    // The loading overlay and "buyOfferDaily" {"prizes":[prize], "index", "price", "currency"}.
    void Buy();

    static constexpr const char* kFunction = "buyOfferDaily";

    engine::Ref<engine::ui::Label> txtPrice;
    engine::Ref<engine::GameObject> PrizeRoot;
    int32_t index = 0;
    engine::Ref<game::GroupOfferItemUI> itemView;
    engine::Ref<game::ItemPrizeV2> itemPrize;
    engine::Ref<game::StickerCardController> stickerCard;
};

}  // namespace game
