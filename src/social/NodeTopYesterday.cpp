/*
 * Adds gift icons and the claim step to a leaderboard row. SetGift stores the chests and groups
 * them by kind, ChestAdd grows the pool of icons on demand, and TakePrize hands the stored list
 * and the row's rank to the claim window, so both have to be set before it.
 */
#include "social/NodeTopYesterday.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/UiCtrl.h"
#include "social/ShowDetailGift.h"

namespace game {

// Icons are reused from call to call: chests A, B, A fill icon 0 with A and 2 and icon 1 with B
// and 1, and later icons left from a longer list are hidden.
void NodeTopYesterday::SetGift(std::vector<ChestType> _gift, bool isShow) {
    gift = std::move(_gift);
    size_t shown = 0;
    if (isShow) {
        std::vector<std::pair<ChestType, int32_t>> kinds;
        for (ChestType chest : gift) {
            auto it = std::find_if(kinds.begin(), kinds.end(), [chest](const auto& k) { return k.first == chest; });
            if (it == kinds.end()) kinds.emplace_back(chest, 1);
            else ++it->second;
        }
        for (const auto& [chest, count] : kinds) {
            ShowDetailGift* icon = ChestAdd(shown);
            if (!icon) break;
            icon->gameObject()->SetActive(true);
            icon->Init(chest, count);
            ++shown;
        }
    }
    for (size_t i = shown; i < giftCollection.size(); ++i)
        if (ShowDetailGift* icon = giftCollection[i].get()) icon->gameObject()->SetActive(false);
}

ShowDetailGift* NodeTopYesterday::ChestAdd(size_t index) {
    // Fills the list up to the index, so the positions have no gap.
    while (giftCollection.size() <= index) {
        if (!prf_Gift.valid()) return nullptr;
        engine::GameObject* made =
            prf_Gift.Instantiate(pivotGiftCollection ? &pivotGiftCollection->transform() : &transform());
        ShowDetailGift* icon = made ? made->GetComponent<ShowDetailGift>() : nullptr;
        if (!icon) return nullptr;
        giftCollection.emplace_back(icon);
    }
    return giftCollection[index].get();
}

void NodeTopYesterday::TakePrize(LeaderBord leaderBord, GetPrizeDaily::Taken taken) {
    if (!uiCtrl) uiCtrl = UiCtrl::ins;
    GetPrizeDaily* window = uiCtrl ? uiCtrl->GetPrizeDaily.get() : nullptr;
    if (!window) {
        engine::Log::Warning("NodeTopYesterday: no claim window for the gift of rank " + std::to_string(rank));
        return;
    }
    window->Init(gift, std::move(taken), rank, leaderBord);
}

}  // namespace game
