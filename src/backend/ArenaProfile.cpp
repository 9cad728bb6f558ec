/*
 * Reads the player's arena progress from JSON, notes when the arena road is finished and tracks
 * which league steps have had their prize taken. The steps live in takedPrizeLeague, which is
 * sorted on reading and may hold a step more than once.
 */
#include "backend/ArenaProfile.h"

#include <algorithm>
#include <iterator>

#include "backend/ProfileJson.h"
#include "data/DataController.h"
#include "progression/WelcomeLeague.h"

namespace game {

ArenaProfile::ArenaProfile(const JsonNode& json) {
    InitWithJson(json);
    // Must follow the reading, since it compares the MaxCup just set.
    CheckWelcomeLeague();
}

void ArenaProfile::InitWithJson(const JsonNode& json) {
    takedPrize = TakedPrizeController(json["takedPrize"]);
    MaxCup = ProfileJson::Int(json["maxAmaturePoint"], 0);
    // Cleared first, so reading again replaces the steps instead of adding to them.
    takedPrizeLeague.clear();
    JsonNode league = json["takedPrizeLeague"];
    for (size_t i = 0; i < ProfileJson::Count(league); ++i) takedPrizeLeague.push_back(ProfileJson::Int(league[i], 0));
    std::sort(takedPrizeLeague.begin(), takedPrizeLeague.end());
    CurrentLeagueSteps = ProfileJson::Int(json["leagueSteps"], 0);
    IsEndLeagueSteps = ProfileJson::Bool(json["isEndLeagueSteps"], false);
    IsLeagueStart = ProfileJson::Bool(json["isLeagueStart"], false);
}

void ArenaProfile::CheckWelcomeLeague() const {
    DataController* hub = DataController::instance;
    // A profile can be built before the arena tables exist; the check is then simply left out.
    if (!hub || !hub->ArenaData || !hub->ArenaData->Data) return;
    const auto& arenas = hub->ArenaData->Data->ArenaStepCollection;
    // The road ends with the last reward step of the last arena, not on entering that arena; a
    // last arena without reward steps has no end to reach.
    if (arenas.empty() || arenas.back().Step.empty() || MaxCup != arenas.back().Step.back().NeedCup) return;
    WelcomeLeague::SaveIsFirst();
}

void ArenaProfile::WithdrawLeaguePrize(int32_t step) {
    auto last = std::find(takedPrizeLeague.rbegin(), takedPrizeLeague.rend(), step);
    // Removes one occurrence, the last, and an absent step changes nothing. A reverse iterator's
    // base lies one past its element, hence the std::next: in {1, 2, 2, 3} with step 2, last is at
    // index 2 and last.base() at index 3, while std::next(last).base() gives index 2.
    if (last != takedPrizeLeague.rend()) takedPrizeLeague.erase(std::next(last).base());
}

bool ArenaProfile::IsLeagueTaked(int32_t step) const {
    return std::find(takedPrizeLeague.begin(), takedPrizeLeague.end(), step) != takedPrizeLeague.end();
}

}  // namespace game
