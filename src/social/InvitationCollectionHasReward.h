#pragma once
// The top invitation reward of "InvitedSystem" ("InvitationCollectionHasReward"): earned once
// NeedCount invited friends meet the first condition; it gives its first prize.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"
#include "social/AwardedProgres.h"

namespace game {

class InvitationCollectionHasReward {
public:
    InvitationCollectionHasReward() = default;
    // Reads {"needCount" (default 0), "if": [steps], "prizes": [prize lines]}.
    explicit InvitationCollectionHasReward(const JsonNode& json);

    // The first condition; nullptr when there is none.
    const AwardedProgres* Condition() const;
    // The first prize; nullptr when there is none.
    const Prize* FirstPrize() const;

    int32_t NeedCount = 0;
    std::vector<AwardedProgres> AwardedProgresCollectopn;
    std::vector<Prize> PrizeCollection;
};

}  // namespace game
