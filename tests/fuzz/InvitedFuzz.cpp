// Invitation answers and data: any "InvitationCheck" body gives one invited friend per element of
// its list (none for anything else), and any "InvitedSystem" object gives roads and a top reward
// whose steps can be tested against every friend, each friend finding a road past the last.
#include <optional>

#include "FuzzTarget.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "social/AwardedProgresController.h"
#include "social/InvitationCollectionHasReward.h"
#include "social/InvitedFriend.h"
#include "social/UserInvited.h"

using namespace game;

MD_FUZZ_TARGET(Invited) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    const std::optional<engine::Json> doc =
        engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const JsonNode root = doc ? JsonNode(*doc) : JsonNode();

    std::vector<UserInvited> friends;
    for (size_t i = 0; root.IsArray() && i < root.Count(); ++i)
        friends.push_back(ExtensionMethods::CreateInstance<UserInvited>(root[i]));
    FUZZ_CHECK(friends.size() == (root.IsArray() ? root.Count() : 0));

    // The same bytes as the configuration object, and as the profile's claimed-step records.
    const AwardedProgresController roads(root["awardedProgress"]);
    const InvitationCollectionHasReward top(root["InvitationCollectionHasReward"]);
    FUZZ_CHECK((roads.GetRoad(0) == nullptr) == roads.InvitedAwardedProgresCollection.empty());
    const UserInvited nobody;
    for (size_t k = 0; k <= friends.size(); ++k) {
        const UserInvited& f = k < friends.size() ? friends[k] : nobody;
        if (const InvitedAwardedProgres* road = roads.GetRoad(k))
            for (const AwardedProgres& step : road->AwardedProgresCollection) {
                (void)step.IsEndProgress(f);
                for (const Prize& prize : step.PrizeCollection) (void)prize.ToJson();
            }
        if (const AwardedProgres* condition = top.Condition()) (void)condition->IsEndProgress(f);
    }
    for (size_t i = 0; root.IsArray() && i < root.Count(); ++i) (void)InvitedFriend(root[i]);
    return 0;
}
