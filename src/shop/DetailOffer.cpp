/*
 * Fills the offer popup from one shop item and fits its height to what is shown. Init runs the
 * steps in a fixed order, and they pass results on through the widgets' active flags: early steps
 * show or hide rows, card slots and the chest, and later ones read those flags to switch the
 * backgrounds and add up the height. BuyClick hands the purchase to the same shop item and closes
 * the popup.
 */
#include "shop/DetailOffer.h"

#include <algorithm>

#include "backend/profile.h"
#include "data/EnumText.h"
#include "data/ExtensionMethodsText.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shell/OrvexMultiLanguage.h"
#include "shop/ItemCard.h"
#include "shop/ItemDetailChest.h"
#include "shop/OfferDataCTRL.h"

namespace game {
namespace {

bool IsLegendaryPack(ShopSKU sku) {
    return sku == ShopSKU::Legendary1 || sku == ShopSKU::Legendary2 || sku == ShopSKU::Legendary3;
}

// Both ends are included. The test compares enum values, so the SKUs of one family must stay next
// to each other in the enum.
bool Between(ShopSKU sku, ShopSKU first, ShopSKU last) {
    return static_cast<int>(sku) >= static_cast<int>(first) && static_cast<int>(sku) <= static_cast<int>(last);
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// Tesla, Kurd and Pyrotechnic count for no new Legendary card.
bool Counted(UnitName unit) { return unit != UnitName::Tesla && unit != UnitName::Kurd && unit != UnitName::Pyrotechnic; }

}  // namespace

void DetailOffer::Init(const game::ShopItem& item) {
    Page::Init();
    // Must come before the steps below, which all read the product data and SKU from shopItem.
    shopItem.Init(item);
    const std::string key = "NamePack" + shopItem.myData.Sku;
    // The key itself is the title when no language data is loaded.
    std::string title = key;
    if (OrvexMultiLanguage::INS && OrvexMultiLanguage::INS->LanguageCenter)
        title = OrvexMultiLanguage::INS->LanguageCenter->GetKey(key, "Not_Found_NameUnit");
    if (textTitle) textTitle->SetText(title);
    if (txtBuyButton)
        txtBuyButton->SetText(ExtensionMethods::ToCurrency(shopItem.myData.Price) + shopItem.GetSuffixCurrency());
    offerDataCTRL = OfferDataCTRL::Instance;
    // ItemDetail hides the rows it doesn't fill, so it has to run before CheckShowChest, which may
    // show the first row again for a currency pack.
    ItemDetail();
    InitItemCard();
    CheckShowChest();
    const bool chance = IsLegendaryPack(shopItem.SKU);
    if (txtChanceNewCardLeegendary) {
        txtChanceNewCardLeegendary->gameObject()->SetActive(chance);
        if (chance) {
            ChanceNewCard = CalcChanceNewCard();
            txtChanceNewCardLeegendary->SetText(std::string(KEY_PREFIX_NEWCARD) + " " + std::to_string(ChanceNewCard) + "%");
        }
    }
    // The title's height depends on the chest's active flag, so it is set after CheckShowChest.
    if (textTitle)
        if (auto* rect = textTitle->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->SetSizeDelta({rect->sizeDelta().x, Shown(chest) ? SizeTextTitleWithChest : defultSizeTextTitle});
    CheckItemDetail();
    CheckItemCard();
    // Comes last because the height is summed from the flags and the chance label set above.
    FixedSize();
}

void DetailOffer::BuyClick() {
    shopItem.Click();
    gameObject()->SetActive(false);
}

void DetailOffer::ItemDetail() {
    // A product without extra data is read as an empty bundle, which fills no row.
    static const Exterdata kEmpty;
    const Exterdata& bundle = shopItem.myData.Extradata ? *shopItem.myData.Extradata : kEmpty;
    size_t used = 0;
    // Fills the next free row from one amount list. The list is first wrapped in a Prize to get
    // its total, and a total of -1 means no row. The row then receives a Prize with that plain
    // amount. Rows are used without gaps: a bundle with gems and crystals but no coins puts gems
    // in the first row.
    auto row = [&](const std::vector<int32_t>& list, PrizeType type) {
        if (list.empty()) return;
        const Prize prize(0, type, list);
        if (prize.Count() == -1 || used >= itemDetail.size()) return;
        if (ItemDetailChest* line = itemDetail[used].get()) {
            line->gameObject()->SetActive(true);
            line->init(Prize(0, type, prize.Count()));
        }
        // The position moves on even when its widget is missing, so the prize meant for it is not
        // shown.
        ++used;
    };
    row(bundle.CoinCollection, PrizeType::coin);
    row(bundle.GemCollection, PrizeType::gem);
    row(bundle.CrystalCollection, PrizeType::Crystal);
    for (size_t i = used; i < itemDetail.size(); ++i)
        if (ItemDetailChest* line = itemDetail[i].get()) line->gameObject()->SetActive(false);
}

void DetailOffer::InitItemCard() {
    // All slots are cleared first because SetHeroPack finds its place by looking for an inactive
    // one.
    for (const auto& slot : itemCard)
        if (slot) slot->gameObject()->SetActive(false);
    const ShopData& data = shopItem.myData;
    // Legendary packs take their single card entry from the product's own count; other packs list
    // the cards of their bundle, one slot each, until cards or slots run out.
    if (data.Sku.rfind("Legendary", 0) == 0) {
        ItemCard* first = itemCard.empty() ? nullptr : itemCard[0].get();
        if (first) {
            first->gameObject()->SetActive(true);
            first->init(Prize(1, PrizeType::card, data.Count, "Legendary"));
        }
        SetHeroPack(data.Sku);
        // Follows init so that the upper count is added to a slot that already shows its prize.
        if (first && data.CountMax != 0) first->AddMaxCoun(data.CountMax);
        return;
    }
    const auto& cards = data.Extradata->CardCollection;
    for (size_t i = 0; i < cards.size() && i < itemCard.size(); ++i) {
        ItemCard* slot = itemCard[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        slot->init(Prize(static_cast<int32_t>(i) + 1, PrizeType::card, cards[i].Count(), cards[i].data));
    }
    // After the cards, so the hero entry lands in the first slot they left free.
    SetHeroPack(data.Sku);
}

int32_t DetailOffer::HeroCount(const std::string& sku) {
    if (sku == "Offer3" || sku == "Legendary1") return 1;
    if (sku == "Legendary2") return 2;
    if (sku == "Legendary3") return 4;
    return 0;
}

// A SKU without heroes changes nothing, and neither does a popup with no free slot. "Legendary2",
// for example, shows a hero entry with a count of 2 behind its card entry.
void DetailOffer::SetHeroPack(const std::string& sku) {
    const int32_t heroes = HeroCount(sku);
    if (heroes == 0) return;
    ItemCard* slot = GetEmptyItemCard();
    if (!slot) return;
    slot->gameObject()->SetActive(true);
    slot->init(Prize(7, PrizeType::Hero, heroes));
}

ItemCard* DetailOffer::GetEmptyItemCard() const {
    // The slot's own flag: the popup itself shows at the end of the frame it is opened in.
    for (const auto& slot : itemCard)
        if (slot && !slot->gameObject()->activeSelf()) return slot.get();
    return nullptr;
}

// Sorts the SKU into one of two groups. Currency packs show their amount in a row and hide the
// chest; offers and Legendary packs show the chest. Any other SKU leaves the chest's state as it
// was.
void DetailOffer::CheckShowChest() {
    const ShopSKU sku = shopItem.SKU;
    PrizeType amount = PrizeType::None;
    if (Between(sku, ShopSKU::gem1, ShopSKU::gem6)) amount = PrizeType::gem;
    else if (Between(sku, ShopSKU::coin1, ShopSKU::coin5)) amount = PrizeType::coin;
    else if (Between(sku, ShopSKU::Crystal1, ShopSKU::Crystal3)) amount = PrizeType::Crystal;
    if (amount != PrizeType::None) {
        // A currency pack: its amount in the first row.
        if (ItemDetailChest* line = itemDetail.empty() ? nullptr : itemDetail[0].get()) {
            line->gameObject()->SetActive(true);
            line->init(Prize(0, amount, shopItem.myData.Count));
        }
        if (chest) chest->SetActive(false);
        return;
    }
    if (Between(sku, ShopSKU::Offer1, ShopSKU::Offer5) || IsLegendaryPack(sku)) {
        if (chest) chest->SetActive(true);
        // A SKU without an entry keeps the picture the image already has.
        auto it = chestCollection.find(sku);
        if (imgChest && it != chestCollection.end()) imgChest->SetSprite(it->second);
    }
}

void DetailOffer::CheckItemDetail() {
    bool any = false;
    for (const auto& line : itemDetail) any = any || (line && line->gameObject()->activeSelf());
    if (backItemDetail) backItemDetail->SetActive(any);
}

void DetailOffer::CheckItemCard() {
    bool any = false;
    for (const auto& slot : itemCard) any = any || (slot && slot->gameObject()->activeSelf());
    if (backItemCard) backItemCard->SetActive(any);
}

// Gives the percentage in this order: 100 when the player owns no Legendary card, 0 when the owned
// count equals the table's, 0 for a SKU name ending in 1 or 2, else 50. A player with some but not
// all cards thus reads 0 for Legendary1 and 50 for Legendary3.
int32_t DetailOffer::CalcChanceNewCard() const {
    std::vector<UnitName> table;
    if (UnitDataCTRL::ins)
        for (const auto& record : UnitDataCTRL::ins->GetRarityCollection(Rarity::Legendary))
            if (record && Counted(record->_unit)) table.push_back(record->_unit);
    std::vector<myUnit> ownedAll;
    if (Authorization::Instance) ownedAll = Authorization::Instance->user.SelectUnitWithType(Rarity::Legendary);
    // Tested before the uncounted units are filtered out, so owning just Tesla already rules out
    // the 100.
    if (ownedAll.empty()) return 100;
    const size_t owned = static_cast<size_t>(
        std::count_if(ownedAll.begin(), ownedAll.end(), [](const myUnit& u) { return Counted(u._unit); }));
    if (owned == table.size()) return 0;
    const std::string name = EnumText::Name(shopItem.SKU);
    if (!name.empty() && (name.back() == '1' || name.back() == '2')) return 0;
    return 50;
}

// Cards sit two to a row of 130, and k is the index of the first free slot: with 3 cards k is 3,
// (3 + 1) / 2 gives 2 rows and 260. With no card the integer division gives 0.
float DetailOffer::AdditionSize() const {
    size_t k = itemCard.size();
    for (size_t i = 0; i < itemCard.size(); ++i)
        if (!itemCard[i] || !itemCard[i]->gameObject()->activeSelf()) {
            k = i;
            break;
        }
    if (k == itemCard.size()) return 260;
    return static_cast<float>((k + 1) / 2) * 130;
}

// Adds the height up from the visible parts: with currency rows, card background, 3 cards and no
// chance label it is 370 + 80 + 260 = 710. A visible chance label adds its own height plus 20 and
// moves the content from 130 to 190.
float DetailOffer::FixedSize() {
    float size = Shown(backItemDetail) ? 370 : 250;
    if (Shown(backItemCard)) size += 80;
    size += AdditionSize();
    const bool chance = txtChanceNewCardLeegendary && txtChanceNewCardLeegendary->gameObject()->activeSelf();
    if (chance) {
        auto* rect = txtChanceNewCardLeegendary->gameObject()->GetComponent<engine::ui::RectTransform>();
        size += (rect ? rect->rect().height : 0) + 20;
    }
    if (Content) Content->SetAnchoredPosition({Content->anchoredPosition().x, chance ? 190.0f : 130.0f});
    if (Background) Background->SetSizeDelta({Background->sizeDelta().x, size});
    engine::Log::Debug("Size: " + std::to_string(static_cast<int>(size)));
    return size;
}

}  // namespace game
