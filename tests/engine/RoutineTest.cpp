// Timed routines: first run to the first wait, game and real time waits, nested routines, errors,
// stopping, and how deactivation, destruction and disabling affect them.
#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Starts routines on this component and reads from its trace how far each one ran and in which
// step. The routines below append a string on each side of a wait, so the trace shows both the
// order and the point where a routine stopped. The fixture owns one scene with one host, and the
// tests advance it with Step or Run, at times changing the time scale, stopping routines or
// switching the host off in between. The scene's routine count shows whether ended routines were
// really removed.
struct Host : Behaviour {
    std::vector<std::string> trace;
};

Routine WaitSeconds(Host* h, float s) {
    h->trace.push_back("begin");
    co_await WaitForSeconds(s);
    h->trace.push_back("after " + std::to_string(Time::frameCount()));
}

Routine Frames(Host* h) {
    h->trace.push_back("f0");
    co_await NextFrame();
    h->trace.push_back("f1");
    co_await NextFrame();
    h->trace.push_back("f2");
}

// With n = 0 the loop makes no wait, so the child finishes in the run that started it and its
// parent goes on at once.
Routine Child(Host* h, int n) {
    h->trace.push_back("child start");
    for (int i = 0; i < n; ++i) co_await NextFrame();
    h->trace.push_back("child end");
}

Routine Parent(Host* h) {
    h->trace.push_back("parent start");
    co_await Child(h, 2);
    h->trace.push_back("parent after child");
    co_await Child(h, 0);
    h->trace.push_back("parent end");
}

// Throws after a wait, so the exception comes out of the frame's routine pass and not out of
// StartCoroutine.
Routine Throws(Host* h) {
    h->trace.push_back("before");
    co_await NextFrame();
    throw std::runtime_error("bad");
}

Routine Forever(Host* h) {
    for (;;) {
        h->trace.push_back("tick");
        co_await NextFrame();
    }
}

// Keeps a pointer to the caller's flag and reads it at each check, so the flag must outlive the
// wait.
Routine Until(Host* h, bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    h->trace.push_back("flag");
}

Routine RealTime(Host* h) {
    co_await WaitForSecondsRealtime(1.0f);
    h->trace.push_back("real");
}

Routine Fixed(Host* h) {
    co_await WaitForFixedUpdate();
    h->trace.push_back(Time::inFixedTimeStep() ? "in fixed" : "not fixed");
    co_await WaitForEndOfFrame();
    h->trace.push_back("end of frame");
}

// Takes a pointer because the handle does not exist yet when the body first runs: StartCoroutine
// runs it to the first wait and only then returns the handle. Reading *self after that wait finds
// the assigned value. Stopping does not cut the running body short; it goes on to its next wait
// and is not resumed from there.
Routine StopsItself(Host* h, Coroutine* self) {
    h->trace.push_back("a");
    co_await NextFrame();
    h->StopCoroutine(*self);
    co_await NextFrame();
    h->trace.push_back("never");
}

// Ends without a wait, but needs co_return to be a coroutine at all.
Routine DeactivatesOwner(Host* h) {
    h->trace.push_back("child");
    h->gameObject()->SetActive(false);
    co_return;
}

// An int is not derived from std::exception, so a handler for that type alone would let it
// through.
bool ThrowsAnInt() { throw 42; }

Routine WaitsOnOddThrow() { co_await WaitUntil(ThrowsAnInt); }

Routine ParentOfDeactivator(Host* h) {
    co_await DeactivatesOwner(h);
    h->trace.push_back("parent ran on");
}

class RoutineTest : public ::testing::Test {
protected:
    Scene scene;
    // The initializer uses scene, which must therefore be declared first. The scene owns the
    // component; this is a plain pointer to it.
    Host* host = scene.CreateObject("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenResumesPerFrame) {
    host->StartCoroutine(Frames(host));
    EXPECT_EQ(host->trace, (std::vector<std::string>{"f0"}));
    scene.Step(0.016f);
    scene.Step(0.016f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"f0", "f1", "f2"}));
    // The second step ran the body to its end, and a finished routine is no longer counted.
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitForSecondsUsesGameTime) {
    host->StartCoroutine(WaitSeconds(host, 0.5f));
    Time::SetTimeScale(0.5f);
    // At half speed 0.9 real seconds are 0.45 game seconds, short of the 0.5 asked for. The next
    // run brings the total to 1.1 real and 0.55 game seconds, which ends the wait.
    scene.Run(0.9f, 0.1f);
    EXPECT_EQ(host->trace.size(), 1u);
    scene.Run(0.2f, 0.1f);
    ASSERT_EQ(host->trace.size(), 2u);
}

TEST_F(RoutineTest, RealTimeWaitIgnoresTimeScale) {
    // Game time stands still at scale zero, so the wait can end only by real time: not after 0.9
    // seconds, but after 1.1.
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(RealTime(host));
    scene.Run(0.9f, 0.1f);
    EXPECT_TRUE(host->trace.empty());
    scene.Run(0.2f, 0.1f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForIt) {
    host->StartCoroutine(Parent(host));
    scene.Step(0.016f);
    // The first child ends its two-frame wait here. The parent then resumes in the same step, and
    // since its second child never waits, it runs to its own end without costing another frame.
    scene.Step(0.016f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child",
                                                     "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, ThrowingRoutineIsEndedAndLoopGoesOn) {
    host->StartCoroutine(Throws(host));
    host->StartCoroutine(Forever(host));
    scene.Step(0.016f);
    scene.Step(0.016f);
    EXPECT_EQ(scene.routines().Count(), 1u);
    // One tick at the start and one in each of the two steps. The other routine threw in the first
    // step without costing this one a turn.
    EXPECT_EQ(std::count(host->trace.begin(), host->trace.end(), "tick"), 3);
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInside) {
    Coroutine a = host->StartCoroutine(Forever(host));
    host->StartCoroutine(Forever(host));
    host->StopCoroutine(a);
    EXPECT_FALSE(host->IsRunning(a));
    scene.Step(0.016f);
    // Two ticks came from the two starts and one from the step, in which only the second routine
    // was left.
    EXPECT_EQ(std::count(host->trace.begin(), host->trace.end(), "tick"), 3);
    host->StopAllCoroutines();
    scene.Step(0.016f);
    EXPECT_EQ(std::count(host->trace.begin(), host->trace.end(), "tick"), 3);

    host->trace.clear();
    Coroutine self;
    self = host->StartCoroutine(StopsItself(host, &self));
    // Runs several steps, more than the routine would need to reach "never" if stopping itself had
    // failed.
    scene.Run(0.1f, 0.016f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"a"}));
}

TEST_F(RoutineTest, StoppingReachesTheAwaitedRoutineAndOnlyTheOwnersOwn) {
    Host* other = scene.CreateObject("Other")->AddComponent<Host>();
    Coroutine parent = host->StartCoroutine(Parent(host));  // waits in its first child
    other->StartCoroutine(Parent(other));
    other->StartCoroutine(Forever(other));
    // Each waiting parent counts together with the child it awaits: two for host, two for other,
    // and one endless routine.
    EXPECT_EQ(scene.routines().Count(), 5u);
    host->StopCoroutine(parent);
    // Stopping the parent also removes the child it waits for, taking two off the count and
    // leaving the other owner's three.
    EXPECT_EQ(scene.routines().Count(), 3u);
    scene.Run(0.1f, 0.016f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"parent start", "child start"}));
    EXPECT_EQ(std::count(other->trace.begin(), other->trace.end(), "parent end"), 1);
    EXPECT_EQ(scene.routines().Count(), 1u);

    // Finished routines leave the owners' lists as new ones join them.
    host->StartCoroutine(Forever(host));
    other->StopAllCoroutines();
    host->trace.clear();
    other->trace.clear();
    scene.Run(0.05f, 0.016f);
    // The tick made inside StartCoroutine was cleared with the trace, so these three come from the
    // three steps of the run.
    EXPECT_EQ(std::count(host->trace.begin(), host->trace.end(), "tick"), 3);
    EXPECT_TRUE(other->trace.empty());
    EXPECT_EQ(scene.routines().Count(), 1u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
    host->StartCoroutine(Forever(host));
    // Disabling the component leaves its routines running: the trace grows from one tick to two.
    // Switching the object off, below, ends them at once.
    host->setEnabled(false);
    scene.Step(0.016f);
    EXPECT_EQ(host->trace.size(), 2u);
    host->gameObject()->SetActive(false);
    EXPECT_EQ(scene.routines().Count(), 0u);
    host->gameObject()->SetActive(true);
    // An empty Routine has no body to run, so the handle that comes back is false.
    EXPECT_FALSE(host->StartCoroutine(Routine()));
    host->StartCoroutine(Forever(host));
    Destroy(host->gameObject());
    scene.Step(0.016f);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Forever(host)));
    // Forever records a tick before its first wait, so an empty trace shows that the body was not
    // entered at all.
    EXPECT_TRUE(host->trace.empty());
}

TEST_F(RoutineTest, ConditionFixedStepAndEndOfFrameWaits) {
    bool flag = false;
    host->StartCoroutine(Until(host, &flag));
    host->StartCoroutine(Fixed(host));
    // The step equals the default fixed step of 0.02, so one fixed step runs in it. The routine
    // passes its fixed wait and its end-of-frame wait in the same frame, while the one waiting for
    // the flag stays suspended.
    scene.Step(0.02f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"in fixed", "end of frame"}));
    flag = true;
    scene.Step(0.016f);
    EXPECT_EQ(host->trace.back(), "flag");
}

TEST_F(RoutineTest, ParentStoppedByItsChildDoesNotRunOn) {
    // The child switches the owner off during this very call, which ends both routines.
    // Reactivating the object later does not revive the parent.
    host->StartCoroutine(ParentOfDeactivator(host));
    EXPECT_EQ(host->trace, (std::vector<std::string>{"child"}));
    EXPECT_EQ(scene.routines().Count(), 0u);
    host->gameObject()->SetActive(true);
    scene.Step(0.016f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"child"}));
}

TEST_F(RoutineTest, ConditionThrowingANonStandardExceptionDoesNotEscapeTheLoop) {
    host->StartCoroutine(Forever(host));
    host->StartCoroutine(WaitsOnOddThrow());
    EXPECT_NO_THROW(scene.Step(0.016f));
    EXPECT_EQ(std::count(host->trace.begin(), host->trace.end(), "tick"), 2);
}

}  // namespace
