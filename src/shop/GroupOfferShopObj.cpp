/*
 * Fills one shop slot from an offer and decides whether the slot is visible at all. init first
 * gives every item view its item or hides it, then looks for one item worth showing; only then are
 * the decorations, the slot object and the countdown switched on. With no such item, everything is
 * hidden through DeActive.
 */
#include "shop/GroupOfferShopObj.h"

#include <exception>

#include "cards/StickerName.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/UnitName.h"
#include "engine/Log.h"
#include "shell/ClockController.h"
#include "shop/GroupOffer.h"
#include "shop/GroupOfferItemUI.h"

namespace game {
namespace {

// An item the slot can show: cards of a unit, or a sticker.
bool Names(const GroupOfferItem* item) {
    // Empty slots, unparsable names and other prize kinds all count as nothing to show.
    if (!item) return false;
    if (item->IsPrize(PrizeType::card))
        return ExtensionMethods::ToEnum(item->Prize.Data(), UnitName::None, false) != UnitName::None;
    if (item->IsPrize(PrizeType::Sticker))
        return ExtensionMethods::ToEnum(item->Prize.Data(), StickerName::None, false) != StickerName::None;
    return false;
}

}  // namespace

void GroupOfferShopObj::init(std::shared_ptr<GroupOffer> _offer) {
    offer = std::move(_offer);
    if (!offer) return DeActive();
    const auto& items = offer->offerCollection;
    for (size_t i = 0; i < list.size(); ++i) {
        GroupOfferItemUI* view = list[i].get();
        if (!view) continue;
        // The offer may hold fewer items than there are views, for example after empty slots were
        // left out on saving; the surplus views get null and are hidden.
        std::shared_ptr<GroupOfferItem> item = i < items.size() ? items[i] : nullptr;
        if (!item) {
            view->DeActive();
            continue;
        }
        // An exception while drawing hides only that view, and the loop goes on with the others.
        try {
            view->init(this, item);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("GroupOfferShopObj: an item of ") + offer->NameOffer + " is hidden: " + e.what());
            view->DeActive();
        }
    }
    // One nameable item is enough: the loop shows the slot and returns, so reaching the end means
    // that none was found.
    for (const auto& item : items) {
        if (!Names(item.get())) continue;
        SetActiveObjects(true);
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
        if (ClockController* clock = clockController.get()) clock->Init(offer->endUnixTime, false);
        return;
    }
    DeActive();
}

void GroupOfferShopObj::DeActive() {
    SetActiveObjects(false);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void GroupOfferShopObj::SetActiveObjects(bool show) {
    for (const auto& object : objectCollection)
        if (engine::GameObject* o = object.get(); o && o->activeSelf() != show) o->SetActive(show);
}

}  // namespace game
