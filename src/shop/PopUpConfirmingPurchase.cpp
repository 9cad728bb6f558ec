/*
 * Asks the player to confirm buying one item of a group offer and carries the purchase out. Init
 * keeps a reference to the item's view in the shop, and the other steps read the item through it.
 * A tap on buy checks the wallet first and leads either to Buy or to a prompt for the lacking
 * currency. Buy sends the request, and only a 200 answer changes local state: the wallet, the
 * taken mark, the prize presentation and the shop page, in that order.
 */
#include "shop/PopUpConfirmingPurchase.h"

#include <memory>
#include <utility>
#include <vector>

#include "cards/StickerCardController.h"
#include "data/EnumText.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "backend/profile.h"
#include "progression/PrizeClaim.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/GroupOffer.h"
#include "shop/GroupOfferItem.h"
#include "shop/GroupOfferItemUI.h"
#include "shop/GroupOfferShopObj.h"
#include "shop/GroupOfferSystem.h"
#include "shop/ItemPrizeV2.h"
#include "shop/OfferController.h"
#include "shop/ShopCtrl.h"

namespace game {
namespace {

constexpr engine::Color kAffordable{1, 1, 1, 1};
constexpr engine::Color kShort{1, 0, 0, 1};

// Looked up at each use because the purchase answer arrives later, when the top bar found earlier
// may no longer exist.
TopMenu* Wallet() { return UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr; }

const GroupOfferItem* ItemOf(const GroupOfferItemUI* view) { return view ? view->item.get() : nullptr; }

// Coins and gems are checked against the wallet (the profile's amounts); any other currency
// counts as covered.
bool Covers(const GroupOfferItem& item) {
    // An exact match is enough: 500 coins cover a price of 500, 499 do not. Without a profile,
    // coin and gem items count as not covered.
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    switch (item.Currency) {
        case Currency::Coin: return user && user->coin >= item.Price;
        case Currency::Gem: return user && user->gem >= item.Price;
        default: return true;
    }
}

}  // namespace

void PopUpConfirmingPurchase::Init(int32_t _index, GroupOfferItemUI* view) {
    Page::Init();
    index = _index;
    // Must be set before the steps below, since each of them reads the item through itemView and
    // not through a parameter.
    itemView = view;
    const GroupOfferItem* item = ItemOf(view);
    if (!item) return engine::Log::Error("PopUpConfirmingPurchase: opened without an item");
    SetTextPrice(item->Price);
    SetButtonBuy();
    DrawPrize();
}

std::string PopUpConfirmingPurchase::GetSuffixCurrency() const {
    const GroupOfferItem* item = ItemOf(itemView.get());
    return ExtensionMethods::GetSuffixCurrency(item ? item->Currency : Currency::None);
}

// The currency text comes first, then a space and the number. The price is a parameter but the
// currency comes from itemView, so the two must belong to the same item.
void PopUpConfirmingPurchase::SetTextPrice(int32_t price) {
    if (txtPrice) txtPrice->SetText(GetSuffixCurrency() + " " + std::to_string(price));
}

// The colour is only a hint from the moment of opening. Click_BuyItem checks the wallet again,
// because the amounts may have changed since.
void PopUpConfirmingPurchase::SetButtonBuy() {
    const GroupOfferItem* item = ItemOf(itemView.get());
    engine::ui::Label* label = txtPrice.get();
    if (!item || !label) return;
    const engine::Color colour = Covers(*item) ? kAffordable : kShort;
    if (label->color() != colour) label->SetColor(colour);
}

// The page is reused for both kinds of prize, so the card of the other kind is put away before
// drawing; otherwise the last item's picture would remain beside the new one.
void PopUpConfirmingPurchase::DrawPrize() {
    GroupOfferItemUI* view = itemView.get();
    const GroupOfferItem* item = ItemOf(view);
    if (!item) return;
    if (item->IsPrize(PrizeType::Sticker)) {
        if (ItemPrizeV2* card = itemPrize.get()) card->gameObject()->SetActive(false);
        GroupOfferItemUI::DrawSticker(stickerCard, view->pref_StickerCardController, PrizeRoot.get(), *item);
    } else if (item->IsPrize(PrizeType::card)) {
        if (StickerCardController* card = stickerCard.get()) card->DeActive();
        GroupOfferItemUI::DrawUnit(itemPrize, view->pref_ItemPrize, PrizeRoot.get(), *item);
    }
}

void PopUpConfirmingPurchase::Click_BuyItem() {
    const GroupOfferItem* item = ItemOf(itemView.get());
    if (!item) return;
    if (Covers(*item)) return Buy();
    TopMenu* wallet = Wallet();
    if (!wallet) return engine::Log::Error("PopUpConfirmingPurchase: no top bar for the not-enough prompt");
    // Covers refuses only coin and gem items, so the else branch is reached for gems alone.
    if (item->Currency == Currency::Coin) wallet->ShowCoinInShop(true);
    else wallet->ShowMsgNotGem();
}

void PopUpConfirmingPurchase::Buy() {
    GroupOfferItemUI* view = itemView.get();
    const GroupOfferShopObj* slot = view ? view->parent.get() : nullptr;
    // The answer may come after the shop redrew its slots: it keeps the offer and the item.
    std::shared_ptr<GroupOffer> offer = slot ? slot->offer : nullptr;
    std::shared_ptr<GroupOfferItem> item = view ? view->item : nullptr;
    if (!offer || !item) return engine::Log::Error("PopUpConfirmingPurchase: no offer item to buy");

    engine::Json body = engine::Json::MakeObject();
    body.Set("prizes", engine::Json::MakeArray({item->Prize.ToJson()}));
    body.Set("index", item->Prize.Index());
    body.Set("price", item->Price);
    body.Set("currency", EnumText::Name(item->Currency));
    // The loading screen goes up before sending, and the callback takes it down as its first step,
    // so success and failure both release it.
    PrizeClaim::Loading(true);
    engine::Ref<PopUpConfirmingPurchase> self(this);
    // The page is held by a Ref because it may be gone when the answer comes. The offer and the
    // item are shared pointers, which keeps them alive until the callback has finished.
    PrizeClaim::Send(kFunction, std::move(body), [self, offer, item](const engine::HttpResponse& response) {
        PrizeClaim::Loading(false);
        // On failure nothing is deducted or marked and the page stays open, so the player can try
        // again.
        if (response.status != 200) {
            if (!MsgCTRL::ins) return engine::Log::Error("PopUpConfirmingPurchase: no message box for the network problem");
            MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info, nullptr, true,
                               std::string("تایید"), std::nullopt, std::nullopt);
            return;
        }
        engine::Log::Debug("buyOfferDaily: " + response.body);
        if (PopUpConfirmingPurchase* page = self.get()) page->Close();
        if (TopMenu* wallet = Wallet()) {
            // The price is added as a negative amount: an item for 50 gems calls AddGem(-50). This
            // runs even if the page has been closed, because the purchase has gone through by
            // then.
            if (item->Currency == Currency::Coin) wallet->AddCoin(-item->Price);
            else if (item->Currency == Currency::Gem) wallet->AddGem(-item->Price);
            // The server took the crystals too; the wallet follows, as for the shop's offers.
            else if (item->Currency == Currency::Crystal) wallet->AddCrystal(-item->Price);
        }
        // The prize's own index marks what was taken, the same number that was sent as index in
        // the request.
        if (OfferController* offers = OfferController::instance; offers && offers->groupOfferSystem)
            offers->groupOfferSystem->AddToTaked(*offer, item->Prize.Index());
        else
            offer->AddToTaked(item->Prize.Index());
        UiCtrl* hub = UiCtrl::ins;
        if (AnimOpenChestController* presentation = hub ? hub->AnimOpenChestController.get() : nullptr)
            presentation->Init(ChestType::None, std::vector<Prize>{item->Prize});
        else
            engine::Log::Error("PopUpConfirmingPurchase: no prize presentation in the scene; the prize is not shown");
        // Comes last so that the redraw starts from the reduced wallet and the taken mark.
        if (ShopCtrl* shop = hub ? hub->shopCtrl.get() : nullptr) shop->Refresh();
    });
}

}  // namespace game
