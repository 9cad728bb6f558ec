/*
 * Draws a shop tile in one of two modes, chosen by which Init is called. The product mode loads
 * the entry for sku and writes its amount, price and name; the offer mode keeps a shared OfferData
 * and writes its price, total and discount. That pointer is also the switch for ShowDetail: while
 * it is set, a touch opens the offer popup, otherwise the product detail.
 */
#include "shop/ItemShop.h"

#include "backend/ABTestHndlr.h"
#include "backend/initFlurry.h"
#include "battle/actors/AUDGanerate.h"
#include "data/EnumText.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Language.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/UiCtrl.h"
#include "shop/DetailOffer.h"
#include "shop/OfferData.h"
#include "shop/ShopCtrl.h"

namespace game {
namespace {

// Without a language centre the key itself is returned, so the label shows the key rather than
// staying blank.
std::string Text(std::string_view key, std::string_view second) {
    if (OrvexMultiLanguage::INS && OrvexMultiLanguage::INS->LanguageCenter)
        return OrvexMultiLanguage::INS->LanguageCenter->GetKey(key, second);
    return std::string(key);
}

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

bool IsLegendaryPack(ShopSKU sku) {
    return sku == ShopSKU::Legendary1 || sku == ShopSKU::Legendary2 || sku == ShopSKU::Legendary3;
}

}  // namespace

void ItemShop::Init(bool isActive) {
    // The SKU has to be set before ShopItem.Init, and the texts come after it because they read
    // the myData of the entry.
    ShopItem.SKU = sku;
    ShopItem.Init();
    SetText();
    SetTextPrice(ExtensionMethods::ToCurrency(ShopItem.myData.Price));
    const std::string name = EnumText::Name(sku);
    Write(namePack, Text("NamePack" + name, "Pack"));
    // rfind with position 0 tests only the start of the name, so this is a prefix check for
    // "Offer".
    if (isActive && name.rfind("Offer", 0) == 0) {
        if (ABTestHndlr::ins) ABTestHndlr::ins->SendAllTest_DesignEvent("ShopOffer:" + name + ":Show");
        if (initFlurry::Instance)
            initFlurry::Instance->SendLog(ShopCtrl::kEventShop,
                                          {{ShopCtrl::kItemName, "Offer"}, {ShopCtrl::kSku, name}, {ShopCtrl::kAction, "Show"}});
    }
    gameObject()->SetActive(true);
    // Clears the mode left by an earlier banner, so that ShowDetail opens the product again.
    OfferData.reset();
}

void ItemShop::Init(std::shared_ptr<game::OfferData> offer) {
    OfferData = std::move(offer);
    const game::OfferData* o = OfferData.get();
    // A null offer hides the tile too. The pointer is stored before this test because the offer
    // texts below read the member.
    if (!o || o->Buyed || o->IsEndTime() || !o->IsActive) return gameObject()->SetActive(false);
    SetText();
    SetTextOfferPrice();
    SetTextOfferTotalAmount();
    SetTextOfferDiscount();
    gameObject()->SetActive(true);
}

void ItemShop::SetBack(engine::SpritePtr sprite) {
    engine::ui::Image* image = back ? back.get() : gameObject()->GetComponent<engine::ui::Image>();
    if (image) image->SetSprite(std::move(sprite));
}

void ItemShop::ShowDetail() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    if (!UiCtrl::ins) return engine::Log::Error("ItemShop: no screen hub in the scene");
    if (OfferData) return UiCtrl::ins->ClickShowPopupOffer(OfferData);
    if (game::DetailOffer* detail = UiCtrl::ins->DetailOffer.get())
        detail->Init(ShopItem);
    else
        engine::Log::Error("ItemShop: no product detail popup in the scene");
}

void ItemShop::SetText() {
    engine::ui::Label* label = count.get();
    if (!label) return;
    const ShopData& data = ShopItem.myData;
    std::string text = std::to_string(data.Count);
    // A Count of 10 with a CountMax of 20 reads "10-20"; a CountMax of 0 means a single amount and
    // gives just "10".
    if (data.CountMax != 0) text += "-" + std::to_string(data.CountMax);
    label->SetText(text);
    // The legendary packs keep the colour the label already has.
    if (!IsLegendaryPack(sku)) label->SetColor(data.Color);
}

void ItemShop::SetTextPrice(const std::string& text) { Write(price, text + ShopItem.GetSuffixCurrency()); }

void ItemShop::SetTextOfferPrice() {
    if (OfferData) Write(offerPrice, ExtensionMethods::ToCurrency(OfferData->Price) + ShopItem.GetSuffixCurrency());
}

void ItemShop::SetTextOfferTotalAmount() {
    if (OfferData)
        Write(offerTotalAmount, ExtensionMethods::ToCurrency(OfferData->TotalAmount) + ShopItem.GetSuffixCurrency());
}

void ItemShop::SetTextOfferDiscount() {
    if (OfferData) Write(offerDiscount, OfferData->Discount().ToString() + "%");
}

}  // namespace game
