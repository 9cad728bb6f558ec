/*
 * Draws one daily offer tile from its own copy of the offer. Init stores the position and the copy
 * first, because the price text reads the currency from the copy and the tick check needs both.
 */
#include "shop/OfferDailyContent.h"

#include <string>

#include "data/DataController.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeV2.h"
#include "shop/OfferDailyController.h"

namespace game {

void OfferDailyContent::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
        engine::Ref<OfferDailyContent> self(this);
        // The listener keeps a Ref and tests it, so a click that comes after the tile is gone does
        // nothing.
        button->onClick.AddListener([self] {
            if (self) self->Click_ShowPopUp();
        });
    }
}

void OfferDailyContent::Init(int32_t _index, const BaseOfferDailyContent& offer) {
    index = _index;
    data = offer;
    SetTextPrice(offer.Price);
    if (itemPrize) itemPrize->Init(offer.Unit, offer.Count);
    CheckTick();
}

void OfferDailyContent::SetTextPrice(int32_t price) {
    if (txtPrice) txtPrice->SetText(ExtensionMethods::GetSuffixCurrency(data.Currency) + " " + std::to_string(price));
}

void OfferDailyContent::CheckTick() {
    // Touches the tick object only when its state differs from the bought flag.
    if (Tick && Tick->activeSelf() != data.IsBuy) Tick->SetActive(data.IsBuy);
    if (data.IsBuy) return;
    const DataController* hub = DataController::instance;
    // The ledger is asked by position in the row, not by unit. A hit sets the flag in this tile's
    // copy and calls CheckTick again to show the tick; that second call returns at the bought
    // test, so it goes one level deep at most.
    if (hub && hub->OfferDailyController && hub->OfferDailyController->IsTaked(index)) {
        data.IsBuy = true;
        CheckTick();
    }
}

void OfferDailyContent::Click_ShowPopUp() {
    if (!data.IsBuy && !uiCtrl_) uiCtrl_ = UiCtrl::ins;
}

}  // namespace game
