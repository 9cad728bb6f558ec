/*
 * Builds the list of joined networks from JSON names and searches it in order; a repeated name is
 * stored again without changing IsJoin's answer.
 */
#include "backend/Social.h"

#include <algorithm>

#include "backend/ProfileJson.h"

namespace game {

Social::Social(const JsonNode& json) {
    for (size_t i = 0; i < ProfileJson::Count(json); ++i)
        if (auto network = ProfileJson::Member<SocialNetwork>(json[i])) socialNetwork.push_back(*network);
}

bool Social::IsJoin(SocialNetwork network) const {
    return std::find(socialNetwork.begin(), socialNetwork.end(), network) != socialNetwork.end();
}

}  // namespace game
