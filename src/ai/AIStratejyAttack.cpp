#include "ai/AIStratejyAttack.h"

#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

UnitName AIStratejyAttack::WeightlyRandomUnitProcess(const std::vector<UnitInfo>& deckWithPossibilityAndSortedByPower) const {
    // The bag is walked by running totals instead of being materialised: the k-th bag entry of
    // the copies laid out in list order is the same unit.
    int64_t total = 0;
    for (const UnitInfo& info : deckWithPossibilityAndSortedByPower)
        if (info.Count && *info.Count > 0) total += *info.Count;
    if (total <= 0 || total > INT32_MAX) {
        engine::Log::Warning("WeightlyRandomUnitProcess: no entry with a positive count");
        return UnitName::None;
    }
    int64_t k = engine::Random::Range(0, static_cast<int>(total));
    for (const UnitInfo& info : deckWithPossibilityAndSortedByPower) {
        if (!info.Count || *info.Count <= 0) continue;
        if (k < *info.Count) return info.Unit;
        k -= *info.Count;
    }
    return UnitName::None;  // not reached
}

}  // namespace game
