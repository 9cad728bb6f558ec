#pragma once
// One league season of the player: season id, league, step, points, rank, the league's prize
// factor, the claimed league prizes and the season-pass record. The profile keeps the previous
// season; the trophy road keeps the current one.
#include <cstdint>
#include <memory>

#include "backend/TakedPrizeController.h"
#include "data/JsonNode.h"
#include "progression/BattelePassUser.h"

namespace game {

class SeasionProfile {
public:
    // All numbers 0, no ledger and no season-pass record.
    SeasionProfile() = default;
    // Reads {"seasionId", "league", "step", "point", "rank", "factor", "takedPrize"}; absent numbers
    // give 0, and a factor that is absent or 0 gives the league factor (GetFactor).
    explicit SeasionProfile(const JsonNode& json);

    // Fills this record from a season answer: "seasionId" (or "id" when that gives 0), "league",
    // "step", "point", "rank"; appends the pairs of "takedPrize" to the ledger (made when missing);
    // copies "lastbattlePass" into the season-pass record (made when missing). factor is kept.
    void InitWithJson(const JsonNode& json);

    // 2 for leagues 4 to 6, 3 for 7 and 8, 4 for 9, 1 for every other league.
    int32_t GetFactor() const;
    void SetStepDefult() {
        League = 1;
        Step = 1;
    }
    // One step further; a step at the highest integer (sent by the server) stays there.
    void AddStep() {
        if (Step < INT32_MAX) Step += 1;
    }
    bool IsTaked(int32_t index, int32_t step) const { return takedPrize && takedPrize->IsTaked(index, step); }

    int32_t SeasionId = 0;
    int32_t League = 0;
    int32_t Step = 0;
    int32_t Point = 0;
    int32_t Rank = 0;
    int32_t factor = 0;
    std::shared_ptr<TakedPrizeController> takedPrize;
    std::shared_ptr<BattelePassUser> BattelePass;
};

}  // namespace game
