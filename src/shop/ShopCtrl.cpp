/*
 * Builds the shop page, scrolls it to a product and turns a purchase into a backend request whose
 * answer updates the wallet and shows the goods. Init gathers the tiles into allItems; the
 * currency lookup and the scrolling search that list, so they find nothing before it is filled.
 * Legendary and offer prizes are drawn here before the request, sent in its body and kept for the
 * chest animation, so the player sees what was sent. Answers take the loading state down first,
 * then check that the page still exists, then the status, before any wallet changes. The price
 * search reads remote configuration and needs no tiles.
 */
#include "shop/ShopCtrl.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <optional>

#include "backend/ABTestHndlr.h"
#include "backend/Eventcategory.h"
#include "backend/OrvexBackEnd.h"
#include "backend/RemoteConfig.h"
#include "backend/initFlurry.h"
#include "backend/metaDataHndlr.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/DetailsCardCtrl.h"
#include "data/DataController.h"
#include "data/EnumInfo.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/PrizeClaim.h"
#include "shell/Authorization.h"
#include "shell/DownBtns.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/CollectionController.h"
#include "shop/GroupOfferShopObj.h"
#include "shop/GroupOfferSystem.h"
#include "shop/ItemShop.h"
#include "shop/NodeInstantiateCollecting.h"
#include "shop/OfferController.h"
#include "shop/OfferDailyContentController.h"
#include "shop/OfferData.h"
#include "shop/OfferWindow.h"
#include "shop/ShopItem.h"

namespace game {
namespace {

// The pointer leads into the Authorization instance and is null while there is none, so each use
// has to test it.
profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }
TopMenu* Wallet() { return UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr; }

// Without a message box in the scene the text goes to the error log, so a refused purchase still
// leaves a trace.
void ShowBox(const std::string& title, const std::string& text, MsgType type = MsgType::info) {
    if (!MsgCTRL::ins) return engine::Log::Error("Shop: no message box in the scene for \"" + text + "\"");
    MsgCTRL::ins->Init(title, text, type);
}

void ShowFailed() { ShowBox(ShopCtrl::kFailTitle, ShopCtrl::kFailText); }

void LogShop(const std::string& sku, const std::string& action) {
    if (initFlurry::Instance) initFlurry::Instance->SendLog(ShopCtrl::kEventShop, {{ShopCtrl::kSku, sku}, {ShopCtrl::kAction, action}});
}

// The answer's "crystal", or none when the body is no object with a number there.
std::optional<int32_t> AnswerCrystal(const std::string& body) {
    std::optional<engine::Json> answer = engine::Json::Parse(body);
    if (!answer || !answer->IsObject()) return std::nullopt;
    JsonNode value = JsonNode(*answer)["crystal"];
    // A missing or null value returns none instead of the fallback 0 below, so callers can leave
    // the crystals as they are and do not set them to 0.
    if (!value.Exists() || value.IsNull()) return std::nullopt;
    return ExtensionMethods::GetJsonValue(value, 0);
}

// Falls back to 1 when the data hub, its arena data or the loaded table is absent, so the purchase
// event still carries an index.
int32_t ArenaIndex() {
    DataController* hub = DataController::instance;
    return hub && hub->ArenaData && hub->ArenaData->Data ? hub->ArenaData->Data->GetIndexArena() : 1;
}

// The legendary units of the unit table, in table order.
std::vector<UnitName> TableLegendary() {
    std::vector<UnitName> out;
    if (!UnitDataCTRL::ins) return out;
    for (const auto& record : UnitDataCTRL::ins->GetRarityCollection(Rarity::Legendary))
        if (record) out.push_back(record->_unit);
    return out;
}

// Empty both without a signed-in profile and for a player who owns no Legendary unit;
// GetPrizeLegend treats the two alike and draws from the unit table.
std::vector<UnitName> OwnedLegendary() {
    std::vector<UnitName> out;
    if (const profile* user = User())
        for (const myUnit& unit : user->SelectUnitWithType(Rarity::Legendary)) out.push_back(unit._unit);
    return out;
}

// The ignore list's unit names; none without the key.
std::vector<UnitName> IgnoredUnits() {
    std::vector<UnitName> out;
    RemoteConfig* remote = RemoteConfig::ins;
    const JsonNode list = remote ? remote->FindConfigJson(ShopCtrl::kIgnoreLegendKey) : JsonNode();
    // The array test sits in the loop condition, so a missing or differently shaped value simply
    // gives an empty ignore list.
    for (size_t i = 0; list.IsArray() && i < list.Count(); ++i) {
        const std::string name = ExtensionMethods::GetJsonValue(list[i], std::string());
        // A name that matches no unit, or that reads as None, is dropped, so one bad entry does
        // not spoil the rest of the list.
        const std::optional<UnitName> unit = EnumText::TryParse<UnitName>(name);
        if (unit && *unit != UnitName::None) out.push_back(*unit);
    }
    return out;
}

bool SkuBetween(ShopSKU sku, ShopSKU first, ShopSKU last) {
    return static_cast<int>(sku) >= static_cast<int>(first) && static_cast<int>(sku) <= static_cast<int>(last);
}

}  // namespace

// ---- Opening and redrawing --------------------------------------------------------------------

void ShopCtrl::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    InitItem(true);
    if (OfferDailyContentController) OfferDailyContentController->Init();
    InitGroupOffer();
    InitOffer();
}

// Redraws the offers and group slots but does not gather the tiles again, so allItems stays as the
// last InitItem left it.
void ShopCtrl::Refresh() {
    InitOffer();
    InitGroupOffer();
    if (contentPanel) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(contentPanel.get());
}

void ShopCtrl::RefreshOffer() { InitOffer(); }

void ShopCtrl::InitItem(bool isActive) {
    allItems.clear();
    const engine::GameObject* banners = offerWindow ? offerWindow->gameObject() : nullptr;
    for (ItemShop* tile : gameObject()->GetComponentsInChildren<ItemShop>(false)) {
        // Tiles inside the offer window are left out, so GetShopItem, SnapItem and GetPositionItem
        // do not find them.
        if (banners && tile->transform().IsChildOf(&banners->transform())) continue;
        allItems.emplace_back(tile);
    }
    // The list is complete before the first tile is initialised. A tile whose Init throws is
    // logged and stays in allItems, and the tiles after it are still initialised.
    for (const engine::Ref<ItemShop>& tile : allItems) {
        ItemShop* item = tile.get();
        if (!item) continue;
        try {
            item->Init(isActive);
        } catch (const std::exception& e) {
            engine::Log::Error("Shop: the tile " + EnumText::Name(item->sku) + " is skipped: " + e.what());
        }
    }
}

void ShopCtrl::InitGroupOffer() {
    // All slots are switched off first, so with three slots and two offers the third stays hidden,
    // and without an OfferController none is left showing an old offer.
    for (const auto& slot : GroupOfferShopObj)
        if (game::GroupOfferShopObj* s = slot.get()) s->DeActive();
    const OfferController* offers = OfferController::instance;
    if (!offers || !offers->groupOfferSystem) return;
    const auto& list = offers->groupOfferSystem->OfferCollection;
    // Slots and offers are paired by index up to the shorter list. A null slot uses up its offer:
    // the offer at that index is not moved on to the next slot.
    for (size_t i = 0; i < list.size() && i < GroupOfferShopObj.size(); ++i) {
        game::GroupOfferShopObj* slot = GroupOfferShopObj[i].get();
        if (!slot) continue;
        try {
            slot->init(list[i]);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Shop: a group-offer slot is skipped: ") + e.what());
        }
    }
}

void ShopCtrl::InitOffer() {
    // The layout group is off while the offer window fills and comes back on afterwards, so it
    // arranges the finished content and not each step.
    if (verticalLayoutGroup) verticalLayoutGroup->setEnabled(false);
    if (offerWindow) offerWindow->Init();
    if (verticalLayoutGroup) verticalLayoutGroup->setEnabled(true);
}

// Gem is also the answer when no gathered tile has this SKU, so the result alone does not tell a
// gem product from an unknown one.
Currency ShopCtrl::GetCurrency(ShopSKU sku) const {
    if (const ShopItem* item = GetShopItem(sku)) return item->myData.currency;
    return Currency::Gem;
}

// Matches on the tile's own SKU value, while SnapItem and GetPositionItem compare the Sku text of
// its entry. The pointer leads into the tile and is good only as long as the tile lives.
ShopItem* ShopCtrl::GetShopItem(ShopSKU sku) const {
    for (const engine::Ref<ItemShop>& tile : allItems)
        if (ItemShop* item = tile.get(); item && item->ShopItem.SKU == sku) return &item->ShopItem;
    return nullptr;
}

// ---- Scrolling --------------------------------------------------------------------------------

void ShopCtrl::SnapToItem(const std::string& item) {
    // SnapItem needs the page open and its tiles gathered. The bottom bar opens the page through
    // its first tab; without a bar, Init does it directly.
    if (UiCtrl::ins && UiCtrl::ins->downBtns)
        UiCtrl::ins->downBtns->BtnClick(0, false);
    else
        Init();
    snappedItem = item;
    SnapItem(item);
}

void ShopCtrl::SnapItem(const std::string& item) {
    // The positions read below come from the layout, so it is brought up to date first; otherwise
    // the target would be computed from old places.
    if (contentPanel) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(contentPanel.get());
    const ItemShop* found = nullptr;
    for (const engine::Ref<ItemShop>& tile : allItems) {
        const ItemShop* candidate = tile.get();
        if (!candidate) continue;
        // A tile matches when one of its prizes has a name starting with the text; its own Sku is
        // tried after that. The search stops at the first matching tile, so list order decides
        // between several. As a prefix test, "Offer1" would also accept "Offer10".
        for (const Prize& unit : candidate->ShopItem.myData.Extradata->UnitCollection)
            if (unit.Data().rfind(item, 0) == 0) found = candidate;
        if (!found && candidate->ShopItem.myData.Sku.rfind(item, 0) == 0) found = candidate;
        if (found) break;
    }
    if (!contentPanel) return;
    float target = 0;
    if (!found) {
        engine::Log::Debug("Not Found");
    } else {
        // Both positions in the scroll view's space: the content's minus the tile's.
        const engine::Transform& space = scrollRect ? scrollRect->transform() : contentPanel->transform();
        // Taking the difference makes the result independent of the current scroll: content at 0
        // and tile at -600 give 600, and once scrolled there, content at 600 and tile at 0 give
        // 600 again.
        const float content = space.InverseTransformPoint(contentPanel->transform().position()).y;
        const float tile = space.InverseTransformPoint(found->transform().position()).y;
        target = content - tile;
    }
    // The x position is kept in both cases, and y as well when nothing was found, so a failed
    // search leaves the page where it is.
    const engine::Vector2 at = contentPanel->anchoredPosition();
    contentPanel->SetAnchoredPosition({at.x, found ? target : at.y});
}

void ShopCtrl::Click_GoToOffer(engine::ui::RectTransform* target) {
    if (!target || !contentPanel || !scrollRect || !scrollRect->viewport()) return;
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(contentPanel.get());
    const engine::ui::RectTransform* viewport = scrollRect->viewport();
    // Local positions are relative to each parent, so this fits a target placed directly in the
    // content. With the viewport at y 0 and 1000 high, and a target at y -900 and 200 high, the
    // content goes to -(0 - 900 - 500 + 100) = 1300.
    const engine::Vector3 v = viewport->transform().localPosition(), t = target->transform().localPosition();
    contentPanel->transform().SetLocalPosition(
        {-(v.x + t.x), -(v.y + t.y - viewport->rect().height / 2 + target->rect().height / 2), 0});
}

// Adds the anchored positions of the content, the tile and the tile's parent, so the result moves
// as the page scrolls. The Sku must match exactly, not by prefix. An unknown product gives the
// zero vector.
engine::Vector2 ShopCtrl::GetPositionItem(const std::string& sku) const {
    for (const engine::Ref<ItemShop>& tile : allItems) {
        const ItemShop* item = tile.get();
        if (!item || item->ShopItem.myData.Sku != sku) continue;
        engine::Vector2 sum = contentPanel ? contentPanel->anchoredPosition() : engine::Vector2{};
        if (auto* own = item->gameObject()->GetComponent<engine::ui::RectTransform>()) sum = sum + own->anchoredPosition();
        if (engine::Transform* up = item->transform().parent())
            if (auto* parent = up->gameObject()->GetComponent<engine::ui::RectTransform>()) sum = sum + parent->anchoredPosition();
        return sum;
    }
    return {};
}

// Works when the tile's Sku text equals the enum member's name, since that name is what gets
// searched for.
engine::Vector2 ShopCtrl::GetPositionItem(ShopSKU sku) const { return GetPositionItem(EnumText::Name(sku)); }

void ShopCtrl::ShowMSGNeedCard() {
    if (!MsgCTRL::ins) return;
    // The answer arrives later, when the page may be gone, so the callback holds a Ref and asks it
    // again before using the page.
    engine::Ref<ShopCtrl> self(this);
    MsgCTRL::ins->Init("مقدار ناکافی", "msg_Description_NeedCard", MsgType::question, [self](bool yes) {
        if (!yes) return;
        // The popup is closed before the shop is brought up, and this happens even if the page
        // itself no longer exists.
        if (UiCtrl::ins && UiCtrl::ins->detailsCardCtrl) UiCtrl::ins->detailsCardCtrl->Close();
        if (ShopCtrl* shop = self.get()) shop->SnapToItem("Offer1");
    });
}

// ---- Pack purchases ---------------------------------------------------------------------------

void ShopCtrl::Click(const ShopData&) { engine::Log::Debug("Click Buy"); }

void ShopCtrl::ApplyBuyCoin(const ShopData& data) {
    PrizeClaim::Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("sku", data.Sku);
    body.Set("token", "");
    engine::Ref<ShopCtrl> self(this);
    // The callback copies the entry because it runs after this method has returned, when the
    // caller's reference may no longer hold.
    PrizeClaim::Send("applayCoin", std::move(body), [self, data](const engine::HttpResponse& response) {
        PrizeClaim::Loading(false);
        ShopCtrl* shop = self.get();
        if (!shop) return;
        // Coins, gems and the event are all handled below this check, so a failed request changes
        // nothing on screen but the message.
        if (response.status != 200) return ShowFailed();
        if (CollectionController::instance)
            CollectionController::instance->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, data.Count));
        else if (TopMenu* wallet = Wallet())
            wallet->AddCoin(data.Count);  // no fly-in layer: the coins are still credited
        // Both amounts come from the local entry, as the answer's body is not read here. The price
        // comes off the gems; the entry's currency goes into the event.
        if (TopMenu* wallet = Wallet()) wallet->DecGem(data.Price);
        shop->SendBuyEvent(data.Sku, data.Price, data.currency, "OfferPack", true);
    });
}

void ShopCtrl::ApplyBuyCrystal(const ShopData& data) {
    PrizeClaim::Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("sku", data.Sku);
    body.Set("token", "");
    engine::Ref<ShopCtrl> self(this);
    PrizeClaim::Send("applayCrystal", std::move(body), [self, data](const engine::HttpResponse& response) {
        PrizeClaim::Loading(false);
        ShopCtrl* shop = self.get();
        if (!shop) return;
        if (response.status != 200) return ShowFailed();
        // This refusal arrives with status 200 and as plain text, so it must be caught before the
        // body is parsed and before any gems are taken.
        if (response.body == "notValid") return ShowBox("Buy_Title_NotValid", "Buy_Description_NotValid", MsgType::info);
        TopMenu* wallet = Wallet();
        // The gems are taken before the crystal total is read, so they go down even when the
        // answer holds no total.
        if (wallet) wallet->DecGem(data.Price);
        const std::optional<int32_t> crystal = AnswerCrystal(response.body);
        if (!crystal) {
            // The purchase went through but the new total is unknown: the crystals stay as shown.
            engine::Log::Error("Shop: the answer of applayCrystal holds no \"crystal\"; the crystals are not updated");
        } else if (wallet) {
            // The fly-in shows the gain, so it must be computed before SetCrystal: with 120 in the
            // wallet and 200 in the answer it is 80, while afterwards it would be 0. Subtracting
            // in 64 bits keeps the intermediate result from overflowing.
            if (CollectionController::instance)
                CollectionController::instance->AddTask(
                    NodeInstantiateCollecting(TypeParticle::Crystal, static_cast<int32_t>(int64_t{*crystal} - wallet->Crystal())));
            wallet->SetCrystal(*crystal);
        }
        LogShop(data.Sku, "Buy");
        shop->SendBuyEvent(data.Sku, data.Price, data.currency, "Cerystal", true);
    });
}

void ShopCtrl::ApplyBuyLegendary(const ShopData& data) {
    // With Count 2 and CountMax 5 the call is Range(2, 6), whose upper end is excluded, so 2 to 5
    // can come out. A CountMax of 0 or below Count leaves the amount fixed at Count.
    int32_t amount = data.Count;
    if (data.CountMax != 0 && data.CountMax >= data.Count)
        amount = engine::Random::Range(data.Count, data.CountMax + 1);
    // A name that is no SKU becomes None, which allows no new card and later selects the
    // OfferLegend3 chest.
    const ShopSKU sku = EnumText::TryParse<ShopSKU>(data.Sku).value_or(ShopSKU::None);
    std::vector<Prize> prizes = GetPrizeLegend(amount, sku == ShopSKU::Legendary3);
    if (prizes.empty()) {
        // No Legendary unit can be drawn: nothing is bought (no crystals for no card).
        engine::Log::Error("Shop: no Legendary unit to draw for " + data.Sku + "; the pack is not bought");
        return ShowFailed();
    }
    // The bundle supplies the hero prize's amount, while the hero itself is drawn here. Trainer
    // stands twice among the four entries, so it comes up in half of the draws, and Arash and Hadi
    // in a quarter each.
    if (!data.Extradata->HeroCollection.empty()) {
        static constexpr std::array<HeroType, 4> kHeroes = {HeroType::Trainer, HeroType::Trainer, HeroType::Arash,
                                                            HeroType::Hadi};
        prizes.emplace_back(0, PrizeType::Hero, data.Extradata->HeroCollection.front(),
                            EnumText::Name(kHeroes[static_cast<size_t>(engine::Random::Range(0, 4))]));
    }
    PrizeClaim::Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("sku", data.Sku);
    body.Set("price", data.Price);
    // The cards are already drawn at this point, and the callback keeps a copy of the same list,
    // so the chest shows the cards that were sent.
    body.Set("prizes", PrizeClaim::ToJson(prizes));
    body.Set("version", 1);
    engine::Ref<ShopCtrl> self(this);
    PrizeClaim::Send("applayLegendery", std::move(body), [self, data, sku, prizes](const engine::HttpResponse& response) {
        PrizeClaim::Loading(false);
        ShopCtrl* shop = self.get();
        if (!shop) return;
        if (response.status != 200) return ShowFailed();
        // Every SKU other than Legendary1 and Legendary2 takes the last branch.
        const ChestType chest = sku == ShopSKU::Legendary1   ? ChestType::OfferLegend1
                                : sku == ShopSKU::Legendary2 ? ChestType::OfferLegend2
                                                             : ChestType::OfferLegend3;
        // The chest opens before the crystal total is read, so the cards are shown even when the
        // answer lacks it.
        shop->OpenChestAnimation(chest, prizes);
        LogShop(data.Sku, "Buy");
        // The wallet is set to the total in the answer; data.Price is not subtracted locally, as
        // that would charge twice.
        const std::optional<int32_t> crystal = AnswerCrystal(response.body);
        if (!crystal)
            engine::Log::Error("Shop: the answer of applayLegendery holds no \"crystal\"; the crystals are not updated");
        else if (TopMenu* wallet = Wallet())
            wallet->SetCrystal(*crystal);
        shop->SendBuyEvent(data.Sku, data.Price, data.currency, "Legendary", true);
    });
}

// Only displays the prizes. Without the animation in the scene the purchase still stands, and the
// callers carry on with their wallet and event steps.
void ShopCtrl::OpenChestAnimation(ChestType type, const std::vector<Prize>& prizes) const {
    AnimOpenChestController* anim = UiCtrl::ins ? UiCtrl::ins->AnimOpenChestController.get() : nullptr;
    if (!anim) return engine::Log::Error("Shop: no chest animation in the scene; the goods are not shown");
    anim->Init(type, prizes);
}

// ---- Legendary draw ---------------------------------------------------------------------------

bool ShopCtrl::CanTakeNewLegendary() const {
    // A missing key counts as a new card just given. The first draw on a device therefore brings
    // none and stores 0, and a later draw that allows new cards may bring one and stores 1, which
    // holds back the next.
    return engine::PlayerPrefs::HasKey(kIsNewLegendary) && engine::PlayerPrefs::GetInt(kIsNewLegendary, 1) == 0;
}

void ShopCtrl::SaveLegendary(bool gaveNewCard) {
    engine::PlayerPrefs::SetInt(kIsNewLegendary, gaveNewCard ? 1 : 0);
    engine::PlayerPrefs::Save();
}

// Removes the ignored units in place, keeps the order of the others and returns how many went.
int ShopCtrl::IgnoreCard(std::vector<UnitName>& units) {
    const std::vector<UnitName> ignored = IgnoredUnits();
    const size_t before = units.size();
    std::erase_if(units, [&](UnitName u) { return std::find(ignored.begin(), ignored.end(), u) != ignored.end(); });
    return static_cast<int>(before - units.size());
}

int ShopCtrl::IgnoreCard(std::vector<UnitData>& units) {
    const std::vector<UnitName> ignored = IgnoredUnits();
    const size_t before = units.size();
    std::erase_if(units, [&](const UnitData& u) {
        return std::find(ignored.begin(), ignored.end(), u._unit) != ignored.end();
    });
    return static_cast<int>(before - units.size());
}

// Draws at most one unit the player lacks, then puts the remaining count on a single random unit.
// With count 3, a new card allowed, A and B owned and A, B and C in the table, the result is one C
// plus two of either A or B.
std::vector<Prize> ShopCtrl::GetPrizeLegend(int32_t count, bool canNewCard) {
    std::vector<Prize> prizes;
    bool gaveNewCard = false;
    const bool considerNew = canNewCard && CanTakeNewLegendary();
    // This list stays unfiltered: the ignore list limits which new cards can appear, but an
    // ignored unit the player already owns can still be drawn for copies.
    std::vector<UnitName> owned = OwnedLegendary();
    if (considerNew) {
        std::vector<UnitName> table = TableLegendary();
        // Equal sizes are taken to mean that the player owns the whole table, so there is nothing
        // new to look for.
        if (owned.size() != table.size()) {
            std::vector<UnitName> ownedLeft = owned;
            IgnoreCard(table);
            IgnoreCard(ownedLeft);
            // Compared again without the ignored units, so a unit that cannot be won does not
            // count as missing. With A, B and C in the table, A and B owned and C ignored, both
            // sides hold 2 and no new card is drawn.
            if (table.size() != ownedLeft.size()) {
                std::erase_if(table, [&](UnitName u) { return std::find(owned.begin(), owned.end(), u) != owned.end(); });
                if (!table.empty()) {
                    prizes.emplace_back(1, PrizeType::card, 1, EnumText::Name(ExtensionMethods::GetRandom(table)));
                    gaveNewCard = true;
                    // The new card is part of the pack's amount, so one copy fewer is left for the
                    // owned unit.
                    --count;
                }
            }
        }
    }
    // One unit receives the whole remaining count; there is no separate draw for each card.
    if (!owned.empty()) {
        prizes.emplace_back(1, PrizeType::card, count, EnumText::Name(ExtensionMethods::GetRandom(owned)));
    } else {
        // With nothing owned the draw falls back to the table without the ignored units. If that
        // is empty too, the result can be empty, and ApplyBuyLegendary then refuses the pack
        // before sending anything.
        std::vector<UnitName> table = TableLegendary();
        IgnoreCard(table);
        if (!table.empty())
            prizes.emplace_back(1, PrizeType::card, count + (gaveNewCard ? 1 : 0),
                                EnumText::Name(ExtensionMethods::GetRandom(table)));
    }
    // Stored after every draw, including those that could not bring a new card, so a pack of any
    // kind makes the next new card possible again.
    SaveLegendary(gaveNewCard);
    return prizes;
}

// ---- Offer purchases --------------------------------------------------------------------------

void ShopCtrl::Click(std::shared_ptr<OfferData> offer) {
    if (!offer) return;
    // Remembered before the currency is looked at: an offer priced in gems, coins or crystals is
    // bought at once, while any other waits here until ApplayLastTryOfferData is called.
    LastTryofferData = std::move(offer);
    if (LastTryofferData->Currency == Currency::Gem || LastTryofferData->Currency == Currency::Coin ||
        LastTryofferData->Currency == Currency::Crystal)
        ApplayLastTryOfferData();
}

void ShopCtrl::ApplayLastTryOfferData() {
    // OfferAnswer clears the remembered offer after a successful purchase, so a repeated call ends
    // here instead of buying again.
    if (!LastTryofferData) return engine::Log::Error("Shop: no offer to buy");
    ApplyBuyOffer(*LastTryofferData);
}

void ShopCtrl::ApplyBuyOffer(const OfferData& offer) {
    // The prizes are rolled before anything is sent; when the roll gives no result, the player
    // gets a message and no request goes out.
    std::optional<std::vector<Prize>> prizes = ChestCTRL::CalcPrize(offer.Content->GetPrize(), ChestType::None);
    if (!prizes) return ShowBox("Buy_Title_NotValid", "Buy_Description_ContBuy");
    ApplyOfferSystem(offer.Price, EnumText::Name(offer.Sku), offer.Currency, std::move(*prizes), offer.Name);
}

void ShopCtrl::ApplyBuyOfferV2(const ShopData& data) {
    const Exterdata& bundle = *data.Extradata;
    std::vector<Prize> cards;
    // The cards are numbered on their own from 1, because they go through CalcPrize separately
    // from the currency amounts below.
    int32_t index = 1;
    for (const CardExterdata& entry : bundle.CardCollection) cards.emplace_back(index++, PrizeType::card, entry.Count(), entry.data);
    std::vector<Prize> prizes;
    int32_t number = 1;
    // An empty list adds no prize and uses no number, so a bundle with coins and crystals but no
    // gems numbers them 1 and 2.
    auto amount = [&](const std::vector<int32_t>& list, PrizeType type) {
        if (!list.empty()) prizes.emplace_back(number++, type, ExtensionMethods::Pick(list));
    };
    amount(bundle.CoinCollection, PrizeType::coin);
    amount(bundle.GemCollection, PrizeType::gem);
    amount(bundle.CrystalCollection, PrizeType::Crystal);
    const ShopSKU sku = EnumText::TryParse<ShopSKU>(data.Sku).value_or(ShopSKU::None);
    // This kind steers the card roll only; OfferAnswer picks the chest for the animation itself,
    // from the SKU text.
    const ChestType chest = sku == ShopSKU::Offer1   ? ChestType::OfferSilver
                            : sku == ShopSKU::Offer2 ? ChestType::OfferGold
                            : sku == ShopSKU::Offer3 ? ChestType::OfferCrystal
                                                     : ChestType::None;
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(cards, chest);
    if (!rolled) return ShowBox("Buy_Title_NotValid", "Buy_Description_ContBuy");
    // The currency amounts come first in the list and the rolled cards follow.
    prizes.insert(prizes.end(), rolled->begin(), rolled->end());
    // The empty name keeps "nameOffer" out of the request and the event, and tells OfferAnswer
    // that there is no card offer to mark.
    ApplyOfferSystem(data.Price, data.Sku, data.currency, std::move(prizes), "");
}

void ShopCtrl::ApplyOfferSystem(int32_t Price, const std::string& sku, Currency currency,
                                std::vector<Prize> prizeCollection, const std::string& nameOffer) {
    // Offer3 carries one random hero on top of its bundle. Without a hero table the offer is still
    // sent, just without that prize.
    if (sku == "Offer3") {
        std::vector<HeroType> heroes;
        if (HeroDataCTRL::ins)
            for (const HeroData& hero : HeroDataCTRL::ins->GetHeroCollection()) heroes.push_back(hero._hero);
        if (heroes.empty())
            engine::Log::Error("Shop: no hero table; Offer3 is sent without its hero");
        else
            prizeCollection.emplace_back(0, PrizeType::Hero, 1, EnumText::Name(ExtensionMethods::GetRandom(heroes)));
    }
    engine::Json body = engine::Json::MakeObject();
    body.Set("sku", sku);
    body.Set("price", Price);
    if (!nameOffer.empty()) body.Set("nameOffer", nameOffer);
    // The list must be written into the body before the callback below takes it over by move.
    body.Set("prizes", PrizeClaim::ToJson(prizeCollection));
    body.Set("currency", EnumText::Name(currency));
    if (sku == "Offer3") body.Set("version", 1);
    PrizeClaim::Loading(true);
    engine::Ref<ShopCtrl> self(this);
    PrizeClaim::Send("ApplyOfferSystem", std::move(body),
                     [self, Price, sku, currency, prizes = std::move(prizeCollection), nameOffer](const engine::HttpResponse& response) {
                         PrizeClaim::Loading(false);
                         if (ShopCtrl* shop = self.get()) shop->OfferAnswer(response, Price, sku, currency, prizes, nameOffer);
                     });
}

void ShopCtrl::OfferAnswer(const engine::HttpResponse& response, int32_t price, const std::string& sku,
                           Currency currency, const std::vector<Prize>& prizes, const std::string& nameOffer) {
    // Both refusals return before any state changes, and the remembered offer is kept, so
    // ApplayLastTryOfferData can try it again.
    if (response.status != 200) return ShowBox("Buy_Title_NotValid", "Buy_Description_ContBuy");
    if (response.body == "notValid") return ShowBox("Buy_Title_NotValid", "Buy_Description_NotValid", MsgType::info);
    // The price comes off in the currency paid; a store price changes no wallet.
    if (TopMenu* wallet = Wallet()) {
        if (currency == Currency::Gem) wallet->DecGem(price);
        else if (currency == Currency::Coin) wallet->AddCoin(-price);
        else if (currency == Currency::Crystal) wallet->AddCrystal(-price);
    }
    // The event adds 1 to the profile's purchase count for this purchase, so it goes out before
    // the purchase is recorded in the profile.
    SendBuyEvent(sku, price, currency, "Offer", false, nameOffer);
    if (profile* user = User()) user->AddToBuyGods(ShopData(sku, 1, price));
    ChestType chest = ChestType::None;
    if (sku == "Legend1") chest = ChestType::OfferLegend1;
    else if (sku == "Legend2") chest = ChestType::OfferLegend2;
    else if (sku == "Legend3" || sku == "Legend4") chest = ChestType::OfferLegend3;
    else if (sku == "Epic1" || sku == "Epic2" || sku == "Epic3") chest = ChestType::OfferCrystal;
    OpenChestAnimation(chest, prizes);
    // A card offer bought is marked, so its icon, banner and popup go at once and it cannot be
    // bought twice.
    if (OfferController* offers = OfferController::instance; offers && !nameOffer.empty()) {
        // The loop flags every unbought offer of that name, and the collection is saved once
        // afterwards, only if something changed.
        bool marked = false;
        for (const auto& offer : offers->chackOfferCollection)
            if (offer && offer->Name == nameOffer && !offer->Buyed) marked = offer->Buyed = true;
        if (marked) offers->Save();
    }
    // The offer is marked before these two calls, so whatever they refresh already finds it
    // bought.
    if (UiCtrl::ins) UiCtrl::ins->BuyOffer();
    if (metaDataHndlr::ins) metaDataHndlr::ins->RefreshSegment();
    // Dropping the offer here keeps a later ApplayLastTryOfferData from sending the finished
    // purchase again.
    LastTryofferData.reset();
}

void ShopCtrl::SendBuyEvent(const std::string& sku, int32_t price, Currency currency, const std::string& category,
                            bool withMarket, const std::string& nameOffer) const {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    // Only the report is lost here; the purchase itself is not affected.
    if (!backend) return engine::Log::Warning("Shop: no backend client; the purchase event is not sent");
    const profile* user = User();
    engine::Json data = engine::Json::MakeObject();
    data.Set("DayBuy", user ? user->myMetaData.GetDay() : 0);
    data.Set("LoginCount", user ? user->myMetaData.LoginCount() : 0);
    // The current purchase is counted in: 4 earlier ones give 5, and without a profile the value
    // is 1.
    data.Set("BuyCount", user ? user->GetCountBuy() + 1 : 1);
    data.Set("Level", user ? user->userLevel : 0);
    data.Set("WinRate", user ? user->myMetaData.WinRate() : 0);
    data.Set("PlayCount", user ? user->myMetaData.PlayCount() : 0);
    data.Set("Sku", sku);
    data.Set("Price", price);
    data.Set("Currency", EnumText::Name(currency));
    data.Set("category", category);
    if (!nameOffer.empty()) data.Set("NameOffer", nameOffer);
    if (withMarket) data.Set("Market", EnumText::Name(backend->mymarket));
    data.Set("IndexArena", ArenaIndex());
    backend->SendAnalyticEvent(Eventcategory::Business, data, "Buy");
}

// ---- Offer price search -----------------------------------------------------------------------

ShopData ShopCtrl::GetShopData(ShopSKU sku) const {
    // Without remote configuration an empty node is passed on, and ShopData throws DataError for a
    // null one, so callers have to be ready to catch it.
    RemoteConfig* config = RemoteConfig::ins;
    return ShopData(config ? config->FindConfigJson(EnumText::Name(sku)) : JsonNode());
}

std::vector<ShopSKU> ShopCtrl::GetSkuOfferCollection() const {
    std::vector<ShopSKU> out;
    // The members' order carries over into the result, and GetAroundSKUAsPrice relies on it to
    // settle ties.
    for (const EnumMember& m : EnumInfo<ShopSKU>::members) {
        const auto sku = static_cast<ShopSKU>(m.value);
        RemoteConfig* config = RemoteConfig::ins;
        JsonNode value = config ? config->FindConfigJson(m.name) : JsonNode();
        if (value.IsNull()) continue;  // most products are no remote value of their own
        // An entry that cannot be read, for example because of an unknown currency name, is logged
        // and left out without ending the scan.
        try {
            if (ShopData(value).IsOffer) out.push_back(sku);
        } catch (const std::exception& e) {
            engine::Log::Warning("ShopCtrl: the shop entry " + std::string(m.name) + " is skipped: " + e.what());
        }
    }
    return out;
}

ShopData ShopCtrl::GetAroundSKUAsPrice(Currency currency, int32_t price) const {
    // This placeholder comes back when no entry is near enough, so a caller recognises that case
    // by the Sku "None".
    ShopData kept("None", 0, 0);
    // The difference is taken in 64 bits, so prices far apart cannot overflow int32_t.
    auto distance = [price](int32_t p) { return std::llabs(static_cast<long long>(p) - price); };
    for (ShopSKU sku : GetSkuOfferCollection()) {
        ShopData entry;
        try {
            entry = GetShopData(sku);
        } catch (const std::exception&) {
            continue;  // reported by the scan
        }
        // For a price of 100 the placeholder is 100 away: an entry at 150 replaces it, one at 120
        // replaces that, and one at 200 would not have replaced the placeholder, being no nearer.
        if (entry.currency == currency && distance(entry.Price) < distance(kept.Price)) kept = entry;
    }
    return kept;
}

}  // namespace game
