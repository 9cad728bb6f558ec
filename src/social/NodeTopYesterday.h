#pragma once
// One row of the previous period's ranking: the leaderboard row (rank, score, name, profile on
// tap) with the rank's gift chests as icons, one per chest kind with its count, and the opener of
// the claim window for the player's own row.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shop/ChestType.h"
#include "social/GetPrizeDaily.h"
#include "social/LeaderBord.h"
#include "social/NodeLeaderBord.h"

namespace game {

class ShowDetailGift;

class NodeTopYesterday : public NodeLeaderBord {
public:
    static constexpr const char* KEY_SIZE_ICON = "<size=80%>";
    static constexpr const char* KEY_SIZE_TEXT = "<size=100%>";

    // Keeps the chest list; when shown, one icon per distinct chest kind in first-appearance
    // order with its count, and every other icon of the row hidden; not shown: no icons.
    void SetGift(std::vector<ChestType> _gift, bool isShow);
    // The gift icon at `index`, made from prf_Gift when missing; none without a template.
    ShowDetailGift* ChestAdd(size_t index);
    // Opens the claim window for this row's gift.
    void TakePrize(LeaderBord leaderBord, GetPrizeDaily::Taken taken);

    std::vector<ChestType> gift;
    std::vector<engine::Ref<ShowDetailGift>> giftCollection;
    engine::Prefab prf_Gift;
    engine::Ref<engine::GameObject> pivotGiftCollection;
};

}  // namespace game
