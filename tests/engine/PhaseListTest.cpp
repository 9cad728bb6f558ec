// The scene's bookkeeping of live components: which ones a frame phase calls when components are
// enabled, disabled, activated, added or destroyed in the middle of a frame, the order of starts,
// and that only live components that have the callback are walked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Points at the running test's call list. It is global because AddComponent builds the actors
// without arguments; while it is null, Note records nothing.
std::vector<std::string>* g_calls = nullptr;

// Records its Start and Update; runs a scripted action once, in its next Start or Update.
class Actor : public Behaviour {
public:
    std::function<void()> onStart, onUpdate;
    void Start() override {
        // Noted before the action runs, so an actor's own entry comes ahead of anything its action
        // sets off.
        Note("Start");
        RunOnce(onStart);
    }
    void Update() override {
        Note("Update");
        RunOnce(onUpdate);
    }

private:
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(gameObject()->name() + ":" + what);
    }
    // The action is moved out and the slot emptied before the call, so it runs once and may even
    // fill the slot again without destroying the function being run. The explicit nullptr is
    // needed because a moved-from std::function has no guaranteed state.
    static void RunOnce(std::function<void()>& slot) {
        if (!slot) return;
        auto fn = std::move(slot);
        slot = nullptr;
        fn();
    }
};

// No frame callbacks of its own.
class Quiet : public Behaviour {};
// Gets its Update from a base class other than Behaviour.
class InheritsUpdate : public Actor {};
class OnlyLate : public Behaviour {
public:
    // An empty body is enough: overriding the callback is what puts a component into that phase.
    void LateUpdate() override {}
};

class PhaseListTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // Runs before the fixture's scene is destroyed, so nothing is noted during its teardown.
    void TearDown() override { g_calls = nullptr; }
    bool Called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }
    Actor* Make(const char* name) { return scene.CreateObject(name)->AddComponent<Actor>(); }

    std::vector<std::string> calls;
    Scene scene;
};

// A frame walks the components in the order they were added. Seen from the acting component, a
// target added earlier is behind the walk and one added later is ahead of it, which is what
// targetFirst chooses.
TEST_F(PhaseListTest, ChangesDuringUpdateReachComponentsAheadOfTheWalkAtOnceAndOthersNextFrame) {
    struct Case {
        const char* what;
        bool targetFirst;                        // the target was added before the actor
        std::function<void(Actor&)> before;      // the target's state before the frame
        std::function<void(Actor&)> act;         // what the actor does to it in its Update
        bool thisFrame, nextFrame;               // the target's Update runs
    };
    auto disable = [](Actor& t) { t.setEnabled(false); };
    auto enable = [](Actor& t) { t.setEnabled(true); };
    auto deactivate = [](Actor& t) { t.gameObject()->SetActive(false); };
    auto activate = [](Actor& t) { t.gameObject()->SetActive(true); };
    auto destroy = [](Actor& t) { Destroy(t.gameObject()); };
    auto nothing = [](Actor&) {};
    // Disabling or deactivating works at once, so a target ahead is skipped. Enabling one behind
    // is too late for this frame, as its place has been passed. Destruction waits for the end of
    // the frame, so a destroyed target still updates once, even ahead of the walk.
    const Case cases[] = {
        {"disabled ahead", false, nothing, disable, false, false},
        {"enabled ahead", false, disable, enable, true, true},
        {"enabled behind", true, disable, enable, false, true},
        {"deactivated ahead", false, nothing, deactivate, false, false},
        {"activated ahead", false, deactivate, activate, true, true},
        {"activated behind", true, deactivate, activate, false, true},
        {"destroyed ahead", false, nothing, destroy, true, false},
        {"destroyed behind", true, nothing, destroy, true, false},
        {"disabled and enabled again ahead", false, nothing, [](Actor& t) { t.setEnabled(false); t.setEnabled(true); }, true, true},
    };
    for (const Case& c : cases) {
        Scene s;
        Actor* target = nullptr;
        Actor* actor = nullptr;
        if (c.targetFirst) target = s.CreateObject("T")->AddComponent<Actor>();
        actor = s.CreateObject("A")->AddComponent<Actor>();
        if (!c.targetFirst) target = s.CreateObject("T")->AddComponent<Actor>();
        // Uses up both Starts, so the later frames test nothing but the walk of Update.
        s.Step(0.016f);  // both started
        c.before(*target);
        actor->onUpdate = [&c, target] { c.act(*target); };
        calls.clear();
        s.Step(0.016f);
        EXPECT_EQ(Called("T:Update"), c.thisFrame) << c.what;
        calls.clear();
        // The action ran once and its slot is empty, so this frame shows the lasting effect of the
        // change.
        s.Step(0.016f);
        EXPECT_EQ(Called("T:Update"), c.nextFrame) << c.what;
    }
}

TEST_F(PhaseListTest, AComponentAddedDuringUpdateStartsAndUpdatesTheNextFrame) {
    Actor* a = Make("A");
    GameObject* later = scene.CreateObject("L");
    later->SetActive(false);
    scene.Step(0.016f);
    // Set after the first step, so the action runs in the second frame's Update, when that frame's
    // pass of starts is already over.
    a->onUpdate = [this, later] {
        scene.CreateObject("N")->AddComponent<Actor>();
        later->AddComponent<Actor>();
    };
    calls.clear();
    scene.Step(0.016f);
    // Neither new component appears: N has missed the pass of starts, and L's object is inactive.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Update"}));
    calls.clear();
    scene.Step(0.016f);
    // The starts run before the first Update of the frame, which is why N:Start precedes A:Update
    // although A was added first.
    EXPECT_EQ(calls, (std::vector<std::string>{"N:Start", "A:Update", "N:Update"}));
    calls.clear();
    later->SetActive(true);  // waits for its activation
    scene.Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"L:Start", "A:Update", "N:Update", "L:Update"}));
}

TEST_F(PhaseListTest, StartsGoInOrderOfAdditionAndOneWokenByAnEarlierStartStartsInTheSamePass) {
    // B sits on an inactive object; A's Start activates it.
    for (bool bFirst : {false, true}) {
        Scene s;
        GameObject* bObject = nullptr;
        auto makeB = [&] {
            bObject = s.CreateObject("B");
            bObject->SetActive(false);
            bObject->AddComponent<Actor>();
        };
        if (bFirst) makeB();
        Actor* a = s.CreateObject("A")->AddComponent<Actor>();
        if (!bFirst) makeB();
        a->onStart = [&] { bObject->SetActive(true); };
        calls.clear();
        s.Step(0.016f);
        // B's place was already passed, so its Start waits for the next frame. Its Update waits as
        // well, although the object is active by then: no component updates before it has started.
        if (bFirst) {
            EXPECT_EQ(calls, (std::vector<std::string>{"A:Start", "A:Update"})) << "B added first";
            calls.clear();
            s.Step(0.016f);
            EXPECT_EQ(calls, (std::vector<std::string>{"B:Start", "B:Update", "A:Update"})) << "B added first";
        } else {
            // B is still ahead in the same pass, so it starts and updates within this frame.
            EXPECT_EQ(calls, (std::vector<std::string>{"A:Start", "B:Start", "A:Update", "B:Update"})) << "A added first";
        }
    }
}

TEST_F(PhaseListTest, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    Actor* a = Make("A");
    a->setEnabled(false);
    scene.Step(0.016f);
    scene.Step(0.016f);
    // Two frames pass without a Start, and the missed Start is not lost: it comes with the first
    // frame after enabling.
    EXPECT_TRUE(calls.empty());
    a->setEnabled(true);
    scene.Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Start", "A:Update"}));
}

TEST_F(PhaseListTest, ComponentsComingBackKeepTheirPlaceInTheOrder) {
    Actor* a = Make("A");
    Actor* b = Make("B");
    Actor* c = Make("C");
    scene.Step(0.016f);
    b->setEnabled(false);
    c->gameObject()->SetActive(false);
    scene.Step(0.016f);
    a->gameObject()->SetActive(false);
    // The three return in the order C, B, A, the reverse of their addition. A scene that put
    // returning components at the end of its list would call them in that order.
    c->gameObject()->SetActive(true);
    b->setEnabled(true);
    a->gameObject()->SetActive(true);
    calls.clear();
    scene.Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Update", "B:Update", "C:Update"}));
}

TEST_F(PhaseListTest, DestroyingDuringTheWalkLeavesTheRestOfTheFrameWhole) {
    std::vector<Actor*> actors;
    for (const char* name : {"A", "B", "C", "D"}) actors.push_back(Make(name));
    scene.Step(0.016f);
    // B removes A (behind), C's component (ahead) and itself; all still finish this frame.
    actors[1]->onUpdate = [&] {
        Destroy(actors[0]->gameObject());
        // This removes the component alone, while the calls around it remove whole objects. Both
        // kinds must wait for the end of the frame.
        Destroy(actors[2]);
        Destroy(actors[1]->gameObject());
    };
    calls.clear();
    scene.Step(0.016f);
    // B destroyed itself in the middle of its own Update, so removing entries at once could skip D
    // or touch a dead component.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:Update", "B:Update", "C:Update", "D:Update"}));
    calls.clear();
    scene.Step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"D:Update"}));
    // Destroyed components must leave the phase list too, not merely be passed over: D alone
    // remains.
    EXPECT_EQ(scene.LiveCount(Behaviour::kUpdatePhase), 1u);
}

TEST_F(PhaseListTest, OnlyLiveComponentsWithTheCallbackAreWalked) {
    Make("A");
    scene.CreateObject("Q")->AddComponent<Quiet>();
    scene.CreateObject("L")->AddComponent<OnlyLate>();
    scene.CreateObject("I")->AddComponent<InheritsUpdate>();
    // The hundred inactive actors stand for a pool and must cost the walk nothing, so they may not
    // appear in the counts.
    for (int i = 0; i < 100; ++i) {
        GameObject* pooled = scene.CreateObject("Pooled");
        pooled->AddComponent<Actor>();
        pooled->SetActive(false);
    }
    scene.Step(0.016f);
    EXPECT_EQ(scene.LiveCount(Behaviour::kUpdatePhase), 2u);  // A and I
    EXPECT_EQ(scene.LiveCount(Behaviour::kLateUpdatePhase), 1u);
    EXPECT_EQ(scene.LiveCount(Behaviour::kFixedUpdatePhase), 0u);
    EXPECT_TRUE(Called("I:Update"));

    GameObject* copy = Instantiate(*scene.Find("I"));  // a copy keeps the callbacks it has
    scene.Step(0.016f);
    EXPECT_EQ(scene.LiveCount(Behaviour::kUpdatePhase), 3u);
    Destroy(copy);
    scene.Step(0.016f);
    EXPECT_EQ(scene.LiveCount(Behaviour::kUpdatePhase), 2u);
    // The copy may still have updated in the step that removed it, so the calls are cleared and
    // one more frame is run before checking that it is silent.
    calls.clear();
    scene.Step(0.016f);
    EXPECT_TRUE(Called("I:Update"));
    EXPECT_FALSE(Called("I(Clone):Update"));
}

}  // namespace
