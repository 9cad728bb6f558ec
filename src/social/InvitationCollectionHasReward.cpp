/*
 * Reads the top reward from its JSON node, with the conditions and prizes kept as lists of which
 * the accessors hand out just the first entry.
 */
#include "social/InvitationCollectionHasReward.h"

#include "data/ExtensionMethods.h"
#include "progression/PrizeLines.h"

namespace game {

InvitationCollectionHasReward::InvitationCollectionHasReward(const JsonNode& json)
    : NeedCount(ExtensionMethods::GetJsonValue(json["needCount"], int32_t{0})),
      PrizeCollection(PrizeLines::Read(json["prizes"], "InvitedSystem top reward")) {
    // An "if" that is no array leaves the reward without conditions.
    const JsonNode conditions = json["if"];
    for (size_t i = 0; conditions.IsArray() && i < conditions.Count(); ++i)
        AwardedProgresCollectopn.push_back(ExtensionMethods::CreateInstance<AwardedProgres>(conditions[i]));
}

const AwardedProgres* InvitationCollectionHasReward::Condition() const {
    // Points into the list, so it is void once the reward is assigned anew.
    return AwardedProgresCollectopn.empty() ? nullptr : &AwardedProgresCollectopn.front();
}

const Prize* InvitationCollectionHasReward::FirstPrize() const {
    return PrizeCollection.empty() ? nullptr : &PrizeCollection.front();
}

}  // namespace game
