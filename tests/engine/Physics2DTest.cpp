// Trigger areas: enter and exit events between tagged objects, checked in the fixed step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// An end point that keeps the tagged objects inside its area, as the route's end does.
class Area : public Behaviour, public ITriggerReceiver2D {
public:
    // Entries stand in the order the callbacks ran. The enter entries end with the fixed time, so
    // a test compares just their start, while the exit entries hold no time and can be compared
    // whole.
    std::vector<std::string> log;
    std::vector<Ref<GameObject>> inside;
    void OnTriggerEnter2D(Collider2D& other) override {
        log.push_back("enter " + other.gameObject()->name() + " at " + std::to_string(Time::fixedTime()));
        // The log above takes any object, but this list takes only the two tags. Nothing guards
        // against duplicates, so a second enter without an exit would show up as a larger size.
        if (other.CompareTag("Enemy") || other.CompareTag("Boss")) inside.emplace_back(other.gameObject());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        log.push_back("exit " + other.gameObject()->name());
        // Matches by object identity, not by name. For an object whose tag was not accepted there
        // is no entry, and nothing happens.
        std::erase_if(inside, [&](const Ref<GameObject>& r) { return r.get() == other.gameObject(); });
    }
};

// Counts what the moving object itself hears.
class Walker : public Behaviour, public ITriggerReceiver2D {
public:
    // Each event adds one, so a repeated or lost event shows in the totals.
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

// Sets up a trigger box of 1 by 1 centred on (5, 0), covering x from 4.5 to 5.5 and y from -0.5 to
// 0.5. The end point has no Rigidbody2D, so whether an overlap is reported depends on the body the
// other object brings.
struct Fixture {
    Scene scene;
    Area* area;
    GameObject* endPoint;
    Fixture() {
        // Set through Time rather than through the scene, and before any object exists. It equals
        // the frame length most tests pass to Step, so one such frame makes one fixed step.
        Time::SetFixedDeltaTime(0.02f);
        endPoint = scene.CreateObject("EndPoint");
        endPoint->transform().SetPosition({5, 0, 0});
        auto* box = endPoint->AddComponent<BoxCollider2D>(Vector2{1, 1});
        box->SetIsTrigger(true);
        area = endPoint->AddComponent<Area>();
    }
    // Makes a tagged object with a solid circle of radius 0.25, not a trigger. With body set to
    // false the object gets no Rigidbody2D at all, which is different from having one that is
    // static or not simulated.
    GameObject* Enemy(const char* name, const char* tag, Vector3 at, bool body = true) {
        GameObject* e = scene.CreateObject(name);
        e->setTag(tag);
        e->transform().SetPosition(at);
        if (body) e->AddComponent<Rigidbody2D>();
        e->AddComponent<CircleCollider2D>(0.25f);
        return e;
    }
};

}  // namespace

TEST(Physics2DTest, EnterAndExitAsAnEnemyWalksThroughTheArea) {
    Fixture f;
    GameObject* enemy = f.Enemy("Goblin", "Enemy", {3, 0, 0});
    auto* walker = enemy->AddComponent<Walker>();
    // Walk right at 5 units/s in frames of 0.02 s: the circle (r 0.25) touches the box
    // (x from 4.5) once its centre reaches 4.25, and leaves it past 5.75.
    for (int i = 0; i < 100; ++i) {
        enemy->transform().Translate({0.1f, 0, 0});
        f.scene.Step(0.02f);
        // The move comes before the step, so after pass i the centre is at 3 + 0.1 * (i + 1). Pass
        // 11 gives 4.2, still short of 4.25, and pass 12 gives 4.3, so this looks at the first
        // frame of contact.
        if (i == 12) {
            ASSERT_EQ(f.area->inside.size(), 1u);
            EXPECT_EQ(f.area->inside[0].get(), enemy);
        }
    }
    // Two entries in 100 frames: staying inside for many steps must not repeat the enter.
    ASSERT_EQ(f.area->log.size(), 2u);
    EXPECT_EQ(f.area->log[0].substr(0, 12), "enter Goblin");
    EXPECT_EQ(f.area->log[1], "exit Goblin");
    EXPECT_TRUE(f.area->inside.empty());
    // The walker's own collider is not a trigger, yet its object hears the events too: both sides
    // of a pair are told.
    EXPECT_EQ(walker->enters, 1);
    EXPECT_EQ(walker->exits, 1);
}

TEST(Physics2DTest, EventsComeInTheFixedStepNotInBetween) {
    Fixture f;
    GameObject* enemy = f.Enemy("Goblin", "Enemy", {0, 0, 0});
    // Uses up one whole fixed step with the enemy far outside, so no game time is left over when
    // it is moved into the area.
    f.scene.Step(0.02f);
    enemy->transform().SetPosition({5, 0, 0});
    f.scene.Step(0.005f);  // not enough game time for a fixed step
    EXPECT_TRUE(f.area->log.empty());
    // 0.005 + 0.015 makes up the 0.02 s of one fixed step, and the overlap is noticed now although
    // the enemy moved a frame earlier.
    f.scene.Step(0.015f);
    EXPECT_EQ(f.area->log.size(), 1u);
}

TEST(Physics2DTest, NoOverlapIsReportedWithoutAMovingBody) {
    Fixture f;
    // All three enemies lie inside the area, and each fails in its own way to bring a moving body:
    // this one has none, the next has one that is not simulated, the last has a static one.
    f.Enemy("Statue", "Enemy", {5, 0, 0}, false);
    GameObject* frozen = f.Enemy("Frozen", "Enemy", {5, 0.2f, 0});
    frozen->GetComponent<Rigidbody2D>()->SetSimulated(false);
    GameObject* rock = f.Enemy("Rock", "Enemy", {5, -0.2f, 0});
    rock->GetComponent<Rigidbody2D>()->SetBodyType(Rigidbody2D::BodyType::Static);
    f.scene.Run(0.1f, 0.02f);
    EXPECT_TRUE(f.area->log.empty());
    // The pairs must not be kept silently either. A contact stored without its enter would later
    // give an exit with no match.
    EXPECT_EQ(f.scene.GetSystem<Physics2D>().contactCount(), 0u);
}

TEST(Physics2DTest, DisablingOrDestroyingEndsTheOverlapAtOnce) {
    Fixture f;
    GameObject* a = f.Enemy("A", "Enemy", {5, 0, 0});
    // The three centres, 4.8, 5 and 5.2, are all within the box. This one carries the other tag
    // that Area accepts.
    GameObject* b = f.Enemy("B", "Boss", {5.2f, 0, 0});
    GameObject* c = f.Enemy("C", "Enemy", {4.8f, 0, 0});
    f.scene.Step(0.02f);
    EXPECT_EQ(f.area->inside.size(), 3u);
    a->SetActive(false);  // back to its pool
    EXPECT_EQ(f.area->inside.size(), 2u) << "the exit comes with the deactivation";
    // Switching off the collider alone is enough. As with the deactivation above, no step runs
    // before the check, so the exit has to come from inside the call.
    b->GetComponent<CircleCollider2D>()->setEnabled(false);
    EXPECT_EQ(f.area->inside.size(), 1u);
    Destroy(c);
    // Destroy, unlike the two calls above, is given a step before its exit is checked. The exit
    // entry reads the object's name, so the object must still be readable when the event is sent.
    f.scene.Step(0.02f);
    EXPECT_TRUE(f.area->inside.empty()) << "the destroyed enemy left the area before it was freed";
    EXPECT_EQ(f.area->log.back(), "exit C");
    a->SetActive(true);
    f.scene.Step(0.02f);
    // Only A counts here: B's collider is still disabled and C is destroyed.
    EXPECT_EQ(f.area->inside.size(), 1u) << "an enemy taken from the pool enters again";
}

TEST(Physics2DTest, AReceiverMayDestroyOrDisableDuringItsEvent) {
    Scene scene;
    class Killer : public Behaviour, public ITriggerReceiver2D {
    public:
        int enters = 0;
        void OnTriggerEnter2D(Collider2D& other) override {
            ++enters;
            // Ends the contact while the step is still sending its enter events. The remaining
            // pairs must still be told, each once, hence the five enters and no contact left
            // afterwards.
            other.gameObject()->SetActive(false);
        }
    };
    GameObject* trap = scene.CreateObject("Trap");
    trap->AddComponent<CircleCollider2D>(2.0f)->SetIsTrigger(true);
    auto* killer = trap->AddComponent<Killer>();
    // The five circles stay where they were created, well within the trap's radius of 2. They are
    // not triggers, so they make pairs with the trap but not with each other.
    for (int i = 0; i < 5; ++i) {
        GameObject* e = scene.CreateObject("E" + std::to_string(i));
        e->AddComponent<Rigidbody2D>();
        e->AddComponent<CircleCollider2D>(0.1f);
    }
    scene.Step(0.02f);
    EXPECT_EQ(killer->enters, 5);
    EXPECT_EQ(scene.GetSystem<Physics2D>().contactCount(), 0u);
}

TEST(Physics2DTest, ShapeTestsFollowScaleAndRotation) {
    Scene scene;
    GameObject* boxObj = scene.CreateObject("Box");
    auto* box = boxObj->AddComponent<BoxCollider2D>(Vector2{4, 0.5f});
    GameObject* circleObj = scene.CreateObject("Circle");
    auto* circle = circleObj->AddComponent<CircleCollider2D>(0.25f);
    circleObj->transform().SetPosition({0, 1.5f, 0});
    // The box is 0.5 high and ends at y = 0.25, while the circle reaches down only to 1.25. No
    // step runs anywhere in this test, so the shapes have to follow the transforms as they stand
    // at the call.
    EXPECT_FALSE(Physics2D::Overlap(*box, *circle));
    boxObj->transform().SetLocalEulerAngles({0, 0, 90});  // the long side now points up
    EXPECT_TRUE(Physics2D::Overlap(*box, *circle));
    // Turned by 90 degrees, the box covers y from -2 to 2 and x from -0.25 to 0.25, so 1.9 up is
    // inside and 0.3 to the side is outside.
    EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({0.3f, 0}));

    circleObj->transform().SetPosition({3, 0, 0});
    EXPECT_FALSE(Physics2D::Overlap(*box, *circle));
    circleObj->transform().SetLocalScale({12, 2, 1});  // radius grows with the larger scale: 3
    // With radius 3 the circle reaches back to x = 0. The smaller scale of 2 would give 0.5 and
    // stop at x = 2.5, far from the box's edge at 0.25.
    EXPECT_TRUE(Physics2D::Overlap(*box, *circle));

    GameObject* other = scene.CreateObject("Other");
    auto* box2 = other->AddComponent<BoxCollider2D>(Vector2{1, 1});
    other->transform().SetPosition({0.8f, 1.9f, 0});
    // The second box starts at x = 0.3, which leaves a gap of 0.05. Turned by 45 degrees its
    // corner lies about 0.71 from its centre and so reaches x = 0.09.
    EXPECT_FALSE(Physics2D::Overlap(*box, *box2));
    other->transform().SetLocalEulerAngles({0, 0, 45});  // a corner reaches in
    EXPECT_TRUE(Physics2D::Overlap(*box, *box2));
    // The object is turned by 90 degrees, so this offset moves the area 10 units sideways along x
    // instead of up.
    box->SetOffset({0, 10});
    EXPECT_FALSE(Physics2D::Overlap(*box, *box2)) << "the offset moves the area (turned with the object)";
}

TEST(Physics2DTest, PointQueries) {
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<CircleCollider2D>(1.0f);
    GameObject* b = scene.CreateObject("B");
    b->transform().SetPosition({0.5f, 0, 0});
    b->AddComponent<BoxCollider2D>(Vector2{1, 1});
    auto& physics = scene.GetSystem<Physics2D>();
    // A is a circle of radius 1 around the origin and B covers x from 0 to 1, so 0.6 lies in both.
    // Neither has a body or is a trigger, and point queries find them all the same.
    EXPECT_EQ(physics.OverlapPointAll({0.6f, 0}).size(), 2u);
    EXPECT_EQ(physics.OverlapPoint({0.6f, 0})->gameObject(), b);
    EXPECT_EQ(physics.OverlapPoint({-0.9f, 0})->gameObject(), a);
    EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);
    b->SetActive(false);
    // The inactive object drops out of the queries at once, without a step in between.
    EXPECT_EQ(physics.OverlapPointAll({0.6f, 0}).size(), 1u);
}

namespace {

// Writes every event its object hears into a shared log.
class EventLog : public Behaviour, public ITriggerReceiver2D {
public:
    // Not owned. It must be set before the first event, and the list must outlive the component,
    // because exits are still sent while the scene is torn down.
    std::vector<std::string>* out = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { out->push_back(gameObject()->name() + " enter " + other.gameObject()->name()); }
    void OnTriggerExit2D(Collider2D& other) override { out->push_back(gameObject()->name() + " exit " + other.gameObject()->name()); }
};

// The events of one fixed step as a test of every pair of the colliders (in the order they were
// enabled) gives them: exits of the last step's contacts in their order, then enters in pair
// order, the lower-addressed collider's side first.
struct BruteForce {
    using Pair = std::pair<const Collider2D*, const Collider2D*>;
    // Contacts of the last step, in the order they were found. Each pair is stored lower address
    // first, so that plain equality finds it again whichever way round the two colliders come up.
    std::vector<Pair> contacts;

    // Tells whether a collider takes part at all. One without a body does, but a body that is not
    // simulated takes its colliders out, even against moving bodies.
    static bool Takes(const Collider2D* c) {
        const Rigidbody2D* rb = c->attachedRigidbody();
        return c->isActiveAndEnabled() && !c->gameObject()->destroyPending() && (!rb || rb->simulated());
    }
    // A pair needs at least one side for which this holds. A missing body counts as not moving.
    static bool Moving(const Rigidbody2D* rb) {
        return rb && rb->simulated() && rb->bodyType() != Rigidbody2D::BodyType::Static;
    }
    static void Hear(std::vector<std::string>& out, const Collider2D* to, const Collider2D* other, const char* what) {
        out.push_back(to->gameObject()->name() + " " + what + " " + other->gameObject()->name());
    }
    // Mirrors the exits that disabling a collider sends at once. Without it the next Step would
    // report those exits a second time.
    void Forget(const Collider2D* c) {
        std::erase_if(contacts, [c](const Pair& p) { return p.first == c || p.second == c; });
    }
    std::vector<std::string> Step(const std::vector<Collider2D*>& order) {
        std::vector<Collider2D*> live;
        for (Collider2D* c : order)
            if (Takes(c)) live.push_back(c);
        std::vector<Pair> now;
        for (size_t i = 0; i < live.size(); ++i)
            for (size_t j = i + 1; j < live.size(); ++j) {
                Collider2D *x = live[i], *y = live[j];
                const Rigidbody2D *bx = x->attachedRigidbody(), *by = y->attachedRigidbody();
                if (!x->isTrigger() && !y->isTrigger()) continue;
                // At least one side must move, and two colliders of the same body never form a
                // pair.
                if (!(Moving(bx) || Moving(by)) || (bx && bx == by)) continue;
                // Both tests must pass: the bounds as well as the exact shapes.
                if (!x->bounds().Overlaps(y->bounds()) || !Physics2D::Overlap(*x, *y)) continue;
                // std::less gives a total order for pointers into unrelated objects, which the
                // plain operator does not promise.
                now.push_back(std::less<const Collider2D*>()(x, y) ? Pair{x, y} : Pair{y, x});
            }
        std::vector<std::string> out;
        auto in = [](const std::vector<Pair>& list, const Pair& p) { return std::find(list.begin(), list.end(), p) != list.end(); };
        for (const Pair& p : contacts)
            if (!in(now, p)) {
                Hear(out, p.first, p.second, "exit");
                Hear(out, p.second, p.first, "exit");
            }
        for (const Pair& p : now)
            if (!in(contacts, p)) {
                Hear(out, p.first, p.second, "enter");
                Hear(out, p.second, p.first, "enter");
            }
        // Keeps this step's pair order, which decides the order of the exits in the next step.
        contacts = now;
        return out;
    }
};

}  // namespace

TEST(Physics2DTest, EventsMatchATestOfEveryPairOnARandomScene) {
    std::vector<std::string> events;  // outlives the scene, whose end sends the last exits
    Scene scene;
    Time::SetFixedDeltaTime(0.02f);
    // The seed is fixed, so a failing step comes back the same on the next run.
    Rng rng(20240611);
    std::vector<Collider2D*> enabledOrder;  // as the trigger step lists them: by time of enabling
    std::vector<GameObject*> movers;
    BruteForce reference;
    size_t heard = 0;

    for (int i = 0; i < 90; ++i) {
        GameObject* o = scene.CreateObject("O" + std::to_string(i));
        o->transform().SetPosition({rng.Range(-6.0f, 6.0f), rng.Range(-6.0f, 6.0f), 0});
        o->transform().SetLocalEulerAngles({0, 0, rng.Range(0.0f, 90.0f)});
        float body = rng.Range(0.0f, 1.0f);
        GameObject* holder = o;
        // Six in ten objects get a body: below 0.1 it is static, from 0.1 to 0.15 it is not
        // simulated, and otherwise it keeps its default type. A draw of 0.12, for example, gives a
        // body that is not simulated.
        if (body < 0.6f) {
            auto* rb = o->AddComponent<Rigidbody2D>();
            if (body < 0.1f) rb->SetBodyType(Rigidbody2D::BodyType::Static);
            else if (body < 0.15f) rb->SetSimulated(false);
            if (rng.Range(0.0f, 1.0f) < 0.25f) {  // the area sits on a child of the body
                holder = scene.CreateObject("O" + std::to_string(i) + "c", &o->transform());
                holder->transform().SetLocalPosition({rng.Range(-0.5f, 0.5f), 0, 0});
            }
        }
        Collider2D* c = nullptr;
        if (rng.Range(0.0f, 1.0f) < 0.6f) c = holder->AddComponent<CircleCollider2D>(rng.Range(0.1f, 1.2f));
        else c = holder->AddComponent<BoxCollider2D>(Vector2{rng.Range(0.1f, 2.0f), rng.Range(0.1f, 2.0f)});
        c->SetIsTrigger(rng.Range(0.0f, 1.0f) < 0.7f);
        c->SetOffset({rng.Range(-0.2f, 0.2f), rng.Range(-0.2f, 0.2f)});
        holder->AddComponent<EventLog>()->out = &events;
        if (holder != o) o->AddComponent<EventLog>()->out = &events;  // the body hears its child's too
        enabledOrder.push_back(c);
        movers.push_back(o);
    }
    for (int step = 0; step < 60; ++step) {
        for (GameObject* o : movers) {
            Vector3 p = o->transform().position();
            bool jump = rng.Range(0.0f, 1.0f) < 0.05f;
            // Small drifts make overlaps begin and end gradually, while the one-in-twenty jumps
            // break and form several at once. A collider on a child moves along with its parent.
            p.x = jump ? rng.Range(-6.0f, 6.0f) : p.x + rng.Range(-0.3f, 0.3f);
            p.y = jump ? rng.Range(-6.0f, 6.0f) : p.y + rng.Range(-0.3f, 0.3f);
            o->transform().SetPosition(p);
        }
        // A few areas switch off or on between steps (their exits come at once, outside the step).
        for (int k = 0; k < 3; ++k) {
            // The draw is used as an index, so the upper bound must be excluded. Disabled
            // colliders stay in the list, where they can be drawn again, and the reference passes
            // over them.
            Collider2D* c = enabledOrder[static_cast<size_t>(rng.Range(0, static_cast<int>(enabledOrder.size())))];
            bool on = !c->enabled();
            c->setEnabled(on);
            // Enabling again puts the collider last in the order, and the order of the enters
            // depends on that.
            if (on) {
                std::erase(enabledOrder, c);
                enabledOrder.push_back(c);
            } else {
                reference.Forget(c);
            }
        }
        // Drops the exits sent by the switching above. The reference has forgotten those contacts
        // too, so both sides compare only what the step itself sends.
        events.clear();
        std::vector<std::string> want;
        for (const std::string& e : reference.Step(enabledOrder)) {
            want.push_back(e);
            // A body's object hears its child area's events after the child itself.
            std::string who = e.substr(0, e.find(' '));
            // A child's name ends in 'c', so "O12c enter O7" is followed by "O12 enter O7" for the
            // parent.
            if (who.back() == 'c') want.push_back(who.substr(0, who.size() - 1) + e.substr(who.size()));
        }
        scene.Step(0.02f);
        // Compares the order as well as the content. It stops at the first difference, since later
        // steps build on the same contacts.
        ASSERT_EQ(events, want) << "step " << step;
        heard += events.size();
    }
    // Two empty lists would match as well, so this makes sure that the comparison had something to
    // compare.
    EXPECT_GT(heard, 300u) << "the scene keeps the areas busy";
    EXPECT_GT(scene.GetSystem<Physics2D>().contactCount(), 0u);
}
