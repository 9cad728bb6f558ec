/*
 * Builds a road from a JSON array, keeping its order, which later numbers the steps for claims.
 */
#include "social/InvitedAwardedProgres.h"

#include "data/ExtensionMethods.h"

namespace game {

InvitedAwardedProgres::InvitedAwardedProgres(const JsonNode& json) {
    for (size_t i = 0; json.IsArray() && i < json.Count(); ++i)
        AwardedProgresCollection.push_back(ExtensionMethods::CreateInstance<AwardedProgres>(json[i]));
}

}  // namespace game
