#pragma once
// The season league's claims: which steps the player has reached, the one prize (league, step)
// that may be claimed next (a league's entry prize, step 0, before its steps) and the claim through
// "takePrizeLeague". The claimed-prize ledger is the one of the season record that the trophy road
// holds, read there on each use, so a season answer that replaces the record is seen at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace engine {
struct HttpResponse;
}

namespace game {

class LeagueData;
class NodeSDLeagueData;
class SeasionProfile;

class LeagueController : public engine::Behaviour {
public:
    static inline LeagueController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Run once the profile is loaded: takes the data hub's league table when not set, then works
    // out the claimable pair.
    void Init();

    // Walking the leagues in table order: a league whose entry prize is listed and not claimed
    // gives (league, 0); otherwise its first step in table order with prizes and not claimed gives
    // (league, step). With nothing left the pair is kept as it was. A listed entry prize that is not
    // recorded as claimed holds back every later step (the server records it on entering the
    // league).
    void SetCurrentStepCanTake();
    bool CanTakePrize(int32_t index, int32_t step) const { return index == _currentIndex && step == _currentStep; }
    // The season record's ledger holds (league, step); false without a season record.
    bool IsTaked(int32_t league, int32_t step) const;
    // A step of a league below the player's is reached whatever its index; one of the player's
    // league up to the player's (global) step index inclusive.
    bool IsReached(int32_t league, int32_t step) const;
    int32_t CurrentIndex() const { return _currentIndex; }
    int32_t CurrentStep() const { return _currentStep; }

    // Claims one step prize: records the pair at once (the claimable pair moves on), rolls the
    // lines with the chest type of the first Chest line and sends them. "isTaked": the toast, the
    // record kept, no callback. Any other 200: the prize summary shows and grants the rolled lines,
    // callback(true). "notRegister" (no callback) or a failure (callback(false)): the record is
    // withdrawn, the pair worked out again and the network message shown. Lines that cannot be
    // rolled: withdrawn, nothing sent, callback(false).
    void TakedPrize(int32_t index, int32_t step, const std::vector<Prize>& prizeCollection,
                    std::function<void(bool)> callback);

    std::shared_ptr<NodeSDLeagueData> leagueData;

private:
    struct Claim;

    const LeagueData* Table() const;
    // The current season record (held by the trophy road), or nullptr before the player is placed.
    static SeasionProfile* Seasion();
    void Answer(const Claim& claim, const engine::HttpResponse& response);
    void Withdraw(const Claim& claim);

    int32_t _currentIndex = 0;
    int32_t _currentStep = 0;
};

}  // namespace game
