/*
 * Loads a record's three numbers from JSON, each independently, so a missing one becomes 0 instead
 * of keeping its old value.
 */
#include "progression/TournamentClassicUser.h"

#include "backend/ProfileJson.h"

namespace game {

void TournamentClassicUser::Clone(const JsonNode& json) {
    Index = ProfileJson::Int(json["index"], 0);
    winCount = ProfileJson::Int(json["win"], 0);
    loseCount = ProfileJson::Int(json["loss"], 0);
}

}  // namespace game
