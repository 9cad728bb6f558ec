/*
 * Loads one shop product from the remote configuration and routes a buy click to the matching
 * purchase in the shop. Init turns the SKU into its name, picks the remote entry by that name and
 * fills myData; Click then compares myData.Price with the player's balance and hands the entry to
 * ShopCtrl. Init therefore has to run before Click. Both work through shared singletons, and when
 * a required one is absent they log an error and stop.
 */
#include "shop/ShopItem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "backend/RemoteConfig.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "data/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "backend/ABTestHndlr.h"
#include "backend/initFlurry.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/ShopCtrl.h"

namespace game {

namespace {

// Reads one entry into `data`; a broken one leaves a fresh empty entry.
bool ReadEntry(ShopData& data, const JsonNode& node, const std::string& what) {
    try {
        data.InitWithJson(node);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("ShopItem: " + what + " is unreadable: " + e.what());
        // InitWithJson may have filled some fields before it threw, so the whole entry is replaced
        // rather than left half read.
        data = ShopData();
        return false;
    }
}

}  // namespace

void ShopItem::Init() {
    // Cleared first, so each early return below leaves an empty entry and not the previous
    // product's.
    myData = ShopData();
    const RemoteConfig* remote = RemoteConfig::ins;
    const std::string name = EnumText::Name(SKU);
    if (!remote) {
        engine::Log::Error("ShopItem: no remote configuration to read " + name);
        return;
    }
    if (name.rfind("Offer", 0) == 0) {
        const JsonNode list = remote->FindConfigJson("RemoteOffer");
        if (!list.IsArray() || list.Count() == 0) {
            engine::Log::Error("ShopItem: no \"RemoteOffer\" list for " + name);
            return;
        }
        const int number = std::atoi(name.c_str() + 5) - 1;
        // Offer1 gives 0 and Offer5 gives 4; with three elements in the list, 4 is clamped to 2,
        // so Offer5 takes the last one. The empty list was turned away above, which keeps the
        // upper bound at 0 or more, as std::clamp requires.
        const size_t element = static_cast<size_t>(std::clamp(number, 0, static_cast<int>(list.Count()) - 1));
        if (ReadEntry(myData, list[element], name)) myData.Sku = name;
        return;
    }
    if (SKU == ShopSKU::Starter) {
        const JsonNode list = remote->FindConfigJson("RemoteOffer");
        bool found = false;
        for (size_t i = 0; list.IsArray() && i < list.Count(); ++i) {
            const JsonNode element = list[i];
            if (ExtensionMethods::GetJsonValue(element["sku"], "") != "Starter") continue;
            // ReadEntry stands before the || so that it runs for each match; the other way round,
            // the first success would skip the later entries.
            found = ReadEntry(myData, element, name) || found;
        }
        if (!found) engine::Log::Warning("ShopItem: \"RemoteOffer\" has no \"Starter\" entry");
        return;
    }
    const JsonNode entry = remote->FindConfigJson(name);
    if (!entry.Exists()) {
        engine::Log::Warning("ShopItem: no remote entry " + name);
        return;
    }
    ReadEntry(myData, entry, name);
}

void ShopItem::Init(const ShopItem& other) {
    myData.Clone(other.myData);
    SKU = other.SKU;
}

void ShopItem::Click() { Click(SKU); }

std::string ShopItem::GetSuffixCurrency() const { return ExtensionMethods::GetSuffixCurrency(myData.currency); }

void ShopItem::Click(ShopSKU sku) {
    const std::string name = EnumText::Name(sku);
    UiCtrl* hub = UiCtrl::ins;
    ShopCtrl* shop = hub ? hub->shopCtrl.get() : nullptr;
    const TopMenu* wallet = hub ? hub->topMenu.get() : nullptr;
    if (!shop || !wallet) return engine::Log::Error("ShopItem: no shop page or wallet in the scene to buy " + name);
    // Inclusive at both ends and by enum number: coin1 to coin5 are 7 to 11, so a new SKU placed
    // between them would be sold as a coin pack.
    auto between = [sku](ShopSKU first, ShopSKU last) {
        return static_cast<int>(sku) >= static_cast<int>(first) && static_cast<int>(sku) <= static_cast<int>(last);
    };
    auto notEnough = [](const char* text) {
        if (MsgCTRL::ins) MsgCTRL::ins->Init("msg_Title_NotBuy", text);
    };
    auto logClick = [&name] {
        if (initFlurry::Instance)
            initFlurry::Instance->SendLog(ShopCtrl::kEventShop, {{ShopCtrl::kSku, name}, {ShopCtrl::kAction, "BuyClick"}});
    };
    if (between(ShopSKU::coin1, ShopSKU::coin5)) {
        if (wallet->Gem() < myData.Price) return notEnough("msg_Description_NotHavingJam");
        return shop->ApplyBuyCoin(myData);
    }
    if (between(ShopSKU::Crystal1, ShopSKU::Crystal3)) {
        if (ABTestHndlr::ins) ABTestHndlr::ins->SendAllTest_DesignEvent("ShopOffer:" + name + ":BuyClick");
        if (wallet->Gem() < myData.Price) return notEnough("msg_Description_NotHavingJam");
        return shop->ApplyBuyCrystal(myData);
    }
    if (between(ShopSKU::Offer1, ShopSKU::Offer5)) {
        logClick();
        if (wallet->Gem() < myData.Price) return notEnough("msg_Description_NotHavingJam");
        return shop->ApplyBuyOfferV2(myData);
    }
    if (between(ShopSKU::Legendary1, ShopSKU::Legendary3)) {
        logClick();
        if (wallet->Crystal() < myData.Price) return notEnough("msg_NotValue_Crystal");
        return shop->ApplyBuyLegendary(myData);
    }
    // Store products (gem packs, the starter pack) and the rest have no purchase in the shop.
}

}  // namespace game
