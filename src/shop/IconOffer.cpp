/*
 * Keeps a menu icon in step with a shared OfferData. Each Init decides again whether the icon is
 * visible and rewrites the discount, while the countdown starts only on the change from hidden to
 * shown, so Init can be repeated as a refresh. Click passes the kept offer to the screen hub,
 * except on the starter icon, which fills ShopItem from the remote config and passes only the
 * product.
 */
#include "shop/IconOffer.h"

#include <string>

#include "data/DecimalOverflow.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ClockController.h"
#include "backend/RemoteConfig.h"
#include "battle/actors/AUDGanerate.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"
#include "shell/UiCtrl.h"
#include "shop/OfferData.h"

namespace game {

void IconOffer::Init(std::shared_ptr<game::OfferData> offer) {
    OfferData = std::move(offer);
    Init();
}

void IconOffer::Init() {
    const game::OfferData* offer = OfferData.get();
    const bool show = offer && !offer->Buyed && !offer->IsEndTime() && offer->IsActive;
    if (!show) {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    SetOff();
    // An icon already on screen gets just the new discount text; restarting is skipped, so its
    // countdown runs on undisturbed.
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    if (ClockController) ClockController->SetTime(offer->EndUnix, false);
}

void IconOffer::SetOff() {
    if (OfferData) SetTextOff(OfferData->Discount());
}

void IconOffer::SetTextOff(const Decimal& value) {
    if (!txtOff) return;
    int32_t whole = 0;
    try {
        // A discount that does not fit an int32 is shown as "0%", so the exception never reaches
        // Init.
        whole = value.RoundToInt32();
    } catch (const DecimalOverflow&) {
        whole = 0;
    }
    txtOff->SetText(std::to_string(whole) + "%");
}

Decimal IconOffer::CulcDiscountFromPrice(int32_t total, int32_t price) {
    // Also keeps the division below from dividing by zero.
    if (total <= 0) return Decimal(0);
    // For total 300 and price 200 the share is 0.333..., which becomes 33. A price above the total
    // gives a negative result.
    const Decimal share = (Decimal(total) - Decimal(price)) / Decimal(total);
    return Decimal((share * Decimal(100)).RoundToInt32());
}

void IconOffer::SetBack(engine::SpritePtr picture) {
    if (back) back->SetSprite(std::move(picture));
}

void IconOffer::Click() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    if (!UiCtrl::ins) return engine::Log::Error("IconOffer: no screen hub in the scene");
    if (sku != ShopSKU::Starter) return UiCtrl::ins->ClickShowPopupOffer(OfferData);
    const RemoteConfig* remote = RemoteConfig::ins;
    const JsonNode list = remote ? remote->FindConfigJson("RemoteOffer") : JsonNode();
    // Without a config, or when the value is no array, the loop does not run and the popup still
    // opens.
    for (size_t i = 0; list.IsArray() && i < list.Count(); ++i) {
        if (ExtensionMethods::GetJsonValue(list[i]["sku"], std::string()) != "Starter") continue;
        try {
            ShopItem.InitWithJson(list[i]);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("IconOffer: the starter entry is unreadable: ") + e.what());
        }
        // Only the first "Starter" element is tried, even when reading it threw.
        break;
    }
    UiCtrl::ins->ClickShowPopupOffer(ShopSKU::Starter);
}

void IconOffer::DeActive() {
    if (ClockController) ClockController->KillCoroutine();
    gameObject()->SetActive(false);
    if (pageOffer && pageOffer->activeSelf()) pageOffer->SetActive(false);
}

void IconOffer::OffOffer() {
    if (UiCtrl::ins) UiCtrl::ins->EndTimeOffer();
}

}  // namespace game
