// The scene's routine runner: end-of-frame actions one per frame, game-time delays, and routines
// hosted for objects that are switched off or destroyed while they run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "shell/SpecialHandler.h"

using namespace game;

namespace {

// Writes "late N" in every LateUpdate, so the log shows where in the frame an action ran.
class FrameProbe : public engine::Behaviour {
public:
    explicit FrameProbe(std::vector<std::string>* log) : log_(log) {}
    void LateUpdate() override { log_->push_back("late " + std::to_string(engine::Time::frameCount())); }

    // A routine of this object that counts frames through the object itself.
    engine::Routine CountFrames(int* shared) {
        for (;;) {
            ++frames;
            ++*shared;
            co_await engine::NextFrame();
        }
    }
    int frames = 0;

private:
    std::vector<std::string>* log_;
};

class SpecialHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { runner = scene.CreateObject("SpecialHandler")->AddComponent<SpecialHandler>(); }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what + " " + std::to_string(engine::Time::frameCount())); };
    }

    engine::Scene scene;
    SpecialHandler* runner = nullptr;
    std::vector<std::string> log;
};

TEST_F(SpecialHandlerTest, RegistersItselfWhileItLives) {
    EXPECT_EQ(SpecialHandler::Instance, runner);
    scene.Destroy(runner->gameObject());
    scene.Step(0.1f);
    EXPECT_EQ(SpecialHandler::Instance, nullptr);
}

TEST_F(SpecialHandlerTest, ToNextFrameRunsOneActionAtTheEndOfEachFrameAnEmptyOneTakingItsFrame) {
    scene.CreateObject("Probe")->AddComponent<FrameProbe>(&log);
    scene.Step(0.1f);  // frame 1
    log.clear();
    runner->ToNextFrame({Note("a"), nullptr, Note("c"), Note("d")});
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);  // frames 2 to 6
    const std::vector<std::string> expected = {"late 2", "a 2", "late 3", "late 4", "c 4",
                                               "late 5", "d 5", "late 6"};
    EXPECT_EQ(log, expected);
}

TEST_F(SpecialHandlerTest, ToNextFrameKeepsGoingAfterAnActionThatThrows) {
    runner->ToNextFrame({[] { throw std::runtime_error("broken row"); }, Note("b")});
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"b 2"});
}

TEST_F(SpecialHandlerTest, ToNextTimeWaitsGameTimeAndNeverRunsWhileTimeIsStopped) {
    runner->ToNextTime(Note("late"), 2);
    engine::Time::SetTimeScale(0);
    scene.Run(10, 0.1f);
    EXPECT_TRUE(log.empty());
    engine::Time::SetTimeScale(1);
    scene.Run(1.9f, 0.1f);
    EXPECT_TRUE(log.empty());
    scene.Run(0.2f, 0.1f);
    EXPECT_EQ(log.size(), 1u);

    engine::Coroutine killed = runner->ToNextTime(Note("killed"), 1);
    runner->ToNextTime(nullptr, 0.5f);  // no action: nothing to run, nothing breaks
    runner->KillCoroutine(killed);
    scene.Run(2, 0.1f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SpecialHandlerTest, HostedRoutineOutlivesItsOwnerBeingSwitchedOffAndEndsWhenItIsDestroyed) {
    auto* owner = scene.CreateObject("Button")->AddComponent<FrameProbe>(&log);
    int frames = 0;
    runner->SCoroutine(owner, owner->CountFrames(&frames));
    EXPECT_EQ(frames, 1);  // runs at once up to its first wait

    owner->gameObject()->SetActive(false);
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(owner->frames, 4);

    // Destroyed at the end of this frame: the routine is never resumed into the freed object.
    scene.Destroy(owner->gameObject());
    scene.Step(0.1f);
    const int atDestruction = frames;
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);
    EXPECT_EQ(frames, atDestruction);
}

TEST_F(SpecialHandlerTest, KillCoroutineStopsAHostedRoutine) {
    auto* owner = scene.CreateObject("Button")->AddComponent<FrameProbe>(&log);
    int frames = 0;
    engine::Coroutine handle = runner->SCoroutine(owner, owner->CountFrames(&frames));
    runner->KillCoroutine(handle);
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(runner->SCoroutine(nullptr, owner->CountFrames(&frames)));  // no owner, not started
}

}  // namespace
