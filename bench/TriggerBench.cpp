// The 2D trigger step under a battle's load: 100 moving enemy areas and 200 bullet areas over the
// board, each a trigger on a kinematic body; the enemies count the bullets that reach them.
// Reports the update's mean, its 99th percentile and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocCounter.h"
#include "BoardScene.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

using namespace engine;

// Moves its object at a constant velocity, wrapping around the board's height.
struct Drift : Behaviour {
    Vector2 velocity;
    void Update() override {
        Vector3 p = transform().localPosition();
        p.x += velocity.x * Time::deltaTime();
        p.y += velocity.y * Time::deltaTime();
        if (p.y < -6.5f) p.y += 13;
        if (p.y > 6.5f) p.y -= 13;
        if (p.x < -3) p.x += 6;
        if (p.x > 3) p.x -= 6;
        transform().SetLocalPosition(p);
    }
};

struct HitCounter : Behaviour, ITriggerReceiver2D {
    int hits = 0;
    void OnTriggerEnter2D(Collider2D& other) override {
        if (other.CompareTag("Bullet")) ++hits;
    }
};

GameObject* Mover(Scene& scene, const char* tag, float radius, Vector2 at, Vector2 velocity) {
    GameObject* o = scene.CreateObject(tag);
    o->setTag(tag);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    o->AddComponent<Rigidbody2D>();
    auto* c = o->AddComponent<CircleCollider2D>(radius);
    c->SetIsTrigger(true);
    o->AddComponent<Drift>()->velocity = velocity;
    return o;
}

void BuildLoad(Scene& scene) {
    Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        GameObject* e = Mover(scene, "Enemy", 0.3f, {Random::Range(-2.8f, 2.8f), Random::Range(-6.0f, 6.0f)},
                              {Random::Range(-0.2f, 0.2f), -Random::Range(0.5f, 1.5f)});
        e->AddComponent<HitCounter>();
    }
    for (int i = 0; i < 200; ++i)
        Mover(scene, "Bullet", 0.08f, {Random::Range(-2.8f, 2.8f), Random::Range(-6.0f, 6.0f)},
              {Random::Range(-1.0f, 1.0f), Random::Range(4.0f, 8.0f)});
}

void Report(benchmark::State& state, std::vector<double>& frames, uint64_t allocations) {
    std::sort(frames.begin(), frames.end());
    double p99 = frames.empty() ? 0 : frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["p99_ms"] = p99 * 1e3;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// The load over the full boards.
void BM_TriggerLoad(benchmark::State& state) {
    Scene scene;
    bench::BoardScene board(scene);
    board.FillBoards();
    BuildLoad(scene);
    scene.Run(10.0f);  // every list has grown to what the load needs
    std::vector<double> frames;
    frames.reserve(1 << 20);
    uint64_t allocations = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bench::AllocationScope count;
        scene.Step(bench::kFrame);
        allocations += count.count();
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Report(state, frames, allocations);
    Prefab::ClearRegistry();
}
BENCHMARK(BM_TriggerLoad)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
