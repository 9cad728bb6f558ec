/*
 * Fills the shop's offer window with one banner per active card offer. Init asks OfferController
 * for the list, reuses the banner at each index or makes one from the template, hands it the offer
 * and, where one is known, the picture of the offer's unit. Banners past the end of the list are
 * hidden and kept for later calls.
 */
#include "shop/OfferWindow.h"

#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shop/ItemShop.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"

namespace game {
namespace {

// The first prize whose data names a unit other than None decides; prizes that name no unit are
// passed over.
UnitName UnitOf(const OfferData& offer) {
    for (const Prize& prize : offer.Content->GetPrize())
        if (auto unit = EnumText::TryParse<UnitName>(prize.Data()); unit && *unit != UnitName::None) return *unit;
    return UnitName::None;
}

}  // namespace

void OfferWindow::Init() {
    const OfferController* offers = OfferController::instance;
    const OfferController::Offers list = offers ? offers->GetData(TypeOffer::Card) : OfferController::Offers{};
    // Off while tiles are added and hidden, so the layout is worked out once at the end.
    if (verticalLayoutGroup) verticalLayoutGroup->setEnabled(false);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= itemCollection.size() || !itemCollection[i]) {
            engine::GameObject* made = item.valid() ? item.Instantiate(&transform()) : nullptr;
            ItemShop* banner = made ? made->GetComponent<ItemShop>() : nullptr;
            if (!banner) {
                engine::Log::Error("OfferWindow: the banner template makes no shop tile");
                break;
            }
            // An emptied slot is refilled in place; otherwise i equals the size, so appending
            // keeps each tile at its offer's index.
            if (i < itemCollection.size())
                itemCollection[i] = banner;
            else
                itemCollection.emplace_back(banner);
        }
        ItemShop* banner = itemCollection[i].get();
        banner->Init(list[i]);
        // An offer without a unit keeps the banner's picture; the later offers are still drawn.
        const UnitName unit = list[i] ? UnitOf(*list[i]) : UnitName::None;
        if (unit == UnitName::None) continue;
        if (auto it = spriteOfferCollection.find(unit); it != spriteOfferCollection.end()) banner->SetBack(it->second);
    }
    // A banner whose offer left the list would still sell it.
    for (size_t i = list.size(); i < itemCollection.size(); ++i)
        if (ItemShop* banner = itemCollection[i].get()) banner->gameObject()->SetActive(false);
    // Enabled before the forced rebuild, so that the rebuild counts this group in.
    if (verticalLayoutGroup) verticalLayoutGroup->setEnabled(true);
    if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace game
