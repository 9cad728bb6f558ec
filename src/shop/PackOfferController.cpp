/*
 * Fills one popup from either of two sources: a shop product looked up by sku, or an offer object
 * handed in. Both Init forms clear the timed requests, rewind index to the first row, write the
 * labels, fill rows through FillRows and GetItem, and hide the rows left over. Timed parts are not
 * started on the spot: the steps only record them in wantClose_, wantInfo_ and countdownEnd_, and
 * StartShown starts them at the end of Init or, if the popup is still hidden then, from OnEnable.
 * Pictures arrive later through loader callbacks.
 */
#include "shop/PackOfferController.h"

#include <exception>

#include "backend/RemoteConfig.h"
#include "battle/actors/AUDGanerate.h"
#include "data/DecimalOverflow.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "data/Prize.h"
#include "data/UnitDataCTRL.h"
#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ClockController.h"
#include "shell/Language.h"
#include "shell/UiCtrl.h"
#include "shop/Exterdata.h"
#include "shop/InfoOffer.h"
#include "shop/NodeItemShop.h"
#include "shop/OfferData.h"
#include "shop/ShopCtrl.h"

namespace game {

namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

// A value too large for int32 is shown as 0% instead of letting the exception break off the
// opening of the popup.
std::string Percent(const Decimal& value) {
    int32_t whole = 0;
    try {
        whole = value.RoundToInt32();
    } catch (const DecimalOverflow&) {
        whole = 0;
    }
    return std::to_string(whole) + "%";
}

// The amount of a coin, gem or crystal list for the player's arena.
int32_t ArenaAmount(const std::vector<int32_t>& list, PrizeType type) { return Prize(0, type, list).Count(); }

}  // namespace

std::string PackOfferController::Suffix(game::Currency currency) {
    switch (currency) {
        case game::Currency::Rial: return " ت";
        case game::Currency::Gem: return " <sprite=2>";
        case game::Currency::Coin: return " <sprite=1>";
        default: return "";
    }
}

// Total 800 and price 700 give a share of 0.125, so 12.5, which rounds to the even 12. The
// subtraction is done in Decimal, so it cannot overflow int32. A price above the total gives a
// negative result: 100 and 150 yield -50.
Decimal PackOfferController::CulcDiscountFromPrice(int32_t total, int32_t price) {
    if (total <= 0) return Decimal(0);
    const Decimal share = (Decimal(total) - Decimal(price)) / Decimal(total);
    try {
        return Decimal((share * Decimal(100)).RoundToInt32());
    } catch (const DecimalOverflow&) {
        return Decimal(0);
    }
}

void PackOfferController::Init() {
    Page::Init();
    // This has to come before InitItem, which records a new request for the close button; clearing
    // later would lose it and the button would stay hidden.
    ResetTimed();
    index = 0;
    OfferData = nullptr;
    ShopItem = game::ShopItem(sku);
    ShopItem.Init();
    ShopData = ShopItem.myData;
    SetPrice();
    int32_t listed = 0;
    // Without a remote configuration the listed value stays 0, which also makes the discount 0.
    if (RemoteConfig::ins)
        listed = ExtensionMethods::GetJsonValue(RemoteConfig::ins->FindConfigJson("Starter")["price"], int32_t{0});
    Write(txtDiscount, Percent(CulcDiscountFromPrice(listed, ShopData.Price)));
    SetTotalAmount(listed);
    InitItem();
    StartShown();
}

void PackOfferController::Init(std::shared_ptr<game::OfferData> data) {
    Page::Init();
    ResetTimed();
    SetCloseButton();
    index = 0;
    OfferData = std::move(data);
    // The close button was already requested above, so even this empty popup gets its way out
    // after the wait. With index at 0, HideUnusedRows hides every row, while the labels keep their
    // earlier text.
    if (!OfferData) {
        engine::Log::Error("PackOfferController: no offer to show");
        HideUnusedRows();
        StartShown();
        return;
    }
    sku = OfferData->Sku;
    Write(txtDiscount, Percent(OfferData->Discount()));
    SetTotalAmount(OfferData->TotalAmount);
    SetPriceOffer();
    InitItemOffer();
    StartShown();
}

// Drops what the previous opening asked for, so that its countdown or hint cannot start under new
// content. The close button's running wait is not stopped here but in StartShown, just before its
// replacement starts.
void PackOfferController::ResetTimed() {
    wantClose_ = false;
    wantInfo_ = false;
    countdownEnd_ = 0;
    StopCoroutine(infoAnim);
    infoAnim = {};
}

void PackOfferController::SetPrice() {
    Write(txtPrize, ExtensionMethods::ToCurrency(ShopData.Price) + Suffix(ShopData.currency));
}

void PackOfferController::SetPriceOffer() {
    if (OfferData) Write(txtPrize, ExtensionMethods::ToCurrency(OfferData->Price) + Suffix(OfferData->Currency));
}

void PackOfferController::SetTotalAmount(int32_t total) { Write(txtTotalAmount, ExtensionMethods::ToCurrency(total)); }

// index is both the cursor and the number of rows in use. It moves only after a row was obtained,
// so a failed row leaves no gap and index never passes the end of itemCollection. A place whose
// row no longer exists is refilled in position; otherwise the new row is appended, which is the
// same position.
NodeItemShop* PackOfferController::GetItem() {
    const size_t at = static_cast<size_t>(index);
    NodeItemShop* row = at < itemCollection.size() ? itemCollection[at].get() : nullptr;
    if (!row) {
        engine::GameObject* made =
            nodeItemShop.valid() && parentItem ? nodeItemShop.Instantiate(&parentItem->transform()) : nullptr;
        row = made ? made->GetComponent<NodeItemShop>() : nullptr;
        if (!row) {
            engine::Log::Error("PackOfferController: the row template makes no pack item");
            return nullptr;
        }
        if (at < itemCollection.size()) itemCollection[at] = row;
        else itemCollection.emplace_back(row);
    }
    ++index;
    // A reused row may have been switched off by HideUnusedRows in an earlier opening.
    row->gameObject()->SetActive(true);
    return row;
}

std::string PackOfferController::GetNamePackRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::common: return Language::GetValue("Offer_Name_Item_Common");
        case Rarity::rare: return Language::GetValue("Offer_Name_Item_Rare");
        case Rarity::epic: return Language::GetValue("Offer_Name_Item_Epic");
        case Rarity::Legendary: return Language::GetValue("Offer_Name_Item_Legandery");
        default: return EnumText::Name(rarity);
    }
}

// Each row takes the next place from GetItem, so the order of these blocks is the order on screen.
// Rows filled before an unreadable entry stay visible. With offerForm false, crystals and new
// cards are left out even if the bundle has them.
bool PackOfferController::FillRows(const Exterdata& bundle, bool offerForm) {
    // An empty list makes no row at all, so a bundle without gems shows no line with a zero
    // amount.
    auto amountRow = [this](const std::vector<int32_t>& list, PrizeType type, const char* key) {
        if (list.empty()) return;
        if (NodeItemShop* row = GetItem()) row->Init(type, Language::GetValue(key), ArenaAmount(list, type));
    };
    amountRow(bundle.CoinCollection, PrizeType::coin, "Offer_Name_Item_Coin");
    amountRow(bundle.GemCollection, PrizeType::gem, "Offer_Name_Item_Gem");
    if (offerForm) amountRow(bundle.CrystalCollection, PrizeType::Crystal, "Offer_Name_Item_Crystal");
    for (const CardExterdata& card : bundle.CardCollection) {
        const std::optional<Rarity> rarity = EnumText::TryParse<Rarity>(card.data);
        if (!rarity) {
            engine::Log::Error("PackOfferController: a card entry names no rarity: " + card.data);
            return false;
        }
        if (NodeItemShop* row = GetItem()) row->Init(PrizeType::card, GetNamePackRarity(*rarity), card.Count(), *rarity);
    }
    if (offerForm)
        for (const CardExterdata& card : bundle.NewCardCollection) {
            const std::optional<UnitName> unit = EnumText::TryParse<UnitName>(card.data);
            if (!unit) {
                engine::Log::Error("PackOfferController: a new-card entry names no unit: " + card.data);
                return false;
            }
            const Rarity rarity = UnitDataCTRL::ins ? UnitDataCTRL::ins->GetRarity(*unit) : Rarity::None;
            if (NodeItemShop* row = GetItem()) row->Init(PrizeType::card, GetNamePackRarity(rarity), card.Count(), *unit);
        }
    // Unlike the card lists above, an unreadable unit here becomes UnitName::None and still gets
    // its row; it does not end the filling.
    for (const Prize& prize : bundle.UnitCollection) {
        const UnitName unit = EnumText::TryParse<UnitName>(prize.Data()).value_or(UnitName::None);
        const Rarity rarity = UnitDataCTRL::ins ? UnitDataCTRL::ins->GetRarity(unit) : Rarity::None;
        if (NodeItemShop* row = GetItem()) row->Init(PrizeType::card, GetNamePackRarity(rarity), prize.Count(), unit);
    }
    return true;
}

void PackOfferController::HideUnusedRows() {
    for (size_t i = static_cast<size_t>(index); i < itemCollection.size(); ++i)
        if (NodeItemShop* row = itemCollection[i].get()) row->gameObject()->SetActive(false);
}

void PackOfferController::InitItem() {
    SetCloseButton();
    if (ShopData.Extradata) FillRows(*ShopData.Extradata, false);
    HideUnusedRows();
}

void PackOfferController::InitItemOffer() {
    const bool complete = OfferData && OfferData->Content && FillRows(*OfferData->Content, true);
    // Leftover rows are hidden before the early return, since otherwise a bundle that broke off
    // halfway would show rows of the previous offer beneath its own.
    HideUnusedRows();
    // An unreadable entry ends the opening: no hint, art, name or countdown.
    if (!complete) return;
    InitInfo();
    const UnitName unit = GetUnitOffer();
    if (unit == UnitName::None) return;
    const std::string name = EnumText::Name(unit);
    SetTitkeBack("Offer[" + name + "]");
    const Rarity rarity = UnitDataCTRL::ins ? UnitDataCTRL::ins->GetRarity(unit) : Rarity::None;
    SetBack("Offer[Back_" + EnumText::Name(rarity) + "]");
    SetName(unit);
    // Only recorded here; StartShown passes it to the clock. It is reached only when the offer
    // names a unit, and an end of 0 means no countdown.
    countdownEnd_ = OfferData->EndUnix;
}

UnitName PackOfferController::GetUnitOffer() const {
    if (!OfferData || !OfferData->Content) return UnitName::None;
    for (const Prize& prize : OfferData->Content->GetPrize())
        if (auto unit = EnumText::TryParse<UnitName>(prize.Data()); unit && *unit != UnitName::None) return *unit;
    return UnitName::None;
}

void PackOfferController::InitInfo() {
    engine::Animator* animator = info.get();
    if (!animator) return;
    if (ShopItem.SKU == ShopSKU::Starter) {
        animator->gameObject()->SetActive(false);
        return;
    }
    animator->gameObject()->SetActive(true);
    wantInfo_ = true;
}

// The loop has no exit of its own: it runs until ResetTimed stops it or the popup is hidden. The
// animator is looked up again in each round because it may disappear during a wait.
engine::Routine PackOfferController::InfoLoop() {
    while (true) {
        co_await engine::WaitForSeconds(kInfoPeriod);
        if (engine::Animator* animator = info.get()) animator->SetTrigger("Again");
    }
}

void PackOfferController::SetCloseButton() {
    engine::ui::Button* button = btnClose.get();
    if (!button) return;
    button->gameObject()->SetActive(false);
    wantClose_ = true;
}

engine::Routine PackOfferController::CloseLoop() {
    co_await engine::WaitForSeconds(kCloseWait);
    engine::ui::Button* button = btnClose.get();
    if (!button) co_return;
    engine::GameObject* close = button->gameObject();
    close->SetActive(true);
    // The button pops in: it starts at half size, overshoots to 1.15 within 0.3 s and settles at
    // 1.0 in another 0.15 s. The second tween starts from a callback that holds a Ref, because the
    // button may be destroyed while the first one runs.
    close->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::DOScale(close->transform(), 1.15f, 0.3f)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([ref = engine::Ref<engine::GameObject>(close)] {
            if (engine::GameObject* c = ref.get()) engine::DOScale(c->transform(), 1.0f, 0.15f).SetEase(engine::Ease::OutCirc);
        });
}

// Each request is cleared as it is started, so a further call, such as OnEnable followed by the
// end of Init, does not start the same routine twice. While the popup is hidden the requests stay
// untouched and wait for OnEnable.
void PackOfferController::StartShown() {
    if (!gameObject()->activeInHierarchy()) return;  // OnEnable starts them
    if (wantClose_) {
        wantClose_ = false;
        StopCoroutine(closeWait_);
        closeWait_ = StartCoroutine(CloseLoop());
    }
    if (wantInfo_) {
        wantInfo_ = false;
        StopCoroutine(infoAnim);
        infoAnim = StartCoroutine(InfoLoop());
    }
    if (countdownEnd_ != 0) {
        if (ClockController) ClockController->SetTime(countdownEnd_, true);
        countdownEnd_ = 0;
    }
}

void PackOfferController::OnEnable() { StartShown(); }

void PackOfferController::LoadPicture(const std::string& address, engine::Ref<engine::ui::Image> target) {
    if (!target) return;
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!loader) return;
    // The picture may come after the popup is gone, so the callback keeps a Ref and checks it
    // instead of holding a plain pointer.
    loader->LoadSprite(address, [target](engine::SpritePtr sprite) {
        if (engine::ui::Image* image = target.get()) image->SetSprite(std::move(sprite));
    });
}

void PackOfferController::SetTitkeBack(const std::string& address) { LoadPicture(address, imgTitleOffer); }

void PackOfferController::SetBack(const std::string& address) { LoadPicture(address, backBaner); }

void PackOfferController::SetName(UnitName unit) {
    const std::string member = EnumText::Name(unit);
    // The prefixed key is tried first and the bare enum name is the fallback when that text is
    // empty: for a member X, NameUnitX and then X.
    std::string name = Language::GetValue("NameUnit" + member);
    if (name.empty()) name = Language::GetValue(member);
    Write(txtNameOffer, Language::GetValue("TitlePackOffer") + " " + name);
}

void PackOfferController::ClickOnInfo() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    if (UiCtrl::ins && UiCtrl::ins->InfoOffer) UiCtrl::ins->InfoOffer->Init(GetUnitOffer());
}

// The starter form leaves OfferData null, so this returns there without buying or closing. For an
// offer the popup closes as soon as the purchase is handed over, without waiting for its outcome,
// and also when no shop page exists.
void PackOfferController::Click() {
    if (!OfferData) return;
    if (UiCtrl::ins && UiCtrl::ins->shopCtrl) UiCtrl::ins->shopCtrl->Click(OfferData);
    else engine::Log::Error("PackOfferController: no shop page to buy the offer");
    Close();
}

void PackOfferController::DeActive() {
    gameObject()->SetActive(false);
    if (Popup) Popup->SetActive(false);
}

void PackOfferController::OnDisable() {
    // Routines stop with the object; the countdown is stopped here.
    infoAnim = {};
    // The handles are cleared so that a later StopCoroutine is not given a routine that has
    // already ended.
    closeWait_ = {};
    if (ClockController) ClockController->KillCoroutine();
    Page::OnDisable();
}

}  // namespace game
