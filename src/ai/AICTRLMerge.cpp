// The bot's merge choice: the candidate pairs of its board, their base desirability from the
// tuning, the merge threshold and the ordering.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ai/AICTRL.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitGameController.h"
#include "battle/WaveCTRL.h"
#include "engine/Log.h"
#include "shell/LogAI.h"

namespace game {

namespace {
// Scores the pairs the bot could merge and gives back the best one only when it reaches a
// threshold taken from the same board. CalcMerge drives the step: it works out the threshold,
// collects scored pairs, lets the kind rules adjust them at normal and hard, sorts, and compares
// the front task. Scores and threshold both weigh the bot's total damage against a common enemy's
// health, as inverse ratios clamped to the same bounds. The candidate and unit lists are members
// refilled on each use, so nothing may rely on their contents between calls.
constexpr float kWeakBalance = 1.5f;

// A float truncated toward zero into the 32-bit range.
int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    // As a float the largest int32_t rounds up to 2147483648, so >= also keeps that value away
    // from the cast, which is undefined for NaN and for results outside the range.
    if (value >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

bool IsKeeper(const Unit* u) { return u->UnitName() == UnitName::portalKeeper; }
}  // namespace

std::shared_ptr<Task> AICTRL::CalcMerge() {
    const float tu = Tu_Culc();
    // The kept list is empty between decisions: its tasks go back to the pool then.
    TaskList& candidates = mergeCandidates;
    candidates.clear();
    Possible_Merge(false, true, candidates);
    // The order matters: the penalties may overwrite a score outright, so they must follow the
    // bonuses, and the keeper's special pairs are appended last so that neither pass touches them.
    if (difficulty == Difficulty::normal || difficulty == Difficulty::hard) {
        CalcPriorityMerge(candidates);
        DicDesirbilityMerge(candidates);
        PortalKeeper(candidates);
    }
    Sort_List(candidates);
    if (candidates.empty()) return nullptr;
    if (isDebugMode && logAI) {
        logAI->SetCulcTU(tu);
        logAI->SetDesirbility(candidates.front()->desirbility);
    }
    // A tie is enough: a score of 70 passes a threshold of 70. The copied pointer keeps the chosen
    // task alive when the list is cleared.
    std::shared_ptr<Task> chosen = tu <= candidates.front()->desirbility ? candidates.front() : nullptr;
    candidates.clear();
    return chosen;
}

AICTRL::TaskList AICTRL::Possible_Merge(bool isAbility, bool withDesirability) {
    TaskList out;
    Possible_Merge(isAbility, withDesirability, out);
    return out;
}

void AICTRL::Possible_Merge(bool isAbility, bool withDesirability, TaskList& out) {
    LiveUnits(BotUnits(), liveUnits);
    const std::vector<Unit*>& units = liveUnits;
    for (size_t i = 0; i < units.size(); ++i) {
        Unit* a = units[i];
        if (!a) continue;
        for (size_t j = 0; j < units.size(); ++j) {
            Unit* b = units[j];
            if (j == i || !b) continue;
            if (isAbility) {
                if (IsKeeper(a) && !IsKeeper(b)) out.push_back(taskPool.Take(Task(AiTask::merge, a, b, DesirabilityMerge(a))));
                continue;
            }
            // A keeper beside a unit of another kind is left to the ability pass, so such a pair
            // enters the candidates only through PortalKeeper.
            if (IsKeeper(a) != IsKeeper(b)) continue;
            Unit* first = nullptr;
            Unit* second = nullptr;
            if (a->CanMerge(b)) {
                first = a;
                second = b;
            } else if (b->IsCanNotMerge(a)) {
                first = b;
                second = a;
            } else {
                continue;
            }
            out.push_back(taskPool.Take(Task(AiTask::merge, first, second,
                                             withDesirability ? DesirabilityMerge(first) : 0.0f)));
        }
    }
}

float AICTRL::DesirabilityMerge(const Unit* Selected, const Unit* /*ToMerge*/) {
    if (!Selected) return 0;
    const AI_Data* data = Data_AI.Data.get();
    const int32_t n = oppCTRL ? oppCTRL->GetCountOfUnit(Selected->UnitName()) : 0;
    int32_t g = data ? data->GetWeightCountIfUnits(n) : 0;
    // Health under 1.5 times the total damage selects the crit map, otherwise the ordinary one.
    const float f = RoleFactor(Selected->UnitName(), Dif() < kWeakBalance);
    // A neutral factor, which RoleFactor also returns for a kind without an entry, halves the
    // count weight in whole numbers: 5 becomes 2.
    if (f == 1.0f) g /= 2;
    const int32_t wave = waveCTRL ? waveCTRL->CurrentWave() : 0;
    const int32_t t = data ? data->GetMergeLevelTarget(wave) : 0;
    // Distance from the wave's target level to the level after the merge. With target 3, a level 1
    // unit gives 1, level 2 gives 0 and uses the fixed value instead of a zero product, and level
    // 3 gives -1.
    const int32_t d = t - Selected->lvlMerge - 1;
    const float level = d != 0 ? Data_Desirability.Factor() * static_cast<float>(d) : Data_Desirability.DisiblityMerge();
    return f * static_cast<float>(g) * level;
}

float AICTRL::RoleFactor(UnitName kind, bool crit) const {
    const auto& map = crit ? keyValueTypeUnitCrit : keyValueTypeUnit;
    if (map) {
        auto it = map->find(kind);
        if (it != map->end()) return it->second;
    }
    if (engine::Log::DebugEnabled())
        engine::Log::Debug("AICTRL: no role factor for " + std::to_string(static_cast<int>(kind)));
    return 1;
}

std::pair<float, float> AICTRL::ClampBounds() const {
    const float lo = Data_DPS.MinClamp();
    const float hi = Data_DPS.MaxClamp();
    // The negated test also catches NaN bounds; std::clamp requires the lower bound not to exceed
    // the upper.
    if (!(lo <= hi)) return {0.5f, 2.0f};
    return {lo, hi};
}

float AICTRL::Tu_Culc() {
    const int32_t a = Culc_DPS();
    int32_t b = Culc_CellFree();
    // This halving comes on top of the lower line in Culc_CellFree: 8 units give 70 at normal but
    // 35, then 17, at easy.
    if (difficulty == Difficulty::noob || difficulty == Difficulty::easy) b /= 2;
    return static_cast<float>(std::min(a, b));
}

int32_t AICTRL::Culc_DPS() {
    const auto [lo, hi] = ClampBounds();
    const int32_t total = Culc_TotalDPS();
    const int32_t h = waveCTRL ? waveCTRL->currentHealthCommon() : 0;
    // Without a health value the ratio takes the upper bound, which also avoids dividing by zero.
    const float r = h > 0 ? std::clamp(static_cast<float>(total) / static_cast<float>(h), lo, hi) : hi;
    if (isDebugMode && logAI) {
        logAI->SetTotalDPS(static_cast<float>(total));
        logAI->SetHealth(static_cast<float>(h));
        logAI->SetDiffrent(r - Data_DPS.MinDif());
    }
    return Truncate((r - Data_DPS.MinDif()) * static_cast<float>(Data_DPS.Factor()) +
                    static_cast<float>(Data_DPS.MinFactor()));
}

int32_t AICTRL::Culc_CellFree() const {
    const int32_t c = static_cast<int32_t>(BotUnits().size());
    if (c <= 5) return 100;
    if (c <= 12) return difficulty == Difficulty::noob || difficulty == Difficulty::easy ? 75 - 5 * c : 150 - 10 * c;
    return 10;
}

int32_t AICTRL::Culc_TotalDPS() const {
    float total = 0;
    for (const engine::Ref<Unit>& unit : BotUnits())
        if (unit) total += unit->DPS();
    return Truncate(total);
}

float AICTRL::Dif() const {
    const auto [lo, hi] = ClampBounds();
    const int32_t total = Culc_TotalDPS();
    if (total == 0) return hi;
    const int32_t h = waveCTRL ? waveCTRL->currentHealthCommon() : 0;
    return std::clamp(static_cast<float>(h) / static_cast<float>(total), lo, hi);
}

void AICTRL::Sort_List(TaskList& lsTask) {
    for (size_t i = 0; i < lsTask.size(); ++i) {
        size_t best = i;
        // The strict comparison keeps the earliest of equal maxima, so the front task, the one
        // CalcMerge reads, is the first best in list order.
        for (size_t j = i + 1; j < lsTask.size(); ++j)
            if (lsTask[j]->desirbility > lsTask[best]->desirbility) best = j;
        if (best != i) std::swap(lsTask[i], lsTask[best]);
    }
}

}  // namespace game
