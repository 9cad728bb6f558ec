// Calls back into the scene from inside its own walks: clearing the scene from an update, a
// routine or an end-of-frame action, clearing again while a clear runs, and stepping inside a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Counts its callbacks in a shared log and runs a hook from its Update.
class Probe : public Behaviour {
public:
    // Null means that nothing is recorded. The vector belongs to the fixture, and the probe just
    // points to it.
    std::vector<std::string>* log = nullptr;
    // Called after "Update" is noted, so the line is in the log even when the hook clears the
    // scene or tries to step it.
    std::function<void()> onUpdate;
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) {
        // Reads the object's name, also from OnDestroy, so the object must still be alive while
        // its components are told of their end.
        if (log) log->push_back(gameObject()->name() + ":" + what);
    }
};

class SceneReentryTest : public ::testing::Test {
protected:
    Probe* Add(const std::string& name) {
        auto* p = scene.CreateObject(name)->AddComponent<Probe>();
        p->log = &log;
        return p;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    test::LogCapture capture;
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the log that its probes point to still exists.
    Scene scene;
};

TEST_F(SceneReentryTest, ClearFromAnUpdateWaitsForTheEndOfTheFrame) {
    Probe* first = Add("First");
    Add("Second");
    Add("Third");
    scene.Step(0.02f);  // starts
    log.clear();
    // The hook runs in the first of three updates. An immediate clear would free objects that the
    // same walk has yet to visit.
    first->onUpdate = [this] { scene.Clear(); };
    scene.Step(0.02f);
    // The rest of the frame ran on live objects, then everything went once.
    for (const char* name : {"First", "Second", "Third"}) {
        EXPECT_EQ(Count(std::string(name) + ":Update"), 1) << name;
        EXPECT_EQ(Count(std::string(name) + ":LateUpdate"), 1) << name;
        EXPECT_EQ(Count(std::string(name) + ":OnDestroy"), 1) << name;
    }
    EXPECT_TRUE(scene.AllObjects().empty());
    scene.Step(0.02f);  // an empty frame afterwards is fine
    EXPECT_EQ(capture.Count(Log::Level::Error), 0u) << capture.Text();
}

TEST_F(SceneReentryTest, ClearFromARoutineOrAnEndOfFrameActionIsDeferredToo) {
    struct Case {
        const char* what;
        // Prepares one way of calling Clear from inside a frame; the loop below then does the
        // stepping.
        std::function<void(Scene&, Probe&)> arm;
    };
    const std::vector<Case> cases = {
        {"routine",
         [](Scene& scene, Probe& p) {
             // The scene is passed as a parameter and not captured. A coroutine lambda's captures
             // live in the lambda object, a temporary that is gone once this statement ends, while
             // parameters are kept in the coroutine's frame and remain valid after the wait.
             p.StartCoroutine([](Scene& s) -> Routine {
                 co_await NextFrame();
                 s.Clear();
             }(scene));
         }},
        {"end-of-frame action", [](Scene& scene, Probe&) { scene.PostEndOfFrame([&scene] { scene.Clear(); }); }},
        {"destroy callback",
         [](Scene& scene, Probe& p) {
             // Asks for a clear while the scene is already removing the object it sits on.
             struct Clearer : Behaviour {
                 Scene* s = nullptr;
                 void OnDestroy() override { s->Clear(); }
             };
             p.gameObject()->AddComponent<Clearer>()->s = &scene;
             Destroy(p.gameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Probe* p = Add("Host");
        Add("Other");
        c.arm(scene, *p);
        scene.Step(0.02f);
        // A further step on the emptied scene must not repeat a removal, which the counts of one
        // below confirm.
        scene.Step(0.02f);
        EXPECT_TRUE(scene.AllObjects().empty());
        EXPECT_EQ(Count("Host:OnDestroy"), 1);
        EXPECT_EQ(Count("Other:OnDestroy"), 1);
    }
}

TEST_F(SceneReentryTest, ClearBetweenFramesIsImmediateAndAClearFromItsOwnCallbacksIsOne) {
    struct Clearer : Behaviour {
        Scene* s = nullptr;
        int* destroyed = nullptr;
        void OnDestroy() override {
            ++*destroyed;
            s->Clear();
        }
    };
    int destroyed = 0;
    for (const char* name : {"A", "B"}) {
        auto* c = scene.CreateObject(name)->AddComponent<Clearer>();
        c->s = &scene;
        c->destroyed = &destroyed;
    }
    // No frame is running, so the scene is empty when this returns. Each of the two OnDestroy
    // calls asks for another clear, and the nested requests must neither recurse nor destroy
    // anything twice.
    scene.Clear();
    EXPECT_TRUE(scene.AllObjects().empty());
    EXPECT_EQ(destroyed, 2);
}

TEST_F(SceneReentryTest, ReloadAndClearInOneFrameBuildOnce) {
    int builds = 0;
    scene.SetBuilder([&](Scene& s) {
        ++builds;
        s.CreateObject("Built");
    });
    // The first of the two builds; the second must come from the frame below.
    scene.Build();
    Probe* p = Add("Host");
    scene.Step(0.02f);
    p->onUpdate = [this] {
        scene.Reload();
        // Comes after the reload request but neither cancels it nor adds a build. The frame ends
        // with one teardown and one rebuild, so "Built" is the sole object left and "Host" is
        // gone.
        scene.Clear();
    };
    scene.Step(0.02f);
    EXPECT_EQ(builds, 2);
    ASSERT_EQ(scene.AllObjects().size(), 1u);
    EXPECT_EQ(scene.AllObjects()[0]->name(), "Built");
}

TEST_F(SceneReentryTest, AStepFromInsideAFrameIsRefusedWithAnError) {
    Probe* p = Add("Host");
    scene.Step(0.02f);
    log.clear();
    // Accepting this nested step would call Update again, and that would step again without end.
    // It is refused with an error, so Update is counted once.
    p->onUpdate = [this] { scene.Step(0.02f); };
    scene.Step(0.02f);
    EXPECT_EQ(Count("Host:Update"), 1);
    EXPECT_TRUE(capture.Contains("inside a frame")) << capture.Text();
    // The refused call must not disturb the flag that the outer step sets and clears.
    EXPECT_FALSE(scene.inFrame());
}

}  // namespace
