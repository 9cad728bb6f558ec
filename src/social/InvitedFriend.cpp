/*
 * Builds a claimed-step record from its JSON and tells by a linear search whether a step index is
 * in it.
 */
#include "social/InvitedFriend.h"

#include <algorithm>

#include "backend/ProfileJson.h"
#include "data/ExtensionMethods.h"

namespace game {

InvitedFriend::InvitedFriend(const JsonNode& json) : UserId(ExtensionMethods::GetJsonValue(json["userid"], "")) {
    JsonNode taken = json["taken"];
    // Entries keep their order, duplicates included.
    for (size_t i = 0; i < ProfileJson::Count(taken); ++i) TakedCollection.push_back(ExtensionMethods::GetJsonValue(taken[i], -1));
}

bool InvitedFriend::IsTaked(int32_t index) const {
    return std::find(TakedCollection.begin(), TakedCollection.end(), index) != TakedCollection.end();
}

}  // namespace game
