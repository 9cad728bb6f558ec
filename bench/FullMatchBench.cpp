// A whole seeded match against the bot (HeadlessMatch: waves, the bot at normal, the scripted
// player), stepped to its end: fixed steps per second, the busiest frame's update time, and the
// heap allocations of its frames; and the same scene with both boards full of units from the
// first frame on.
//
// A steady-state frame is one of a match's frames after its first kSettleSteps (the load, the
// first frame's set-up and the first spawns are behind it), in a process that has played a match
// before (the per-thread block pool has grown to its working size once, as in a client's first
// battle). Its allocations are counted apart.
//
// The load (building the scene, the first frame that starts both sides, filling the boards) is
// not timed with the steps: `load_ms` gives it per match.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "AllocCounter.h"
#include "FullBoards.h"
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

constexpr int64_t kSettleSteps = 250;  // 5 s of game time

// Plays matches of `seed` to their end; `full` fills both boards after the first frame.
void RunMatches(benchmark::State& state, bool full) {
    auto silent = engine::Audio::UseSilent();
    int64_t steps = 0, allocFrames = 0, frames = 0;
    int64_t steadyFrames = 0, steadyAllocFrames = 0;
    uint64_t allocs = 0, steadyAllocs = 0;
    static bool warm = false;  // a match has been played in this process
    double busiest = 0, loadMs = 0;
    size_t busiestEnemies = 0;
    int64_t matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto loadStart = std::chrono::steady_clock::now();
        engine::Random::InitState(static_cast<uint64_t>(state.range(0)));
        engine::Time::Reset();
        engine::Scene scene("Match");
        game::MatchObjects m = game::HeadlessMatch::Build(scene, game::Difficulty::normal);
        scene.Step(game::HeadlessMatch::kStep);
        if (full) bench::FillBoards(m);
        loadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
        ++matches;
        state.ResumeTiming();
        for (int64_t step = 0; m.match->isGamePlay && step < game::HeadlessMatch::kStepLimit; ++step) {
            const bool steady = warm && step >= kSettleSteps;
            bench::AllocationScope scope;
            const auto t0 = std::chrono::steady_clock::now();
            scene.Step(game::HeadlessMatch::kStep);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ms > busiest) {
                busiest = ms;
                busiestEnemies = static_cast<size_t>(m.match->EnemyCollectionHandler->GetCount() +
                                                     m.opp->EnemyCollectionHandler->GetCount());
            }
            const uint64_t made = scope.count();
            allocs += made;
            if (made != 0) ++allocFrames;
            ++frames;
            ++steps;
            if (steady) {
                steadyAllocs += made;
                if (made != 0) ++steadyAllocFrames;
                ++steadyFrames;
            }
        }
        warm = true;
        state.PauseTiming();
        scene.Clear();
        engine::Prefab::ClearRegistry();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(steps);
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["busiest_frame_ms"] = busiest;
    state.counters["load_ms"] = matches ? loadMs / static_cast<double>(matches) : 0;
    state.counters["busiest_frame_enemies"] = static_cast<double>(busiestEnemies);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["frames_without_alloc"] =
        frames ? static_cast<double>(frames - allocFrames) / static_cast<double>(frames) : 0;
    state.counters["steady_allocs_per_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0;
    state.counters["steady_frames_with_alloc"] =
        steadyFrames ? static_cast<double>(steadyAllocFrames) / static_cast<double>(steadyFrames) : 0;
}

void BM_FullMatch(benchmark::State& state) { RunMatches(state, false); }
BENCHMARK(BM_FullMatch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FullMatchFullBoards(benchmark::State& state) { RunMatches(state, true); }
BENCHMARK(BM_FullMatchFullBoards)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
