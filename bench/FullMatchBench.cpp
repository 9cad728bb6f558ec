// A whole seeded match against the bot (HeadlessMatch: waves, the bot at normal, the scripted
// player), stepped to its end: fixed steps per second, the busiest frame's update time, and the
// heap allocations of its frames; and the same scene with both boards full of units from the
// first frame on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "AllocCounter.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/HeadlessMatch.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "engine/Audio.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentAudio.h"
#include "engine/Time.h"

namespace {

const std::vector<game::UnitName> kDeck = {game::UnitName::archer, game::UnitName::coldMage, game::UnitName::fireMage,
                                           game::UnitName::lightningMage, game::UnitName::poisoner};

void FillBoards(const game::MatchObjects& m) {
    for (int cell = 1; cell <= 15; ++cell) {
        if (!m.creator->GetUnit(cell)) {
            m.mana->Set(m.mana->GetEnergy() + m.creator->NeedManaSpawnUnit);
            m.creator->CreateUnit(kDeck[static_cast<size_t>(cell) % kDeck.size()], cell);
        }
        if (!m.opp->UnitCreator->GetUnit(cell)) {
            m.oppMana->Set(m.oppMana->GetEnergy() + m.opp->UnitCreator->NeedManaSpawnUnit);
            m.opp->CreateUnit(kDeck[static_cast<size_t>(cell + 2) % kDeck.size()], cell);
        }
    }
}

// Plays matches of `seed` to their end; `full` fills both boards after the first frame.
void RunMatches(benchmark::State& state, bool full) {
    auto silent = engine::Audio::UseSilent();
    int64_t steps = 0, allocFrames = 0, frames = 0;
    uint64_t allocs = 0;
    double busiest = 0;
    size_t busiestEnemies = 0;
    for (auto _ : state) {
        engine::Random::InitState(static_cast<uint64_t>(state.range(0)));
        engine::Time::Reset();
        engine::Scene scene("Match");
        game::MatchObjects m = game::HeadlessMatch::Build(scene, game::Difficulty::normal);
        scene.Step(game::HeadlessMatch::kStep);
        if (full) FillBoards(m);
        while (m.match->isGamePlay && steps < game::HeadlessMatch::kStepLimit) {
            bench::AllocationScope scope;
            const auto t0 = std::chrono::steady_clock::now();
            scene.Step(game::HeadlessMatch::kStep);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ms > busiest) {
                busiest = ms;
                busiestEnemies = static_cast<size_t>(m.match->EnemyCollectionHandler->GetCount() +
                                                     m.opp->EnemyCollectionHandler->GetCount());
            }
            allocs += scope.count();
            if (scope.count() != 0) ++allocFrames;
            ++frames;
            ++steps;
        }
        state.PauseTiming();
        scene.Clear();
        engine::Prefab::ClearRegistry();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(steps);
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["busiest_frame_ms"] = busiest;
    state.counters["busiest_frame_enemies"] = static_cast<double>(busiestEnemies);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["frames_without_alloc"] =
        frames ? static_cast<double>(frames - allocFrames) / static_cast<double>(frames) : 0;
}

void BM_FullMatch(benchmark::State& state) { RunMatches(state, false); }
BENCHMARK(BM_FullMatch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FullMatchFullBoards(benchmark::State& state) { RunMatches(state, true); }
BENCHMARK(BM_FullMatchFullBoards)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
