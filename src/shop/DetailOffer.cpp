#include "shop/DetailOffer.h"

#include "data/ExtensionMethodsText.h"
#include "engine/ui/Label.h"
#include "shell/Language.h"
#include "shell/OrvexMultiLanguage.h"

namespace game {

void DetailOffer::Init(const game::ShopItem& item) {
    Page::Init();
    shopItem.Init(item);
    const std::string key = "NamePack" + shopItem.myData.Sku;
    std::string title = key;
    if (OrvexMultiLanguage::INS && OrvexMultiLanguage::INS->LanguageCenter)
        title = OrvexMultiLanguage::INS->LanguageCenter->GetKey(key, "Not_Found_NameUnit");
    if (textTitle) textTitle->SetText(title);
    if (txtBuyButton)
        txtBuyButton->SetText(ExtensionMethods::ToCurrency(shopItem.myData.Price) + shopItem.GetSuffixCurrency());
}

}  // namespace game
