/*
 * Builds the list of reward roads from JSON and picks the road for a friend's position.
 */
#include "social/AwardedProgresController.h"

#include <algorithm>

#include "data/ExtensionMethods.h"

namespace game {

AwardedProgresController::AwardedProgresController(const JsonNode& json) {
    for (size_t i = 0; json.IsArray() && i < json.Count(); ++i)
        InvitedAwardedProgresCollection.push_back(ExtensionMethods::CreateInstance<InvitedAwardedProgres>(json[i]));
}

const InvitedAwardedProgres* AwardedProgresController::GetRoad(size_t position) const {
    // Must come first: on an empty list size() - 1 would wrap to a huge index.
    if (InvitedAwardedProgresCollection.empty()) return nullptr;
    // With three roads, position 5 becomes min(5, 2) = 2. The pointer refers into the vector and
    // is invalid once that changes.
    return &InvitedAwardedProgresCollection[std::min(position, InvitedAwardedProgresCollection.size() - 1)];
}

}  // namespace game
