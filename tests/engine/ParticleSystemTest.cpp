// Particle bursts: emission, lifetime, the stopped report and the stop actions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"

using namespace engine;

namespace {
// Gives a system that emits count particles at time 0 of a half-second cycle and waits for Play.
// Tests change config() on the result before playing it. With a parent, the new object becomes its
// child, which the tests of stopping with children rely on.
ParticleSystem* Burst(Scene& scene, const char* name, int count, float lifetime, Transform* parent = nullptr) {
    Scene::ConstructionScope building(scene);  // configured before it wakes, as a template does
    GameObject* o = scene.CreateObject(name, parent);
    auto* p = o->AddComponent<ParticleSystem>();
    p->config().playOnAwake = false;
    p->config().duration = 0.5f;
    p->config().startLifetime = lifetime;
    // The pair is the time within the cycle and the number of particles.
    p->config().bursts = {{0, count}};
    return p;
}
}  // namespace

TEST(ParticleSystemTest, ABurstLivesItsLifetimeThenReportsTheStop) {
    Scene scene;
    ParticleSystem* p = Burst(scene, "Miss", 12, 1.0f);
    int stopped = 0;
    p->SetStoppedCallback([&] { ++stopped; });
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    // Steps of 0.125 s are exact in binary, so they add up to 0.5 s or 1 s without rounding and
    // the particle counts below are dependable.
    scene.Step(0.125f);
    EXPECT_EQ(p->particleCount(), 12);
    scene.Run(0.75f, 0.125f);  // 0.875 s: emission over, particles alive
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying()) << "still playing while its particles live";
    EXPECT_EQ(stopped, 0);
    scene.Run(0.25f, 0.125f);  // the particles reach their lifetime of 1 s
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(stopped, 1);
    // The stop is reported once; running on after it must not repeat the callback.
    scene.Run(1, 0.125f);
    EXPECT_EQ(stopped, 1);
}

TEST(ParticleSystemTest, PlayingAPlayingSystemChangesNothing) {
    Scene scene;
    ParticleSystem* p = Burst(scene, "Portal", 5, 2.0f);
    p->Play();
    scene.Step(0.125f);
    scene.Step(0.125f);
    // At 0.25 s the 0.5 s cycle is still running. A restart here would emit the burst again and
    // give 10 particles.
    p->Play();
    scene.Step(0.125f);
    EXPECT_EQ(p->particleCount(), 5) << "no second burst";
}

TEST(ParticleSystemTest, LoopingRepeatsItsBurstsEveryCycleUntilStopped) {
    Scene scene;
    ParticleSystem* p = Burst(scene, "Aura", 3, 3.0f);
    p->config().looping = true;
    // Each cycle emits 3 + 1 = 4 particles, so four cycles make 16. The run of 2 s ends right at
    // the border of a fifth cycle, whose burst must not be out yet.
    p->config().bursts = {{0, 3}, {0.25f, 1}};
    int stopped = 0;
    p->SetStoppedCallback([&] { ++stopped; });
    p->Play();
    scene.Run(2, 0.125f);  // four cycles of 0.5 s, none of the particles old enough to die
    EXPECT_EQ(p->particleCount(), 16);
    // A plain Stop ends emission and leaves the living particles. isPlaying turns false at once
    // here, unlike a system that reaches the end of its cycle by itself, which plays on until its
    // particles die.
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    scene.Run(1, 0.125f);
    EXPECT_EQ(p->particleCount(), 16) << "no new cycle after the stop";
    EXPECT_EQ(stopped, 0) << "reported once the particles are gone";
    // Six seconds have now passed. The last burst came before 2 s and lives 3 s, so nothing is
    // left.
    scene.Run(3, 0.125f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_EQ(stopped, 1);
}

TEST(ParticleSystemTest, StopWithChildrenAndClear) {
    Scene scene;
    ParticleSystem* parent = Burst(scene, "Lightning", 4, 3.0f);
    ParticleSystem* child = Burst(scene, "Sparks", 4, 3.0f, &parent->transform());
    parent->Play();  // children too
    scene.Step(0.125f);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 4);
    // The first argument passes the stop on to the children. Clearing takes effect in the call
    // itself: no step runs before the counts are checked.
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(child->isPlaying());
}

TEST(ParticleSystemTest, StopActionsApplyWhenTheSystemStops) {
    Scene scene;
    // Emission lasts 0.5 s and the particles live 0.25 s, so the three systems finish well within
    // the 1 s run.
    ParticleSystem* disable = Burst(scene, "Disable", 2, 0.25f);
    disable->config().stopAction = ParticleSystem::StopAction::Disable;
    ParticleSystem* destroy = Burst(scene, "Destroy", 2, 0.25f);
    destroy->config().stopAction = ParticleSystem::StopAction::Destroy;
    ParticleSystem* message = Burst(scene, "Callback", 2, 0.25f);
    message->config().stopAction = ParticleSystem::StopAction::Callback;
    int messages = 0;
    struct Listener : Behaviour {
        // A local struct cannot use the test's local variables, so the counter is reached through
        // a pointer set after AddComponent. The registered lambda reads it when called, not when
        // registered, so it may still be null in Awake.
        int* count = nullptr;
        void Awake() override {
            // The system finds this method by its name, so the string must match the message
            // exactly.
            RegisterMethod("OnParticleSystemStopped", [this] { ++*count; });
        }
    };
    auto* listener = message->gameObject()->AddComponent<Listener>();
    listener->count = &messages;
    // The Ref turns false when its object is destroyed. The plain pointer destroy would dangle
    // after the run and must not be used there.
    Ref<GameObject> destroyed(destroy->gameObject());
    for (ParticleSystem* p : {disable, destroy, message}) p->Play();
    scene.Run(1, 0.125f);
    EXPECT_FALSE(disable->gameObject()->activeSelf());
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(messages, 1);
}

TEST(ParticleSystemTest, PlaysOnActivationAndClearsOnDeactivation) {
    Scene scene;
    ParticleSystem* p = Burst(scene, "Pooled", 6, 1.0f);
    // The object is already awake and not playing, so this setting takes effect at the next
    // activation.
    p->config().playOnAwake = true;
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->isPlaying());
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    scene.Step(0.125f);
    EXPECT_EQ(p->particleCount(), 6);
    int stopped = 0;
    // Set after the first round, so it hears just the deactivation below.
    p->SetStoppedCallback([&] { ++stopped; });
    p->gameObject()->SetActive(false);
    // Deactivation drops the particles immediately; no step is needed.
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(stopped, 0) << "a pooled object put away is not a finished effect";
}

TEST(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [] {
        Scene scene;
        // Seeding inside the lambda restarts the random sequence for both runs. Seeded once
        // outside, the second run would continue the sequence and differ.
        Random::InitState(42);
        ParticleSystem* p = Burst(scene, "Seeded", 8, 1.0f);
        // The two limits differ so that a particle's speed really depends on a random draw.
        p->config().startSpeedMin = 1;
        p->config().startSpeedMax = 3;
        p->config().gravity = 9.8f;
        p->Play();
        scene.Run(0.5f, 0.125f);
        std::vector<float> xs;
        // Folds both coordinates into one number, so that a change in x or y shows up in the
        // comparison.
        for (const auto& q : p->particles()) xs.push_back(q.position.x + 10 * q.position.y);
        return xs;
    };
    auto a = run(), b = run();
    // Checked first, because two empty lists would compare equal and prove nothing.
    ASSERT_EQ(a.size(), 8u);
    EXPECT_EQ(a, b);
}

TEST(ParticleSystemTest, MaxParticlesCapsEmission) {
    Scene scene;
    ParticleSystem* p = Burst(scene, "Capped", 50, 1.0f);
    p->config().maxParticles = 10;
    // Without the limit there would be the burst of 50 and about 100 x 0.5 = 50 more.
    p->config().rateOverTime = 100;
    p->Play();
    scene.Run(0.5f, 0.125f);
    EXPECT_EQ(p->particleCount(), 10);
}

TEST(ParticleSystemTest, AHugeEmissionRateFillsTheSystemToItsLimit) {
    Scene scene;
    ParticleSystem* p = Burst(scene, "Spray", 0, 1.0f);
    p->config().bursts.clear();
    // One step owes 1e12 x 0.125 = 1.25e11 particles, more than a 32-bit int holds and far too
    // many to loop over, so the amount must be cut to the free room first.
    p->config().rateOverTime = 1e12f;
    p->config().maxParticles = 50;
    p->Play();
    scene.Step(0.125f);
    EXPECT_EQ(p->particleCount(), 50);
    p->config().rateOverTime = 8;  // one per 0.125 s step once there is room again
    // Makes room while the system keeps playing, still inside its 0.5 s cycle. The next step owes
    // 8 x 0.125 = 1 particle; a leftover from the huge rate would fill all 50 places again.
    p->Clear();
    scene.Step(0.125f);
    EXPECT_EQ(p->particleCount(), 1) << "the capped excess is not carried over";
}
