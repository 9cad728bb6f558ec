/*
 * Plays the bot's side of a match with coroutines that start one another. Init launches a main
 * loop and a hero loop; each main pass looks at the board, spawns a unit if it can, and starts
 * power-up and merge attempts that run beside the loop after random waits. Choices come from
 * weighted draws or sorted weights, and the resulting tasks are carried out by the bot
 * controller's Run. Both loops stop once the match has ended.
 */
#include "ai/AIStratejyAttack.h"

#include <algorithm>

#include "ai/AICTRL.h"
#include "ai/AIUnitsDynamicWeight.h"
#include "ai/FuzzySystem.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {
engine::detail::WaitAwaiter WaitBetween(float a, float b) { return engine::WaitForSeconds(engine::Random::Range(a, b)); }

// Compared with a strict >, so a kind needs at least 3 units on the board before it is powered up.
constexpr int32_t kMoreThanUnits = 2;
constexpr int32_t kHighestPowerupLvl = 4;
constexpr int32_t kBossFarForHero = 20;
}  // namespace

AIStratejyAttack::AIStratejyAttack() = default;
AIStratejyAttack::~AIStratejyAttack() = default;

UnitName AIStratejyAttack::WeightlyRandomUnitProcess(const std::vector<UnitInfo>& deckWithPossibilityAndSortedByPower) const {
    // The bag is walked by running totals instead of being materialised: the k-th bag entry of
    // the copies laid out in list order is the same unit.
    int64_t total = 0;
    for (const UnitInfo& info : deckWithPossibilityAndSortedByPower)
        if (info.Count && *info.Count > 0) total += *info.Count;
    // The sum is 64-bit so that it cannot wrap, but Range takes an int, so a larger total is
    // refused along with an empty one.
    if (total <= 0 || total > INT32_MAX) {
        engine::Log::Warning("WeightlyRandomUnitProcess: no entry with a positive count");
        return UnitName::None;
    }
    // With counts 40, 20, 15, 10, 5 the total is 90. A draw of 45 is not below 40, so 5 is carried
    // on; 5 is below 20 and the second unit is returned.
    int64_t k = engine::Random::Range(0, static_cast<int>(total));
    for (const UnitInfo& info : deckWithPossibilityAndSortedByPower) {
        if (!info.Count || *info.Count <= 0) continue;
        if (k < *info.Count) return info.Unit;
        k -= *info.Count;
    }
    return UnitName::None;  // not reached
}

// Fills only what is still unset, so it can be repeated cheaply; the choice methods call it too
// and so do not depend on Init having run.
void AIStratejyAttack::Link() {
    if (!AICTRL && gameObject()) AICTRL = gameObject()->GetComponent<game::AICTRL>();
    if (!FuzzySystem) FuzzySystem = game::FuzzySystem::Instance;
}

void AIStratejyAttack::Init(std::vector<UnitName> currentDeckSortedByPower) {
    Link();
    if (FuzzySystem) FuzzySystem->Init();
    CurrentDeckSortedByPower = std::move(currentDeckSortedByPower);
    if (!AICTRL || !FuzzySystem) {
        engine::Log::Error("AIStratejyAttack: no bot controller or board classifier; the strategy does not run");
        return;
    }
    StartCoroutine(StartSmartAttack());
}

// ---- Choices ----------------------------------------------------------------------------------------

std::vector<UnitInfo> AIStratejyAttack::Weighted(const std::vector<UnitName>& deck, const std::vector<int32_t>& counts) {
    std::vector<UnitInfo> out;
    // Pairs by position and stops at the shorter list: a unit beyond the last count gets no entry
    // and can never be drawn.
    for (size_t i = 0; i < deck.size() && i < counts.size(); ++i) out.emplace_back(deck[i], counts[i]);
    return out;
}

UnitName AIStratejyAttack::GetWeightlyRandomUnitToSpawn() const {
    return WeightlyRandomUnitProcess(Weighted(CurrentDeckSortedByPower, {40, 20, 15, 10, 5}));
}

std::vector<UnitInfo> AIStratejyAttack::GetManualPossibility(const std::vector<UnitName>& deck) {
    // Built once, from the first deck passed in, and shared with the fallback in BotWeights; later
    // calls only sort with it. The counts add up to 100, so the two highest-ranked units take 90%
    // of the draws.
    if (!AIUnitsDynamicWeight) AIUnitsDynamicWeight = std::make_unique<game::AIUnitsDynamicWeight>(deck);
    return Weighted(AIUnitsDynamicWeight->SortUnitsBySpawnWeight(deck, true), {45, 45, 4, 3, 3});
}

game::AIUnitsDynamicWeight& AIStratejyAttack::BotWeights() {
    // The controller's own weights come first, so that both rank units from the same state; the
    // local object is used only when there are none.
    if (AICTRL && AICTRL->AIUnitsDynamicWeight) return *AICTRL->AIUnitsDynamicWeight;
    if (!AIUnitsDynamicWeight) AIUnitsDynamicWeight = std::make_unique<game::AIUnitsDynamicWeight>(CurrentDeckSortedByPower);
    return *AIUnitsDynamicWeight;
}

std::shared_ptr<Task> AIStratejyAttack::GetBestValidToMerge() {
    Link();
    if (!AICTRL) return nullptr;
    std::vector<UnitName> order = BotWeights().SortUnitsByMergeWeight(CurrentDeckSortedByPower, true);
    // Only membership in the top three counts, not the rank within it: the first mergeable task in
    // the controller's order is taken, even if its unit ranks third.
    if (order.size() > 3) order.resize(3);
    for (const std::shared_ptr<Task>& task : AICTRL->Possible_Merge(false, false)) {
        Unit* a = task->id.get();
        Unit* b = task->unitSelect.get();
        if (!a || !b) continue;
        if (std::find(order.begin(), order.end(), a->UnitName()) != order.end() && a->CanMerge(b)) return task;
    }
    return nullptr;
}

UnitName AIStratejyAttack::GetBestValidToPowerup(int32_t targetLevelUp) {
    Link();
    if (!AICTRL) return UnitName::None;
    for (UnitName kind : BotWeights().SortUnitsByPowerupWeight(CurrentDeckSortedByPower)) {
        const int32_t lvl = AICTRL->GetLvlPowerup(kind);
        // Both level limits apply and the tighter one decides: with the target of 3 used by
        // Wave1Cycle, a kind at level 2 passes and one at level 3 does not.
        if (AICTRL->GetCountUnit(kind) > kMoreThanUnits && lvl < targetLevelUp && lvl <= kHighestPowerupLvl &&
            AICTRL->CanPowerupUnit(kind))
            return kind;
    }
    return UnitName::None;
}

bool AIStratejyAttack::CanManaupUnit(UnitName unitName) const {
    const OppCTRL* opp = AICTRL && AICTRL->oppCTRL ? AICTRL->oppCTRL.get() : OppCTRL::ins;
    const std::optional<int32_t> lvl = opp ? opp->GetPowerLvlUnit(unitName) : std::nullopt;
    // An unknown level counts as no. Level 3 is still accepted here, which lets PowerupState's
    // second search reach kinds that its target of 3 rules out.
    return lvl && *lvl >= 0 && *lvl <= 3;
}

// A missing match controller counts as the end, so the loops stop instead of running without a
// match.
bool AIStratejyAttack::IsEndGame() const { return !GameCTRL::ins || GameCTRL::ins->isEndGamePlay; }

// ---- The cycle ----------------------------------------------------------------------------------------

engine::Routine AIStratejyAttack::StartSmartAttack() {
    co_await WaitBetween(0.1f, 0.9f);
    StartCoroutine(AICycle());
    StartCoroutine(HeroState());
}

engine::Routine AIStratejyAttack::AICycle() {
    if (IsEndGame()) co_return;
    co_await engine::WaitForSeconds(1);
    StartCoroutine(Wave1Cycle());
}

engine::Routine AIStratejyAttack::Wave1Cycle() {
    if (!AICTRL || !FuzzySystem) co_return;
    const FuzzyMembership u = FuzzySystem->GetUnitDesirability();
    const FuzzyMembership e = FuzzySystem->GetEnemyDesirability();
    FuzzySystem->GetManaDesirability();  // classified, not used
    // Exactly one branch leads back to AICycle, directly or through SpawnState. Restarting it in
    // both would double the number of running loops with each pass.
    if (AICTRL->CellsHaveEmptySpace() && AICTRL->ManaEnoughForSpawn())
        StartCoroutine(SpawnState());
    else
        StartCoroutine(AICycle());
    if (e != FuzzyMembership::FewEnemy && u != FuzzyMembership::FewUnit) StartCoroutine(PowerupState(3));
    // Not awaited: the merge waits 1 to 3 s while the main loop comes round after about 1 s, so
    // attempts from several passes can be pending together.
    if (!IsEndGame()) StartCoroutine(MergeState(2));
    co_return;
}

engine::Routine AIStratejyAttack::SpawnState() {
    if (!AICTRL) co_return;
    AICTRL->Run(AICTRL->taskPool.Take(Task(AiTask::spown, GetWeightlyRandomUnitToSpawn())));
    StartCoroutine(AICycle());
    co_return;
}

engine::Routine AIStratejyAttack::PowerupState(int32_t targetLevel) {
    co_await WaitBetween(0.2f, 1);
    if (!AICTRL) co_return;
    UnitName kind = GetBestValidToPowerup(targetLevel);
    if (kind == UnitName::None) {
        // Second search, used only when no kind is below the target; it keeps the same order and
        // the same minimum of units.
        for (UnitName k : BotWeights().SortUnitsByPowerupWeight(CurrentDeckSortedByPower))
            if (CanManaupUnit(k) && AICTRL->CanPowerupUnit(k) && AICTRL->GetCountUnit(k) > kMoreThanUnits) {
                kind = k;
                break;
            }
    }
    if (kind != UnitName::None) AICTRL->Run(AICTRL->taskPool.Take(Task(AiTask::lvlup, kind)));
}

engine::Routine AIStratejyAttack::MergeState(int32_t targetLevel) {
    co_await WaitBetween(1, 3);
    if (!AICTRL || !FuzzySystem) co_return;
    // Candidates and unit class are read before the best merge runs, so the second merge below
    // works on the earlier board. That is why it looks up both units and asks CanMerge again. One
    // pass can therefore run two merges.
    const game::AICTRL::TaskList candidates = AICTRL->Possible_Merge(false, false);
    const FuzzyMembership u = FuzzySystem->GetUnitDesirability();
    if (std::shared_ptr<Task> best = GetBestValidToMerge())
        AICTRL->Run(best, GetManualPossibility(CurrentDeckSortedByPower));
    if (u == FuzzyMembership::LotUnit) {
        for (const std::shared_ptr<Task>& task : candidates) {
            Unit* a = task->id.get();
            Unit* b = task->unitSelect.get();
            if (a && b && a->CanMerge(b) && AICTRL->GetLvlMergeUnit(a) < targetLevel) {
                AICTRL->Run(task, GetManualPossibility(CurrentDeckSortedByPower));
                break;
            }
        }
    }
}

engine::Routine AIStratejyAttack::HeroState() {
    co_await engine::WaitForSeconds(1);
    while (!IsEndGame()) {
        co_await engine::WaitForSeconds(1.5f);
        if (!AICTRL || !FuzzySystem) co_return;
        const FuzzyMembership u = FuzzySystem->GetUnitDesirability();
        // The hero is used while the boss is more than 20 away, then held back: at 25 it runs, at
        // 15 it waits for the branch below, which acts 3 s after the boss is seen.
        if (u != FuzzyMembership::FewUnit && AICTRL->GetTimeToBoss() > kBossFarForHero) AICTRL->Run(AICTRL->CalcHero());
        if (AICTRL->BossHasCome()) {
            co_await engine::WaitForSeconds(3);
            if (!AICTRL) co_return;
            AICTRL->Run(AICTRL->CalcHero());
        }
    }
}

}  // namespace game
