#include "shop/ShopCtrl.h"

#include <cstdlib>
#include <exception>

#include "backend/RemoteConfig.h"
#include "data/EnumInfo.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/DownBtns.h"
#include "shell/UiCtrl.h"
#include "shop/OfferDailyContentController.h"
#include "cards/DetailsCardCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

void ShopCtrl::ShowMSGNeedCard() {
    if (!MsgCTRL::ins) return;
    MsgCTRL::ins->Init("مقدار ناکافی", "msg_Description_NeedCard", MsgType::question, [](bool yes) {
        if (!yes || !UiCtrl::ins) return;
        if (UiCtrl::ins->detailsCardCtrl) UiCtrl::ins->detailsCardCtrl->Close();
        // Scrolling to the card offers ("Offer1") is the shop list's; until it is built the shop opens at the top.
        if (UiCtrl::ins->shopCtrl) UiCtrl::ins->shopCtrl->Init();
    });
}

void ShopCtrl::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (OfferDailyContentController) OfferDailyContentController->Init();
}

void ShopCtrl::RefreshOffer() {
    // The card-offer window comes with the shop's offer rows; the page has none to rebuild yet.
}

void ShopCtrl::Refresh() { RefreshOffer(); }

void ShopCtrl::SnapToItem(const std::string& item) {
    if (UiCtrl::ins && UiCtrl::ins->downBtns)
        UiCtrl::ins->downBtns->BtnClick(0, false);
    else
        Init();
    snappedItem = item;
}

ShopData ShopCtrl::GetShopData(ShopSKU sku) const {
    RemoteConfig* config = RemoteConfig::ins;
    return ShopData(config ? config->FindConfigJson(EnumText::Name(sku)) : JsonNode());
}

std::vector<ShopSKU> ShopCtrl::GetSkuOfferCollection() const {
    std::vector<ShopSKU> out;
    for (const EnumMember& m : EnumInfo<ShopSKU>::members) {
        const auto sku = static_cast<ShopSKU>(m.value);
        RemoteConfig* config = RemoteConfig::ins;
        JsonNode value = config ? config->FindConfigJson(m.name) : JsonNode();
        if (value.IsNull()) continue;  // most products are no remote value of their own
        try {
            if (ShopData(value).IsOffer) out.push_back(sku);
        } catch (const std::exception& e) {
            engine::Log::Warning("ShopCtrl: the shop entry " + std::string(m.name) + " is skipped: " + e.what());
        }
    }
    return out;
}

ShopData ShopCtrl::GetAroundSKUAsPrice(Currency currency, int32_t price) const {
    ShopData kept("None", 0, 0);
    auto distance = [price](int32_t p) { return std::llabs(static_cast<long long>(p) - price); };
    for (ShopSKU sku : GetSkuOfferCollection()) {
        ShopData entry;
        try {
            entry = GetShopData(sku);
        } catch (const std::exception&) {
            continue;  // reported by the scan
        }
        if (entry.currency == currency && distance(entry.Price) < distance(kept.Price)) kept = entry;
    }
    return kept;
}

}  // namespace game
