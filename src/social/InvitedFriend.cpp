#include "social/InvitedFriend.h"

#include "backend/ProfileJson.h"
#include "data/ExtensionMethods.h"

namespace game {

InvitedFriend::InvitedFriend(const JsonNode& json) : UserId(ExtensionMethods::GetJsonValue(json["userid"], "")) {
    JsonNode taken = json["taken"];
    for (size_t i = 0; i < ProfileJson::Count(taken); ++i) TakedCollection.push_back(ExtensionMethods::GetJsonValue(taken[i], -1));
}

}  // namespace game
