// The main-thread worker: actions queued from any thread run at the fixed step, and a second
// worker switches itself off.
#include "social/MainThreadWorker.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Scene.h"

using namespace game;

TEST(MainThreadWorker, ActionsFromAnyThreadRunAtTheFixedStepAndASecondWorkerSwitchesItselfOff) {
    engine::Scene scene;
    auto* worker = scene.CreateObject("Worker")->AddComponent<MainThreadWorker>();
    auto* second = scene.CreateObject("Worker2")->AddComponent<MainThreadWorker>();
    EXPECT_EQ(MainThreadWorker::Instance, worker);
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(worker->enabled());

    std::vector<std::string> ran;
    std::thread([&] { worker->AddAction([&] { ran.push_back("from a thread"); }); }).join();
    worker->AddAction({});  // ignored
    worker->AddAction([&] {
        ran.push_back("second");
        // Queued while the queue drains: runs in the same step.
        worker->AddAction([&] { ran.push_back("queued by an action"); });
    });
    EXPECT_TRUE(ran.empty());
    scene.Step(0.001f);  // less than a fixed step: nothing runs
    EXPECT_TRUE(ran.empty());
    scene.Step(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"from a thread", "second", "queued by an action"}));

    scene.Destroy(worker->gameObject());
    scene.Step(0.02f);
    EXPECT_EQ(MainThreadWorker::Instance, nullptr);
}
