#pragma once
// The arena road's claims: knows the one reward step and the one league step the player may claim
// next (the claim cursor) and claims them through "takePrizeArena"; also the "highest arena
// reached" queries of the features that the road unlocks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "progression/UnlockFeature.h"

namespace engine {
struct HttpResponse;
}

namespace game {

class ArenaData;
class ArenaProfile;
class NodeArenaData;

class ArenaController : public engine::Behaviour {
public:
    static inline ArenaController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Run once the profile is loaded: takes the data hub's arena road when not set, then works out
    // both cursors.
    void Init();

    // ---- Where the player stands ----------------------------------------------------------------
    // The Index of the arena before the first whose NeedCup is above the best cups (that arena's own
    // Index when it is the first); with none above, 1 for 0 cups, else the last arena's Index. Unlike
    // ArenaData::GetIndexArena, a player below every threshold stands in the first arena's Index.
    int32_t ArenaMax() const;
    // True when ArenaMax reaches the first arena (table order) that unlocks the feature; false when
    // no arena does.
    bool IsUnlockFeature(UnlockFeature _Unlock) const;
    // The Index of the first arena that unlocks the feature; 1 when none does.
    int32_t GetArenaUnlockFeature(UnlockFeature _Unlock) const;

    // ---- Claim cursor -----------------------------------------------------------------------------
    // (1, 1) with nothing claimed; else the first (arena, step) pair in road order that the ledger
    // does not hold; kept as it was when every pair is claimed.
    void SetCurrentStepCanTake();
    // The last entry of the claimed league steps plus 1 (the last, not the largest); 1 for none.
    void SetCurrentStepCanTakeLeague();
    bool CanTakePrize(int32_t _index, int32_t _step) const {
        return _index == _currentIndex && _step == _currentStep;
    }
    bool CanTakeLeaguePrize(int32_t _step) const { return _step == _currentLeagueStep; }
    int32_t CurrentIndex() const { return _currentIndex; }
    int32_t CurrentStep() const { return _currentStep; }
    int32_t CurrentLeagueStep() const { return _currentLeagueStep; }

    // ---- Claims -------------------------------------------------------------------------------------
    // Claims reward step `_step` of arena `_index`: records it at once (the cursor moves on), rolls
    // the lines with the chest type of the first Chest line and sends them. "isTaked": the toast,
    // the record kept, `_res` not called. Any other 200: the prize summary shows and grants the
    // rolled lines, its close hides the menu frame again, `_res(true)`. A failure, or lines that
    // cannot be rolled: the record is withdrawn, the cursor worked out again, the network message
    // (for a failed call) and `_res(false)`.
    void TakedPrize(int32_t _index, int32_t _step, const std::vector<Prize>& _prizeCollection,
                    std::function<void(bool)> _res);
    // The same road for league step `_step` ({"step", "prizes", "isLeague": true}).
    void TakedArenaLeaguePrize(int32_t _step, const std::vector<Prize>& _prizeCollection,
                               std::function<void(bool)> _res);

    std::shared_ptr<NodeArenaData> arenaData;

private:
    // One claim in flight: what to record, withdraw and grant.
    struct Claim;

    const ArenaData* Road() const;
    // The player's arena record, read through the profile on each use (it is rebuilt in place).
    static ArenaProfile* Arena();
    void Send(std::shared_ptr<Claim> claim);
    void Answer(const Claim& claim, const engine::HttpResponse& response);
    void Withdraw(const Claim& claim);

    int32_t _currentIndex = 0;
    int32_t _currentStep = 0;
    int32_t _currentLeagueStep = 0;
};

}  // namespace game
