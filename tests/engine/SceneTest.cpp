// The scene and its objects: the lifecycle order, activation, fixed steps, transforms, removal at
// the end of the frame, templates and copies, reload, pause and quit, delayed calls.
#include <gtest/gtest.h>

#include <algorithm>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Drives a scene by hand and compares the callbacks its components received, as "name:callback"
// lines, or the state of its objects with what each call should cause. Recorder writes those lines
// through this pointer, which the SceneTest fixture sets to its own log before a test and clears
// afterwards. It is null in tests outside that fixture, where a Recorder stays silent. Creation
// and activation call back at once, while starting, updating and removal need a step, so the tests
// often clear the log between the two.
std::vector<std::string>* g_log = nullptr;

// Records every callback it gets, prefixed by its object's name.
class Recorder : public Behaviour {
public:
    // Plain data that tests set to see whether copies carry it along and whether a prefab sets it
    // before Awake.
    int value = 0;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Log("Quit"); }
    void Log(const char* what) {
        if (g_log) g_log->push_back(gameObject()->name() + ":" + what);
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // Runs before the fixture's members are destroyed, so callbacks made while the scene goes down
    // are not recorded.
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> log;
    Scene scene;
};

TEST_F(SceneTest, LifecycleRunsInEngineOrder) {
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<Recorder>();
    // Both callbacks happen inside AddComponent; Start waits for the next step.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
    log.clear();
    // As long as the default fixed step, so FixedUpdate runs exactly once.
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
    log.clear();
    a->SetActive(false);
    // An inactive object gets no callbacks, so this step adds nothing to the log.
    scene.Step(0.02f);
    a->SetActive(true);
    // Marks the object for removal and calls nothing yet. The next step still runs the usual
    // phases on it, and OnDisable and OnDestroy follow at its end. Start does not appear again.
    Destroy(a);
    EXPECT_EQ(log, (std::vector<std::string>{"A:OnDisable", "A:OnEnable"}));
    log.clear();
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"A:FixedUpdate", "A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
    EXPECT_EQ(scene.Find("A"), nullptr);
}

TEST_F(SceneTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* a = scene.CreateObject("A");
    a->SetActive(false);
    // Added to an inactive object, so even Awake is held back until the object is first switched
    // on.
    auto* r = a->AddComponent<Recorder>();
    scene.Step(0.1f);
    EXPECT_TRUE(log.empty());
    a->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
    r->setEnabled(false);
    r->setEnabled(true);
    // Awake belongs to the first activation; enabling the component again brings OnEnable alone.
    EXPECT_EQ(log.back(), "A:OnEnable");
}

TEST_F(SceneTest, FixedStepRunsAsOftenAsGameTimeNeeds) {
    int fixed = 0;
    struct Counter : Behaviour {
        int* n;
        void FixedUpdate() override { ++*n; }
    };
    scene.CreateObject("C")->AddComponent<Counter>()->n = &fixed;
    // A frame of no length starts the counter without running a fixed step, yet it counts as a
    // frame.
    scene.Step(0.0f);  // Start
    for (int i = 0; i < 10; ++i) scene.Step(0.01f);
    // Ten frames of 0.01 make 0.1 seconds, which holds five fixed steps of 0.02: one for every
    // second frame.
    EXPECT_EQ(fixed, 5);
    Time::SetTimeScale(2.0f);
    // Double speed turns 0.05 real seconds into 0.1 game seconds, so five fixed steps run within
    // one frame. Game time is then 0.2 and real time 0.15.
    scene.Step(0.05f);
    EXPECT_EQ(fixed, 10);
    EXPECT_NEAR(Time::time(), 0.2f, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.15, 1e-6);
    Time::SetTimeScale(0.0f);
    scene.Step(1.0f);
    EXPECT_EQ(fixed, 10);
    // One starting frame, ten short ones, one at double speed and one at scale zero make 13:
    // frames count even when game time stands still.
    EXPECT_EQ(Time::frameCount(), 13);
}

TEST_F(SceneTest, ParentDeactivationReachesChildrenAndFindSkipsInactive) {
    GameObject* root = scene.CreateObject("Root");
    GameObject* child = scene.CreateObject("Child", &root->transform());
    child->AddComponent<Recorder>();
    child->setTag("Enemy");
    EXPECT_EQ(scene.Find("Root/Child"), child);
    EXPECT_EQ(scene.FindWithTag("Enemy"), child);
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own switch is untouched, so it would come back as soon as its parent does.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(scene.Find("Child"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    // The argument includes inactive objects in the search, which the default leaves out.
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(log.back(), "Child:OnDisable");
}

TEST_F(SceneTest, TransformsComposeWithParents) {
    GameObject* p = scene.CreateObject("P");
    p->transform().SetPosition({10, 0});
    p->transform().SetLocalScale({2, 2, 1});
    p->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* c = scene.CreateObject("C", &p->transform());
    c->transform().SetLocalPosition({1, 0});
    // The local point (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by
    // the parent's position to (10, 2). Another order of these steps would give another point.
    Vector3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // With true the world placement is kept, so the parent's factor of 2 passes into the child's
    // own scale.
    c->transform().SetParent(nullptr, true);
    EXPECT_NEAR(c->transform().position().y, 2, 1e-5);
    EXPECT_NEAR(c->transform().localScale().x, 2, 1e-5);
    // No cycles.
    p->transform().SetParent(&c->transform());
    // P already hangs under C, so this would close a loop that any walk over the tree would follow
    // forever. The request is ignored and C stays a root.
    c->transform().SetParent(&p->transform());
    EXPECT_EQ(c->transform().parent(), nullptr);
}

TEST_F(SceneTest, SiblingOrder) {
    GameObject* p = scene.CreateObject("P");
    GameObject* a = scene.CreateObject("a", &p->transform());
    GameObject* b = scene.CreateObject("b", &p->transform());
    GameObject* c = scene.CreateObject("c", &p->transform());
    c->transform().SetAsFirstSibling();
    // The order is c, a, b at this point. An index past the end is limited to the last place,
    // which gives c, b, a and index 2 for a.
    a->transform().SetSiblingIndex(99);
    EXPECT_EQ(p->transform().GetChild(0)->gameObject(), c);
    EXPECT_EQ(p->transform().GetChild(1)->gameObject(), b);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
}

TEST_F(SceneTest, DestroyedObjectsReadAsNullThroughRefs) {
    GameObject* a = scene.CreateObject("A");
    auto* r = a->AddComponent<Recorder>();
    Ref<GameObject> ra(a);
    Ref<Recorder> rr(r);
    Destroy(a);
    EXPECT_TRUE(ra);  // removal waits for the end of the frame
    scene.Step(0.016f);
    EXPECT_FALSE(ra);
    // The component went with its object, so a reference to it reads as null too.
    EXPECT_FALSE(rr);
}

TEST_F(SceneTest, ComponentDestroyRemovesOnlyIt) {
    GameObject* a = scene.CreateObject("A");
    auto* r = a->AddComponent<Recorder>();
    // Removes a single component at the end of the frame; its object stays findable.
    Destroy(r);
    scene.Step(0.016f);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(scene.Find("A"), a);
}

TEST_F(SceneTest, TimedDestroy) {
    GameObject* a = scene.CreateObject("A");
    Ref<GameObject> ra(a);
    // The delay counts from this call: the object survives the first 0.4 seconds and is gone by
    // 0.6.
    Destroy(a, 0.5f);
    scene.Run(0.4f, 0.1f);
    EXPECT_TRUE(ra);
    scene.Run(0.2f, 0.1f);
    EXPECT_FALSE(ra);
}

TEST_F(SceneTest, ExceptionInOneCallbackDoesNotStopTheFrame) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created first, so it throws before A has had its update. A's line in the log shows that the
    // exception ended that one callback and not the whole pass.
    scene.CreateObject("T")->AddComponent<Thrower>();
    scene.CreateObject("A")->AddComponent<Recorder>();
    log.clear();
    scene.Step(0.016f);
    EXPECT_NE(std::find(log.begin(), log.end(), "A:Update"), log.end());
}

TEST_F(SceneTest, PrefabConfiguresBeforeAwakeAndCloneCopiesComponents) {
    // The function fills in the root while nothing has been woken yet, so values set here are
    // there for Awake to read.
    Prefab prefab("Unit", [](GameObject& root) {
        auto* r = root.AddComponent<Recorder>();
        r->value = 7;
        // No scene is passed, so the child is made in the current scene, which is the fixture's.
        GameObject* child = GameObject::Create("Look", &root.transform());
        child->setTag("Boss");
        child->AddComponent<Recorder>()->value = 3;
    });
    struct AwakeValue : Recorder {
        int seen = -1;
        // Keeps what the field held at this moment. Were Awake called inside AddComponent, as on
        // an active object, it would see 0 and not 5.
        void Awake() override { seen = value; }
    };
    GameObject* u = prefab.Instantiate(Vector3{1, 2});
    EXPECT_EQ(u->name(), "Unit");
    EXPECT_EQ(u->transform().position(), (Vector3{1, 2, 0}));
    // The root goes through both of its callbacks before its child gets the first one.
    EXPECT_EQ(log, (std::vector<std::string>{"Unit:Awake", "Unit:OnEnable", "Look:Awake", "Look:OnEnable"}));

    Prefab p2("P2", [](GameObject& root) { root.AddComponent<AwakeValue>()->value = 5; });
    EXPECT_EQ(p2.Instantiate()->GetComponent<AwakeValue>()->seen, 5);

    GameObject* copy = Instantiate(*u);
    EXPECT_EQ(copy->name(), "Unit(Clone)");
    EXPECT_EQ(copy->GetComponent<Recorder>()->value, 7);
    // The copy must have a child of its own, carrying the same tag and component value.
    Transform* look = copy->transform().Find("Look");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->gameObject()->tag(), "Boss");
    EXPECT_EQ(look->gameObject()->GetComponent<Recorder>()->value, 3);
    // One on the copied root and one on its child.
    EXPECT_EQ(copy->GetComponentsInChildren<Recorder>().size(), 2u);
}

TEST_F(SceneTest, ReloadDestroysEverythingAndBuildsAgain) {
    int builds = 0;
    scene.SetBuilder([&](Scene& s) {
        ++builds;
        s.CreateObject("Manager")->AddComponent<Recorder>();
    });
    scene.Build();
    scene.CreateObject("Extra");
    // Asks for a reload that happens in the following step, even though no frame is running now.
    // That is why the log can be cleared here and still catch the old manager's OnDestroy.
    scene.Reload();
    log.clear();
    scene.Step(0.016f);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(scene.Find("Manager"), nullptr);
    EXPECT_EQ(scene.Find("Extra"), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "Manager:OnDestroy"), log.end());
    // The rebuild comes at the very end of the frame: the new manager is awake and enabled, but
    // its Start is left for the next one.
    EXPECT_EQ(log.back(), "Manager:OnEnable");
}

TEST_F(SceneTest, PauseAndQuitReachComponents) {
    scene.CreateObject("A")->AddComponent<Recorder>();
    log.clear();
    // These calls reach the components directly, without a step.
    scene.SendApplicationPause(true);
    scene.SendApplicationPause(false);
    scene.SendApplicationQuit();
    EXPECT_EQ(log, (std::vector<std::string>{"A:Pause", "A:Resume", "A:Quit"}));
}

TEST_F(SceneTest, InvokeByNameWithCancelAndRepeat) {
    auto* r = scene.CreateObject("A")->AddComponent<Recorder>();
    int calls = 0;
    // Registers the function under the name that Invoke, CancelInvoke and SendMessage look up.
    r->RegisterMethod("Tick", [&] { ++calls; });
    r->Invoke("Tick", 0.1f);
    scene.Run(0.05f, 0.05f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    // Brings the total to 0.15 seconds, past the 0.1 delay. A call without a repeat time fires
    // once and is then no longer pending.
    scene.Run(0.1f, 0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(r->IsInvoking("Tick"));
    r->Invoke("Tick", 0.1f, 0.1f);
    scene.Run(0.5f, 0.05f);
    // With a delay and a repeat of 0.1, half a second holds calls at 0.1, 0.2, 0.3, 0.4 and 0.5.
    // Those five and the earlier one make 6.
    EXPECT_EQ(calls, 6);
    r->CancelInvoke("Tick");
    scene.Run(0.5f, 0.05f);
    EXPECT_EQ(calls, 6);
    // Cancelling removed the pending call but not the registration, so the name still answers. An
    // unregistered name gives false.
    EXPECT_TRUE(r->gameObject()->SendMessage("Tick"));
    EXPECT_FALSE(r->gameObject()->SendMessage("Nope"));
}

TEST_F(SceneTest, EndOfFrameActionsRunAfterTheStep) {
    int ran = 0;
    // The action posts another one while the queue is being run. Taking that in the same frame
    // would let an action that reposts itself keep the frame from ending.
    scene.PostEndOfFrame([&] {
        ++ran;
        scene.PostEndOfFrame([&] { ++ran; });  // runs on the next frame
    });
    scene.Step(0.016f);
    EXPECT_EQ(ran, 1);
    scene.Step(0.016f);
    EXPECT_EQ(ran, 2);
}

}  // namespace

namespace {

// Renewing a tree moves its components behind every component made so far, keeping their own
// order, whether they are running (listed for the phases) or inactive; nothing else changes.
TEST_F(SceneTest, RenewedComponentsRunAfterEverythingMadeBeforeInTheirOwnOrder) {
    GameObject* early = scene.CreateObject("early");
    early->AddComponent<Recorder>();
    scene.CreateObject("child", &early->transform())->AddComponent<Recorder>();
    GameObject* idle = scene.CreateObject("idle");
    idle->AddComponent<Recorder>();
    idle->SetActive(false);
    scene.CreateObject("late")->AddComponent<Recorder>();
    // Steps by exactly one fixed step, so each running component logs FixedUpdate once, then cuts
    // the object names out of those lines in the order they came.
    auto fixedOrder = [&] {
        log.clear();
        scene.Step(Time::fixedDeltaTime());
        std::vector<std::string> out;
        for (const std::string& e : log)
            if (e.find(":FixedUpdate") != std::string::npos) out.push_back(e.substr(0, e.find(':')));
        return out;
    };
    fixedOrder();
    EXPECT_EQ(fixedOrder(), (std::vector<std::string>{"early", "child", "late"}));

    // Moves early and its child, in that order, behind late. The inactive tree renewed next goes
    // behind them in turn, which shows once it is switched on.
    scene.Renew(*early);
    scene.Renew(*idle);
    EXPECT_EQ(fixedOrder(), (std::vector<std::string>{"late", "early", "child"}));
    idle->SetActive(true);
    fixedOrder();  // it starts
    EXPECT_EQ(fixedOrder(), (std::vector<std::string>{"late", "early", "child", "idle"}));
    // The log holds just the last step here; renewing must not have made components wake a second
    // time.
    for (const std::string& e : log) EXPECT_EQ(e.find(":Awake"), std::string::npos) << e;
}

TEST(SceneRemoval, DestroyingTwiceAndDestroyingFromOnDestroyAreSafe) {
    Scene scene;
    struct Chain : Behaviour {
        GameObject* next = nullptr;
        int* destroyed = nullptr;
        void OnDestroy() override {
            ++*destroyed;
            // Asks for another removal while removals are being carried out, and the same step has
            // to handle that one as well.
            if (next) Destroy(next);
        }
    };
    int destroyed = 0;
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    auto* ca = a->AddComponent<Chain>();
    ca->next = b;
    ca->destroyed = &destroyed;
    b->AddComponent<Chain>()->destroyed = &destroyed;
    auto* extra = a->AddComponent<Recorder>();
    Destroy(extra);
    // The repeated requests, here for a component and below for its object, must not lead to a
    // second removal.
    Destroy(extra);
    Destroy(a);
    Destroy(a);
    scene.Step(0.016f);
    // One call each for A and B. B was condemned only from A's OnDestroy, and still went in the
    // same step.
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(scene.AllObjects().empty());
}

TEST(SceneRemoval, ManyObjectsComeAndGo) {
    Scene scene;
    std::vector<Ref<GameObject>> keep;
    for (int round = 0; round < 5; ++round) {
        std::vector<GameObject*> made;
        for (int i = 0; i < 200; ++i) {
            GameObject* o = scene.CreateObject("o" + std::to_string(i));
            o->AddComponent<Recorder>();
            made.push_back(o);
        }
        // Removes the even indexes, 100 of each round's 200, so five rounds leave 500.
        for (size_t i = 0; i < made.size(); i += 2) Destroy(made[i]);
        scene.Step(0.016f);
        // Index 1 is odd and survives. Its reference must still be good after later rounds have
        // added and removed hundreds of objects.
        keep.push_back(made[1]);
    }
    EXPECT_EQ(scene.AllObjects().size(), 500u);
    for (auto& r : keep) EXPECT_TRUE(r);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 500u);
}

TEST_F(SceneTest, ChildDestroyedBeforeItsParentIsRetiredOnce) {
    GameObject* parent = scene.CreateObject("P");
    GameObject* child = scene.CreateObject("C", &parent->transform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    scene.Step(0.016f);
    log.clear();
    Destroy(child);
    // The child is now due twice, by its own request and as part of its parent's tree.
    Destroy(parent);
    scene.Step(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "C:OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "C:OnDisable"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "P:OnDestroy"), 1);
    EXPECT_TRUE(scene.AllObjects().empty());
}

TEST_F(SceneTest, CloningAnObjectUnderItselfCopiesItsTreeAsItWas) {
    GameObject* root = scene.CreateObject("Root");
    GameObject* kid = scene.CreateObject("Kid", &root->transform());
    kid->AddComponent<Recorder>()->value = 4;
    // The new copy becomes a child of the object being copied. If the copying went by the live
    // child list, it could meet its own result and go on without end.
    GameObject* copy = Instantiate(*root, &root->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &root->transform());
    EXPECT_EQ(root->transform().childCount(), 2);
    // The copy has Kid alone and does not contain itself, while the root now has two children: Kid
    // and the copy.
    ASSERT_EQ(copy->transform().childCount(), 1);
    auto* copied = copy->transform().GetChild(0)->gameObject()->GetComponent<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 4);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
}

TEST(SceneCurrent, AScopeEndingOutOfOrderNeverLeavesAFreedSceneCurrent) {
    auto first = std::make_unique<Scene>("First");
    auto second = std::make_unique<Scene>("Second");
    // The newest scene is the current one.
    EXPECT_EQ(Scene::Current(), second.get());
    first.reset();  // the older scene ends first
    EXPECT_EQ(Scene::Current(), second.get());
    second.reset();
    // With the newer scene gone too, there must be no falling back to the older one, which was
    // freed before it.
    EXPECT_EQ(Scene::Current(), nullptr);
    // Creating an object without naming a scene needs a current one; with none, the result is
    // null.
    EXPECT_EQ(GameObject::Create("Orphan"), nullptr);
}

TEST_F(SceneTest, NonFiniteFrameTimesLeaveTheClocksSound) {
    scene.Step(0.1f);
    // Adding 0.5 rounds to the nearest whole number before the cast cuts off the fraction.
    // Otherwise a quotient just under 5 would come out as 4.
    const int fixedSteps = static_cast<int>(Time::fixedTime() / Time::fixedDeltaTime() + 0.5f);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f}) {
        scene.Step(bad);
        EXPECT_FLOAT_EQ(Time::time(), 0.1f) << bad;
        // NaN is not equal to itself, so comparing the value with itself catches a clock that has
        // become NaN.
        EXPECT_EQ(Time::realtimeSinceStartup(), Time::realtimeSinceStartup()) << bad;  // not NaN
        EXPECT_FLOAT_EQ(static_cast<float>(Time::realtimeSinceStartup()), 0.1f) << bad;
    }
    // A value that is not a number is ignored and the fixed step stays at 0.02; the time scale
    // below likewise stays at 1.
    Time::SetFixedDeltaTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    scene.Step(0.1f);
    // A normal frame of 0.1 again gives five fixed steps, so the bad frames left no hidden
    // remainder behind.
    EXPECT_EQ(static_cast<int>(Time::fixedTime() / Time::fixedDeltaTime() + 0.5f), fixedSteps + 5);
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
}

TEST_F(SceneTest, ComponentsAddedWhileAnObjectIsDestroyedAreRetiredToo) {
    // Adds a component to its own object as it goes, which grows the object's component list.
    struct AddsOnDestroy : Behaviour {
        void OnDestroy() override {
            // Eight additions make it likely that the component list moves in memory during the
            // walk, so the removal must not hold on to old positions in it.
            for (int i = 0; i < 8; ++i) gameObject()->AddComponent<Recorder>();
        }
    };
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<AddsOnDestroy>();
    Destroy(a);
    scene.Step(0.016f);
    // The component that adds them logs nothing itself, so the eight lines come from the eight
    // late additions.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:OnDestroy"), 8);
    EXPECT_TRUE(scene.AllObjects().empty());
}

TEST_F(SceneTest, AChildMovedOutFromUnderADestroyedParentSurvives) {
    GameObject* parent = scene.CreateObject("P");
    GameObject* child = scene.CreateObject("C", &parent->transform());
    GameObject* grandchild = scene.CreateObject("G", &child->transform());
    child->AddComponent<Recorder>();
    Destroy(parent);
    // Moves the child out after the parent was marked but before the frame ends. What goes is the
    // tree as it stands at removal, so the child and its own child lose their pending state and
    // stay.
    child->transform().SetParent(nullptr);
    scene.Step(0.016f);
    ASSERT_EQ(scene.AllObjects().size(), 2u);
    EXPECT_FALSE(child->destroyPending());
    EXPECT_FALSE(grandchild->destroyPending());
    EXPECT_EQ(scene.Find("C/G"), grandchild);
    EXPECT_EQ(std::count(log.begin(), log.end(), "C:OnDestroy"), 0);
    // It can still be destroyed later.
    Destroy(child);
    scene.Step(0.016f);
    EXPECT_TRUE(scene.AllObjects().empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), "C:OnDestroy"), 1);
}

TEST_F(SceneTest, AChildMovedAwayDuringItsParentsRemovalGoesWithIt) {
    // Moves its object's children to the root as it is destroyed.
    struct ReleasesChildren : Behaviour {
        void OnDestroy() override {
            // Walks a copy of the child list, because each SetParent takes an entry out of the
            // original.
            for (Transform* c : std::vector<Transform*>(transform().children())) c->SetParent(nullptr);
        }
    };
    GameObject* parent = scene.CreateObject("P");
    parent->AddComponent<ReleasesChildren>();
    GameObject* child = scene.CreateObject("C", &parent->transform());
    child->AddComponent<Recorder>();
    Destroy(parent);
    scene.Step(0.016f);
    // The child's OnDestroy already ran with the parent's tree: it is not left half destroyed.
    EXPECT_EQ(std::count(log.begin(), log.end(), "C:OnDestroy"), 1);
    // Moving out before the removal starts saves a child; moving out during it comes too late,
    // since its callbacks have already run.
    EXPECT_TRUE(scene.AllObjects().empty());
}

}  // namespace

// Moves its object's next sibling under another parent the first time it is enabled.
class SiblingMover : public Behaviour {
public:
    // Also serves as the switch: it is cleared after the first move, so later activations leave
    // the tree alone.
    Transform* to = nullptr;
    void OnEnable() override {
        Transform& self = gameObject()->transform();
        Transform* parent = self.parent();
        if (!parent || !to) return;
        const auto& siblings = parent->children();
        // Written as i + 1 < size so that the last child, which has no next sibling, is left out,
        // and so that an empty list does not wrap the unsigned count.
        for (size_t i = 0; i + 1 < siblings.size(); ++i)
            if (siblings[i] == &self) {
                // Changes the very list that siblings refers to, so the method returns right after
                // it without using the list again.
                siblings[i + 1]->SetParent(to);
                to = nullptr;
                return;
            }
    }
};

TEST_F(SceneTest, ActivatingATreeWakesTheChildrenItHadEvenWhenACallbackMovesOne) {
    // Three levels deep, so the walk's per-depth lists are used inside one another.
    GameObject* root = scene.CreateObject("Root");
    // Switched off before the children exist, so adding their components logs nothing and every
    // Awake falls into the activation under test.
    root->SetActive(false);
    GameObject* elsewhere = scene.CreateObject("Elsewhere");
    GameObject* first = scene.CreateObject("First", &root->transform());
    GameObject* second = scene.CreateObject("Second", &root->transform());
    GameObject* third = scene.CreateObject("Third", &root->transform());
    GameObject* grandchild = scene.CreateObject("Grandchild", &first->transform());
    GameObject* deepest = scene.CreateObject("Deepest", &grandchild->transform());
    for (GameObject* o : {first, second, third, grandchild, deepest}) o->AddComponent<Recorder>();
    // Added after the Recorder, so First's own OnEnable is logged before Second is moved. The
    // target is set while the tree is inactive, before OnEnable can run.
    first->AddComponent<SiblingMover>()->to = &elsewhere->transform();

    // First wakes and moves Second, which wakes at once under its active new parent. The walk then
    // goes down through Grandchild and Deepest and ends with Third, which must not be skipped
    // although the list it stood in became shorter.
    root->SetActive(true);
    // Second wakes as it lands under the active parent, and only then.
    EXPECT_EQ(log, (std::vector<std::string>{"First:Awake", "First:OnEnable", "Second:Awake", "Second:OnEnable",
                                             "Grandchild:Awake", "Grandchild:OnEnable", "Deepest:Awake",
                                             "Deepest:OnEnable", "Third:Awake", "Third:OnEnable"}));
    EXPECT_EQ(second->transform().parent(), &elsewhere->transform());
    log.clear();
    root->SetActive(false);
    // A second round brings no Awake, since each component already had its own, and no Second,
    // which now hangs under Elsewhere and is not touched by this root.
    root->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"First:OnDisable", "Grandchild:OnDisable", "Deepest:OnDisable",
                                             "Third:OnDisable", "First:OnEnable", "Grandchild:OnEnable",
                                             "Deepest:OnEnable", "Third:OnEnable"}));
}
