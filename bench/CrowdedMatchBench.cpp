// The busiest frame a match can have: the seeded headless match's scene (waves, the bot at
// normal, the scripted player) with both boards full (30 units), 100 enemies on the routes (50 a
// side, of a late wave's health) and 200 bullets in flight. Between the timed frames a driver keeps
// those numbers up: it refills the boards, sends enemies where there are fewer than 50, stops each
// at one of ten places along its route and has the units fire at them until 200 bullets fly. Only
// the frame's update is timed: its mean, its 99th percentile, its slowest and its heap allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocCounter.h"
#include "FullBoards.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/HeadlessMatch.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "battle/actors/Bullet.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/UnitAttack.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentAudio.h"
#include "engine/Time.h"

namespace {

using namespace game;

constexpr int kEnemiesPerSide = 50;
constexpr size_t kBullets = 200;
constexpr int32_t kToughHealth = 99'999;  // the health of a late wave's common enemy
constexpr int kSettleFrames = 300;  // the pools have grown to the crowd by then
constexpr int kTimedFrames = 1500;

class Crowd {
public:
    explicit Crowd(const MatchObjects& m) : m_(m) {}

    // Tops the boards, the routes and the bullets in flight up to their numbers.
    void Keep() {
        bench::FillBoards(m_);
        while (m_.match->EnemyCollectionHandler->GetCount() < kEnemiesPerSide &&
               m_.spawner->CreateEnemy(EnemyType::common, kToughHealth, 0)) {
        }
        while (m_.opp->EnemyCollectionHandler->GetCount() < kEnemiesPerSide &&
               m_.opp->CreateEnemy(EnemyType::common, kToughHealth, 0)) {
        }
        // A crowd stands along the routes rather than crossing their ends (a heart lost is an
        // event of its own, not a busy steady frame): each enemy stops at one of ten places.
        for (EnemyCollectionHandler* route : {m_.match->EnemyCollectionHandler.get(), m_.opp->EnemyCollectionHandler.get()}) {
            standing_ = route->EnemyCollection();
            for (size_t i = 0; i < standing_.size(); ++i)
                if (standing_[i]->distance >= 3.0f + static_cast<float>(i % 10)) standing_[i]->MoveCtrl(false);
        }
        std::erase_if(flying_, [](const engine::Ref<Bullet>& b) {
            return !b || !b->gameObject()->activeInHierarchy();
        });
        for (int tries = 0; flying_.size() < kBullets && tries < 400; ++tries) {
            const int cell = 1 + next_ % 15;
            const bool player = (next_ / 15) % 2 == 0;
            ++next_;
            Unit* unit = player ? m_.creator->GetUnit(cell) : m_.opp->UnitCreator->GetUnit(cell);
            auto* attacker = dynamic_cast<UnitAttack*>(unit);
            EnemyCollectionHandler& route = player ? *m_.match->EnemyCollectionHandler : *m_.opp->EnemyCollectionHandler;
            Enemy* target = route.GetFirst();
            if (!attacker || attacker->IsDestroy || !target) continue;
            attacker->currentTarget = target;
            if (Bullet* shot = attacker->ShootBullet(attacker->bullet)) flying_.emplace_back(shot);
        }
    }
    size_t Flying() const { return flying_.size(); }

private:
    const MatchObjects& m_;
    std::vector<engine::Ref<Bullet>> flying_;
    std::vector<Enemy*> standing_;
    int next_ = 0;
};

void BM_CrowdedMatchFrame(benchmark::State& state) {
    auto silent = engine::Audio::UseSilent();
    std::vector<double> times;
    uint64_t allocs = 0;
    int64_t frames = 0;
    double enemies = 0, bullets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::InitState(1);
        engine::Time::Reset();
        engine::Scene scene("Match");
        MatchObjects m = HeadlessMatch::Build(scene, Difficulty::normal);
        scene.Step(HeadlessMatch::kStep);
        m.match->isEnd = false;  // a wave's enemy crossing a route's end costs a heart, ends nothing
        Crowd crowd(m);
        for (int i = 0; i < kSettleFrames && m.match->isGamePlay; ++i) {
            crowd.Keep();
            scene.Step(HeadlessMatch::kStep);
        }
        for (int i = 0; i < kTimedFrames && m.match->isGamePlay; ++i) {
            crowd.Keep();
            enemies += m.match->EnemyCollectionHandler->GetCount() + m.opp->EnemyCollectionHandler->GetCount();
            bullets += static_cast<double>(crowd.Flying());
            state.ResumeTiming();
            bench::AllocationScope scope;
            const auto t0 = std::chrono::steady_clock::now();
            scene.Step(HeadlessMatch::kStep);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            allocs += scope.count();
            state.PauseTiming();
            ++frames;
        }
        scene.Clear();
        engine::Prefab::ClearRegistry();
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    const auto n = static_cast<double>(std::max<int64_t>(frames, 1));
    double sum = 0;
    for (double t : times) sum += t;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mean_ms"] = sum / n;
    state.counters["p99_ms"] = times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 99 / 100)];
    state.counters["max_ms"] = times.empty() ? 0 : times.back();
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    state.counters["enemies"] = enemies / n;
    state.counters["bullets"] = bullets / n;
}
BENCHMARK(BM_CrowdedMatchFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
