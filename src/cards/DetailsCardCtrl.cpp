/*
 * Fills the card detail popup for a unit or a hero and decides which of its buttons, bars and
 * texts are shown. Both Init overloads lead to a ContentInit, which stores the record, fills the
 * inner card, loads the cost lists, writes the texts and ability rows and lets ChangeSize settle
 * the visibility of the action buttons. Units and heroes share the same widgets, so each path
 * resets what the other may have left, and isUnit tells later clicks which record is current.
 * Costs are picked by IndexLvl, so the lists must be loaded before a cost is shown.
 */
#include "cards/DetailsCardCtrl.h"

#include <algorithm>
#include <set>
#include <string>

#include "backend/ABTestHndlr.h"
#include "backend/Deck.h"
#include "backend/RemoteConfig.h"
#include "backend/initFlurry.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/AbilityNode.h"
#include "cards/DescriptionCTRL.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsUi.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Show.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shell/UiCtrl.h"
#include "shop/ShopCtrl.h"

namespace game {

namespace {

using engine::Show;

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Gives the plain amount with the coin symbol; ResetBtnUpgrade puts a colour tag in front when
// coins are short.
std::string CoinText(int32_t cost) { return std::to_string(cost) + DetailsCardCtrl::KEY_SYMBOL_COIN; }

}  // namespace

// ---- Opening ------------------------------------------------------------------------------------

void DetailsCardCtrl::Init(const game::UnitData& unitData, bool isOther, int32_t lvlCard, bool isShowNotFind) {
    Page::Init();
    ContentInit(unitData, isOther, lvlCard, isShowNotFind);
}

// No Page::Init here, because the hero's ContentInit calls it itself; the unit's ContentInit does
// not.
void DetailsCardCtrl::Init(const HeroData& heroData, bool isOther) { ContentInit(heroData, isOther); }

void DetailsCardCtrl::Refresh(const game::UnitData& unitData) {
    const profile* u = User();
    // The level is read again from the profile, so a popup that is open during an upgrade shows
    // the new one. Without a profile the unit's base level stands in.
    const int32_t lvl = u ? u->GetUnitLvl(unitData._unit) : UnitDataCTRL::BaseCardLvl(unitData._unit);
    const bool notFind = _UnitCard && _UnitCard->isShowNotFind;
    game::UnitData record;
    record.Clone(unitData);  // the argument may be this popup's own record
    Init(record, IsOther, lvl, notFind);
}

void DetailsCardCtrl::ContentInit(const game::UnitData& unitData, bool isOther, int32_t lvlCard, bool isShowNotFind) {
    gameObject()->transform().SetAsLastSibling();
    IsOther = isOther;
    isUnit = true;
    // The caller may pass the popup's own record, which must not be cloned onto itself.
    if (&unitData != &myUnitData) myUnitData.Clone(unitData);
    // Clears the hero of an earlier opening.
    myHeroData = HeroData();
    const UnitName unit = myUnitData._unit;

    UnitCard* card = _UnitCard.get();
    if (card) {
        card->Init(myUnitData, isOther, lvlCard, false, true, !isOther, true, isShowNotFind);
        // The card is only a picture inside this popup; select and upgrade go through the popup's
        // buttons.
        card->CanClick = false;
    }
    Show(btnMrgLvl, true);
    Show(btnManaLvl, true);
    Show(ButtonInviteFriend, unit == UnitName::Pyrotechnic);

    // Loads the lists for this rarity. It needs myUnitData to be set and must precede the coin,
    // crystal and upgrade steps below.
    SetRefrence();
    ResetRowColours();
    Write(txtNameUnit, Language::GetValue("NameUnit" + EnumText::Name(unit)));
    Write(txtRarity, RarityWord(myUnitData._rarity));

    // The preview levels return to zero before the ability rows are filled, so a newly opened unit
    // does not start with the previous unit's preview.
    cardLvl = lvlCard;
    manaLvl = 0;
    mrgLvl = 0;
    // Upgrade costs and the next reward concern the player's own progress, so they are left out
    // for another player's card and for a card shown as not found.
    const bool ownView = !isOther && !isShowNotFind;
    if (ownView) {
        SetTxtCoinUpgrade();
        SetTxCrystalUpgrade();
    }

    SetAbilityData(true);
    HideRowsFrom(count);

    const bool owned = Owned();
    Show(btnUpgrade, owned);
    bool inDeck = false;
    if (owned) {
        // Repeats the coin text with the player's balance taken into account, so it comes after
        // SetTxtCoinUpgrade and replaces its result.
        ResetBtnUpgrade();
        if (profile* u = User())
            if (auto deck = u->GetActiveDeck()) inDeck = deck->HasUnit(unit);
    }
    // A unit already in the active deck cannot be chosen again: the button turns grey and stops
    // taking presses. Without an active deck an owned unit stays selectable.
    const bool selectable = owned && !inDeck;
    SetButtonSprite(btnSelect, selectable ? sprBlue : sprGrey);
    if (btnSelect) btnSelect->SetInteractable(selectable);

    if (ownView) ShowRewardNextLvl();
    Write(txtDescription, myUnitData._description);
    SetBtnTxtMrg();
    SetBtnTxtMana();

    SendInitEvents(EnumText::Name(unit), true);
    // Comes after the earlier Show calls and overrides them. The full set of own-card controls
    // needs an owned unit and a card that allows buttons here.
    ChangeSize(!isOther && card && card->CanShowButtonInDetailCard && owned);
    ExtensionMethods::FixedLayout(gameObject(), {});
}

void DetailsCardCtrl::ContentInit(const HeroData& heroData, bool isOther) {
    gameObject()->transform().SetAsLastSibling();
    Page::Init();
    myHeroData = heroData;
    IsOther = isOther;
    isUnit = false;
    // An empty unit record keeps the rarity and statistics of the last unit out of the hero's
    // view.
    myUnitData = game::UnitData(UnitName::None);

    UnitCard* card = _UnitCard.get();
    if (card) {
        card->InitHero(heroData);
        card->CanClick = false;
    }
    // Reads the rarity from myHeroData, so the record must be stored first.
    SetRefrenceHero();
    ResetRowColours();
    Write(txtNameUnit, HeroDataCTRL::GetHeroName(heroData._hero));
    Write(txtRarity, RarityWord(heroData._heroRarity));

    // Hides the parts that a unit may have left visible. ChangeSize below can bring the select
    // button back for an owned hero.
    Show(ButtonInviteFriend, false);
    Show(btnMrgLvl, false);
    Show(btnManaLvl, false);
    if (card) Show(card->unSelectMode, false);
    Show(ObjCrystal, false);
    Show(btnSelect, false);
    Show(btnUpgrade, false);
    Show(rewardUpgrade, false);

    SetAbilityData(false);
    Write(txtDescription, heroData.description);

    const profile* u = User();
    ChangeSize(!IsOther && card && card->CanShowButtonInDetailCard && u && u->HasHero(heroData._hero));
    ExtensionMethods::FixedLayout(gameObject(), {});
    // Heroes send the test event but skip the log, hence false.
    SendInitEvents(EnumText::Name(heroData._hero), false);
}

// Compares the unit with a list of names from the remote configuration. A missing configuration or
// a value that is not an array means no unit is ignored. A name that cannot be read becomes None
// and is skipped, so it can't match a unit that is itself None.
bool DetailsCardCtrl::IgnoreCard(UnitName unit) {
    if (!RemoteConfig::ins) return false;
    const JsonNode list = RemoteConfig::ins->FindConfigJson("IgnoreGetNewCardLegendV2");
    if (!list.IsArray()) return false;
    for (size_t i = 0; i < list.Count(); ++i) {
        const UnitName named = ExtensionMethods::ToEnum<UnitName>(list[i].Text(), UnitName::None);
        if (named != UnitName::None && named == unit) return true;
    }
    return false;
}

std::string DetailsCardCtrl::RarityWord(Rarity rarity) {
    switch (rarity) {
        case Rarity::common: return "معمولی";
        case Rarity::rare: return "نادر";
        case Rarity::epic: return "حماسی";
        case Rarity::Legendary: return "افسانه ای";
        default: return "-";
    }
}

// ---- Costs and controls ---------------------------------------------------------------------------

void DetailsCardCtrl::SetRefrence() {
    const Rarity rarity = myUnitData._rarity;
    unitLvlCardNeed = UnitCard::LoadCostList("unitLvlCardNeed_", rarity);
    _unitLvlCoinNeed = UnitCard::LoadCostList("unitLvlCoin_", rarity);
    // The crystal list does not depend on the rarity, so it is kept once loaded. While it is empty
    // each call tries again, which picks up a configuration that arrives late.
    if (UnitLvlCrystalNeedCollection.empty()) UnitLvlCrystalNeedCollection = LoadCrystalList();
}

void DetailsCardCtrl::SetRefrenceHero() {
    const Rarity rarity = myHeroData._heroRarity;
    unitLvlCardNeed = UnitCard::LoadCostList("unitLvlCardNeed_", rarity);
    _unitLvlCoinNeed = UnitCard::LoadCostList("unitLvlCoin_", rarity);
    if (UnitLvlCrystalNeedCollection.empty()) UnitLvlCrystalNeedCollection = LoadCrystalList();
}

// Separates a missing list from a cost of zero: false means there is no list, and the lack is
// reported, while true with cost 0 is a real answer. Callers must check the result before showing
// the number.
bool DetailsCardCtrl::Cost(const std::vector<int32_t>& list, const char* what, int32_t& cost) const {
    if (list.empty()) {
        UnitCard::ReportMissingCost(list, what, myUnitData._rarity);
        cost = 0;
        return false;
    }
    cost = UnitCard::PickOr0(list, IndexLvl());
    return true;
}

void DetailsCardCtrl::SetTxtCoinUpgrade() {
    const int32_t index = IndexLvl();
    int32_t cost = 0;
    if (!Cost(_unitLvlCoinNeed, "unitLvlCoin_", cost)) {
        // With no list the amount stays blank, but the upgrade word remains.
        Write(txtCountUpgrade, "");
        Show(txtUpgrade, true);
    } else if (index < static_cast<int32_t>(_unitLvlCoinNeed.size())) {
        Write(txtCountUpgrade, CoinText(cost));
        Show(txtUpgrade, true);
    } else {
        Write(txtCountUpgrade, MAX_WORD);
        Show(txtUpgrade, false);
    }
}

void DetailsCardCtrl::SetTxCrystalUpgrade() {
    UnitCard* card = _UnitCard.get();
    const Rarity rarity = card ? card->UnitData._rarity : myUnitData._rarity;
    // Only Legendary cards need crystals. For the others the bar is hidden and the content gets
    // back its lower inset of 165.
    if (rarity != Rarity::Legendary) {
        Show(ObjCrystal, false);
        if (onBackground) {
            onBackground->SetOffsetMin({25, 165});
            onBackground->SetOffsetMax({-25, -110});
        }
        return;
    }
    Show(ObjCrystal, true);
    if (onBackground) {
        // The crystal bar reaches from 170 to 230 above the sheet's lower edge, so the content
        // must start at 240 to stay clear of it.
        onBackground->SetOffsetMin({25, 240});
        onBackground->SetOffsetMax({-25, -110});
    }
    const profile* u = User();
    const int32_t held = u ? u->Crystal : 0;
    const std::vector<int32_t>& list = UnitLvlCrystalNeedCollection;
    const int32_t index = IndexLvl();
    if (list.empty()) {
        // LoadCrystalList has said what is missing.
        if (FillCrystalNeed) FillCrystalNeed->SetFillAmount(0);
        Write(TxtCrystal, "");
        return;
    }
    const int32_t cost = UnitCard::PickOr0(list, index);
    float fill = 0;
    // The share of the cost already held, kept between 0 and 1: 30 of 40 gives 0.75 and 50 of 40
    // gives 1. A cost of zero counts as full without dividing, and holding nothing gives an empty
    // bar.
    if (held > 0) fill = cost > 0 ? std::clamp((Decimal(held) / Decimal(cost)).ToFloat(), 0.0f, 1.0f) : 1.0f;
    if (FillCrystalNeed) FillCrystalNeed->SetFillAmount(fill);
    // The bar's sprite tells whether the crystals suffice. Past the last level there is no cost to
    // compare with, so the sprite is left alone.
    if (index < static_cast<int32_t>(list.size())) {
        if (FillCrystalNeed && card) FillCrystalNeed->SetSprite(held < cost ? card->navbarBlue : card->navbarGreen);
        Write(TxtCrystal, std::to_string(held) + "/" + std::to_string(cost));
    } else {
        Write(TxtCrystal, MAX_WORD);
    }
}

// Checks coins, cards and, for Legendary, crystals, and shows the outcome through the button's
// sprite and the coin text. It does not change whether the button can be pressed.
void DetailsCardCtrl::ResetBtnUpgrade() {
    UnitCard* card = _UnitCard.get();
    if (!card) return;
    if (card->IsMax()) {
        Show(btnUpgrade, false);
        return;
    }
    const profile* u = User();
    const int32_t index = IndexLvl();
    bool grey = false, coinsShort = false;

    int32_t coin = 0;
    if (!Cost(_unitLvlCoinNeed, "unitLvlCoin_", coin)) {
        Write(txtCountUpgrade, "");
        grey = true;
    } else if (!u || u->coin < coin) {
        Write(txtCountUpgrade, "<#F00>" + CoinText(coin));
        coinsShort = true;
    } else {
        Write(txtCountUpgrade, CoinText(coin));
    }

    int32_t cards = 0;
    // An index beyond the list has no card cost, so it counts as not upgradable instead of as
    // free.
    if (!Cost(unitLvlCardNeed, "unitLvlCardNeed_", cards) || index >= static_cast<int32_t>(unitLvlCardNeed.size()) ||
        card->myCard < cards)
        grey = true;

    if (myUnitData._rarity == Rarity::Legendary) {
        SetRefrence();
        const std::vector<int32_t>& crystals = UnitLvlCrystalNeedCollection;
        if (crystals.empty() || !u || u->Crystal < UnitCard::PickOr0(crystals, index)) grey = true;
    }
    // Grey outranks blue: a unit short of both coins and cards is grey, one short of coins alone
    // is blue, and one with everything is green.
    SetButtonSprite(btnUpgrade, grey ? sprGrey : (coinsShort ? sprBlue : sprGreen));
}

void DetailsCardCtrl::ShowRewardNextLvl() {
    // Looks one level ahead. At index 2 the reward comes from entry 3, so at least four entries
    // are needed; at the last entry the line is hidden. The lower bound also keeps a negative
    // index out of the list.
    const int32_t next = IndexLvl() + 1;
    if (!isUnit || next < 1 || next >= static_cast<int32_t>(myUnitData._levelData.size())) {
        Show(rewardUpgrade, false);
        return;
    }
    // The stored value is a fraction: 0.05 becomes "+ 5%" after scaling and rounding.
    const int32_t reward = (myUnitData._levelData[next].Sword() * Decimal(100)).RoundToInt32();
    Write(rewardUpgrade, "<size=100%>پاداش برای ارتقا: <sprite=4>  <size=125%><color=#ffff00> + " +
                             std::to_string(reward) + "%");
    Show(rewardUpgrade, true);
}

// The shop button is offered only for a Legendary unit that the player does not own, that the
// configuration does not ignore, and while IsBuyItem answers true for at least one of the two
// packs. Heroes and a missing profile give false.
bool DetailsCardCtrl::CanBuyIsShop() {
    if (!isUnit || myUnitData._rarity != Rarity::Legendary || Owned()) return false;
    if (IgnoreCard(myUnitData._unit)) return false;
    const profile* u = User();
    return u && (u->IsBuyItem("PackOffer1") || u->IsBuyItem("PackOffer2"));
}

// Settles the action buttons for three cases: another player's card, an owned card of the player,
// and the rest. Buy and upgrade occupy the same place in the popup, so each case hides at least
// one of them.
void DetailsCardCtrl::ChangeSize(bool isOwnOwnedCard) {
    UnitCard* card = _UnitCard.get();
    if (IsOther) {
        Show(btnUpgrade, false);
        Show(ObjCrystal, false);
        Show(rewardUpgrade, false);
        Show(btnSelect, false);
        Show(ButtonBuy, CanBuyIsShop());
    } else if (isOwnOwnedCard) {
        // Heroes and units at their highest level have nothing to upgrade, so select alone
        // remains.
        if (!isUnit || (card && card->IsMax())) {
            Show(btnSelect, true);
            Show(btnUpgrade, false);
        } else {
            const bool found = !(card && card->isShowNotFind);
            Show(btnSelect, found);
            Show(btnUpgrade, found);
        }
        Show(ButtonBuy, false);
        // Called for heroes too, where it hides the reward line because isUnit is false.
        ShowRewardNextLvl();
    } else {
        Show(rewardUpgrade, false);
        Show(btnUpgrade, false);
        Show(btnSelect, false);
        Show(ObjCrystal, false);
        Show(ButtonBuy, CanBuyIsShop());
    }
}

void DetailsCardCtrl::SetBtnTxtMrg() {
    LoadButtonIcon(iconBtnMrg, "Unit/Detail_Unit[Detail_Unit_BtnMrg" + std::to_string(mrgLvl) + "]");
    // The label names the level that follows: at 0 it reads 1, and once the level equals the
    // number of merge entries it reads MAX_WORD in a smaller size.
    const bool max = mrgLvl == static_cast<int32_t>(myUnitData._mergeData.size());
    Write(rtlBtnMrg, max ? std::string("<size=32>") + MAX_WORD : "<size=42>" + std::to_string(mrgLvl + 1));
}

void DetailsCardCtrl::SetBtnTxtMana() {
    LoadButtonIcon(iconBtnMana, "Unit/Detail_Unit[Detail_Unit_BtnMana]");
    // The same rule as for merging, so a unit without mana entries shows MAX_WORD from the start.
    const bool max = manaLvl == static_cast<int32_t>(myUnitData._manaData.size());
    Write(rtlBtnMana, max ? std::string("<size=32>") + MAX_WORD : "<size=42>" + std::to_string(manaLvl + 1));
}

// ---- Scene actions ----------------------------------------------------------------------------------

void DetailsCardCtrl::ClickInfoUnit() {
    DescriptionCTRL* description = UiCtrl::ins ? UiCtrl::ins->descriptionCTRL.get() : nullptr;
    if (!description) return;
    // The two Init overloads of the description popup differ by type, so the current record must
    // be chosen here.
    if (isUnit) description->Init(myUnitData._unit);
    else description->Init(myHeroData._hero);
}

void DetailsCardCtrl::ClickMrgLvl() {
    ++mrgLvl;
    if (mrgLvl > 6) mrgLvl = 0;
    SetBtnTxtMrg();
    // The ability rows depend on the preview level, so they are filled again after each step.
    SetAbilityData(isUnit);
}

void DetailsCardCtrl::ClickManaLvl() {
    // The number of mana entries is the highest preview level. With no entries the level stays at
    // 0 and the rows are simply filled again.
    maxManaLvl = static_cast<int32_t>(myUnitData._manaData.size());
    if (manaLvl != 0 && manaLvl >= maxManaLvl) manaLvl = 0;
    if (manaLvl != maxManaLvl) ++manaLvl;
    SetBtnTxtMana();
    SetAbilityData(isUnit);
}

void DetailsCardCtrl::ClickCardLvl() { SetAbilityData(isUnit); }

void DetailsCardCtrl::SnapToShap() {
    ShopCtrl* shop = UiCtrl::ins ? UiCtrl::ins->shopCtrl.get() : nullptr;
    if (shop) shop->SnapToItem(EnumText::Name(myUnitData._rarity));
}

// ---- Helpers ----------------------------------------------------------------------------------------

profile* DetailsCardCtrl::User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

int32_t DetailsCardCtrl::IndexLvl() const {
    if (UnitCard* card = _UnitCard.get()) return card->IndexLvl();
    // Without a card the index is counted from the unit's base level: level 5 with a base of 3
    // gives 2, the third entry of a cost list.
    return cardLvl - UnitDataCTRL::BaseCardLvl(myUnitData._unit);
}

bool DetailsCardCtrl::Owned() const {
    const profile* u = User();
    // False for a hero even if the player has it; the hero path asks HasHero instead.
    return isUnit && u && u->CheckMyUnits(myUnitData._unit);
}

void DetailsCardCtrl::SetButtonSprite(const engine::Ref<engine::ui::Button>& button, const engine::SpritePtr& sprite) {
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
}

void DetailsCardCtrl::LoadButtonIcon(const engine::Ref<engine::ui::Image>& image, const std::string& address) {
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!image || !loader) return;
    // The callback keeps a Ref and checks it when the sprite arrives, so an image that is gone by
    // then is skipped.
    loader->LoadSprite(address, [image](engine::SpritePtr sprite) {
        if (engine::ui::Image* target = image.get()) {
            target->SetSprite(nullptr);
            target->SetSprite(std::move(sprite));
        }
    });
}

void DetailsCardCtrl::SendInitEvents(const std::string& name, bool logged) {
    // For the unit Pyrotechnic the event reads "UI:PopUp:DetailUnit:Pyrotechnic:Init".
    if (ABTestHndlr::ins) ABTestHndlr::ins->SendAllTest_DesignEvent("UI:PopUp:DetailUnit:" + name + ":Init");
    if (logged && initFlurry::Instance)
        initFlurry::Instance->SendLog(KEY_NAME_EVENT, {{KEY_NAME_NAMEPAGE, "DetailUnit"},
                                                       {KEY_NAME_UNITNAME, name},
                                                       {KEY_NAME_ACTION_IN_WINDOWS, "Init"}});
}

// ---- Crystal list ------------------------------------------------------------------------------------

std::vector<int32_t> DetailsCardCtrl::LoadCrystalList() {
    static const char* kKey = "unitLvlCrystalNeed_Legendary";
    std::vector<int32_t> list;
    if (RemoteConfig::ins) list = RemoteConfig::ins->FindConfig_intList(kKey);
    // Shared by all calls, so a missing list is logged once per run although callers keep asking
    // for it.
    static bool reported = false;
    if (list.empty() && !reported) {
        reported = true;
        engine::Log::Error(std::string("DetailsCardCtrl: the cost list \"") + kKey +
                           "\" is missing or empty; no Legendary upgrade is offered");
    }
    return list;
}

// Gives code outside the popup the same list. With a popup the result refers to the popup's own
// kept list and lasts no longer than the popup does.
const std::vector<int32_t>& DetailsCardCtrl::CrystalList() {
    DetailsCardCtrl* popup = UiCtrl::ins ? UiCtrl::ins->detailsCardCtrl.get() : nullptr;
    if (popup) {
        if (popup->UnitLvlCrystalNeedCollection.empty()) popup->UnitLvlCrystalNeedCollection = LoadCrystalList();
        return popup->UnitLvlCrystalNeedCollection;
    }
    // Without a popup the list is read afresh into one shared vector. The next such call
    // overwrites it, so a caller that needs the values for longer must copy them.
    static std::vector<int32_t> read;
    read = LoadCrystalList();
    return read;
}

}  // namespace game
