#pragma once
// The player's progress on the arena road and the league road: the best trophy count, the claimed
// arena-road prizes, the claimed league-road steps, the league step reached and the league flags.
#include <cstdint>
#include <vector>

#include "backend/TakedPrizeController.h"
#include "data/JsonNode.h"

namespace game {

class ArenaProfile {
public:
    ArenaProfile() = default;
    // InitWithJson, then the league-welcome mark (CheckWelcomeLeague).
    explicit ArenaProfile(const JsonNode& json);

    // Reads {"takedPrize", "maxAmaturePoint", "takedPrizeLeague" (sorted ascending), "leagueSteps",
    // "isEndLeagueSteps", "isLeagueStart"} into this record; absent values give 0, false, empty.
    void InitWithJson(const JsonNode& json);
    // When MaxCup equals the trophy need of the last reward step of the last arena of the arena
    // table, the league welcome page is marked as first-time (preferences "IsFirstShow").
    void CheckWelcomeLeague() const;

    void TakeArenaPrize(int32_t index, int32_t step) { takedPrize.Take(index, step); }
    // Forgets a reward-step claim the server did not record.
    void WithdrawArenaPrize(int32_t index, int32_t step) { takedPrize.Withdraw(index, step); }
    bool IsTaked(int32_t index, int32_t step) const { return takedPrize.IsTaked(index, step); }
    // Appends the step (no sorting, repeats kept).
    void TakeLeaguePrize(int32_t step) { takedPrizeLeague.push_back(step); }
    // Forgets a league-step claim the server did not record: the last entry of that step.
    void WithdrawLeaguePrize(int32_t step);
    bool IsLeagueTaked(int32_t step) const;

    TakedPrizeController takedPrize;
    int32_t MaxCup = 0;  // "maxAmaturePoint"
    std::vector<int32_t> takedPrizeLeague;
    int32_t CurrentLeagueSteps = 0;
    bool IsEndLeagueSteps = false;
    bool IsLeagueStart = false;
};

}  // namespace game
