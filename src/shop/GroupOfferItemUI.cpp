/*
 * Draws one offer item and passes a tap on to the purchase confirmation. init stores the item and
 * its slot, then draws the price, prize and tick from those two fields. The two static draw
 * functions create a card once and refill it on later calls; they take their target as arguments,
 * so another view can use them with its own card and root. The bought state comes from the item's
 * flag first and from the slot's offer second.
 */
#include "shop/GroupOfferItemUI.h"

#include "battle/actors/AUDGanerate.h"
#include "cards/StickerCardController.h"
#include "cards/StickerController.h"
#include "cards/StickerName.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "data/UnitName.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"
#include "shop/GroupOffer.h"
#include "shop/GroupOfferItem.h"
#include "shop/GroupOfferShopObj.h"
#include "shop/ItemPrizeV2.h"
#include "shop/PopUpConfirmingPurchase.h"

namespace game {

void GroupOfferItemUI::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
        // The listener holds a Ref instead of a bare this and tests it on each click before
        // calling into the view.
        engine::Ref<GroupOfferItemUI> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Click_ShowPopUp();
        });
    }
}

void GroupOfferItemUI::init(GroupOfferShopObj* _parent, std::shared_ptr<GroupOfferItem> _item) {
    // This check runs before anything is stored or drawn, so a sticker name that does not parse
    // never reaches the sticker card.
    if (!_item || (_item->IsPrize(PrizeType::Sticker) &&
                   ExtensionMethods::ToEnum(_item->Prize.Data(), StickerName::None, false) == StickerName::None)) {
        DeActive();
        return;
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Both fields must be set before the calls below: the price text takes its currency suffix
    // from item, and CheckTick looks up the offer through parent.
    item = std::move(_item);
    parent = _parent;
    SetTextPrice(item->Price);
    DrawPrize();
    CheckTick();
}

std::string GroupOfferItemUI::GetSuffixCurrency() const {
    return ExtensionMethods::GetSuffixCurrency(item ? item->Currency : Currency::None);
}

void GroupOfferItemUI::SetTextPrice(int32_t price) {
    if (txtPrice) txtPrice->SetText(GetSuffixCurrency() + " " + std::to_string(price));
}

ItemPrizeV2* GroupOfferItemUI::DrawUnit(engine::Ref<ItemPrizeV2>& made, const engine::Prefab& prefab,
                                       engine::GameObject* root, const GroupOfferItem& item) {
    // A card is instantiated only while made is empty. Later calls skip this and only refill the
    // card, so redrawing does not pile up copies under the root.
    if (!made && prefab.valid() && root)
        if (engine::GameObject* view = prefab.Instantiate(&root->transform())) made = view->GetComponent<ItemPrizeV2>();
    ItemPrizeV2* card = made.get();
    if (!card) {
        engine::Log::Error("GroupOfferItemUI: no unit card template to draw " + item.Prize.Data());
        return nullptr;
    }
    // A name that matches no unit becomes UnitName::None and is still passed to Init; this
    // function does not hide the card for it.
    card->Init(ExtensionMethods::ToEnum(item.Prize.Data(), UnitName::None, false), item.Prize.Count());
    return card;
}

StickerCardController* GroupOfferItemUI::DrawSticker(engine::Ref<StickerCardController>& made,
                                                     const engine::Prefab& prefab, engine::GameObject* root,
                                                     const GroupOfferItem& item) {
    if (!made && prefab.valid() && root)
        if (engine::GameObject* view = prefab.Instantiate(&root->transform())) {
            made = view->GetComponent<StickerCardController>();
            // The card is a picture here: touching it opens nothing.
            if (auto* button = view->GetComponent<engine::ui::Button>()) view->scene()->Destroy(button);
        }
    StickerCardController* card = made.get();
    // The card is missing when the template or root is absent, or when the instantiated view has
    // no StickerCardController.
    if (!card) {
        engine::Log::Error("GroupOfferItemUI: no sticker card template to draw " + item.Prize.Data());
        return nullptr;
    }
    card->Init(true, ExtensionMethods::ToEnum(item.Prize.Data(), StickerName::None, false));
    // These settings are applied on every draw, not just on creation, so a reused card gets them
    // again after Init.
    if (StickerController* view = card->stickerController.get()) view->CantDeActive = true;
    card->CanClick = false;
    card->Run(true);
    card->SetCanSelect(false);
    return card;
}

void GroupOfferItemUI::DrawPrize() {
    if (!item) return;
    if (item->IsPrize(PrizeType::Sticker)) DrawSticker(stickerCard, pref_StickerCardController, PrizeRoot.get(), *item);
    else if (item->IsPrize(PrizeType::card)) DrawUnit(itemPrize, pref_ItemPrize, PrizeRoot.get(), *item);
}

void GroupOfferItemUI::CheckTick() {
    if (!item) return;
    // SetActive is called only when the tick's state differs from the flag, so repeated checks do
    // not toggle the object.
    if (engine::GameObject* tick = Tick.get(); tick && tick->activeSelf() != item->IsBuy) tick->SetActive(item->IsBuy);
    if (item->IsBuy) return;
    const GroupOfferShopObj* slot = parent.get();
    if (slot && slot->offer && slot->offer->IsTaked(item->Prize.Index())) {
        // The offer's list says bought while the item does not, so the flag is brought in line.
        // The second call then shows the tick and returns at the IsBuy test, which ends the
        // recursion after one step.
        item->IsBuy = true;
        CheckTick();
    }
}

void GroupOfferItemUI::DeActive() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void GroupOfferItemUI::Click_ShowPopUp() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    // The sound above plays for every tap, but a bought item stops here and cannot open the
    // confirmation again.
    if (!item || item->IsBuy) return;
    PopUpConfirmingPurchase* popup = UiCtrl::ins ? UiCtrl::ins->PopUpConfirmingPurchase.get() : nullptr;
    if (!popup) return engine::Log::Error("GroupOfferItemUI: no purchase confirmation in the scene");
    // The popup gets the prize index, which is what the offer's taked list stores, and not the
    // position of this view.
    popup->Init(item->Prize.Index(), this);
}

}  // namespace game
