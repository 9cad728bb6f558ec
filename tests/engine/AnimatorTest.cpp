// Animator states, parameters, transitions and animation events under game-time steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Failed expectations don't stop the test, so bad JSON yields a null controller here plus a
// failure that prints the text or FromJson's message.
std::shared_ptr<const AnimatorController> Controller(const char* json) {
    auto j = Json::Parse(json);
    EXPECT_TRUE(j) << json;
    std::string error;
    auto c = j ? AnimatorController::FromJson(*j, &error) : nullptr;
    EXPECT_TRUE(c) << error;
    return c;
}

// The attack events are listed late one first, so tests that expect "Attack" before "Rotate" also
// check that firing follows time and not list order. Attack leaves by exit time alone, while rest
// is entered from anywhere by a bool and left when that bool is false.
const char* const kUnit = R"({
  "defaultState": "idle",
  "parameters": [{"name": "speed", "type": "Float", "default": 1}, {"name": "attack", "type": "Trigger"},
                 {"name": "tired", "type": "Bool"}],
  "states": [
    {"name": "idle", "length": 0.5, "loop": true},
    {"name": "attack", "length": 1, "speedParameter": "speed",
     "events": [{"time": 0.5, "function": "Rotate"}, {"time": 0.25, "function": "Attack"}]},
    {"name": "activation", "length": 0.5, "events": [{"time": 0, "function": "Activation"}]},
    {"name": "rest", "length": 0.5, "loop": true}
  ],
  "transitions": [
    {"from": "idle", "to": "attack", "conditions": [{"parameter": "attack", "mode": "If"}]},
    {"from": "attack", "to": "idle", "exitTime": 1},
    {"from": "Any State", "to": "rest", "conditions": [{"parameter": "tired", "mode": "If"}]},
    {"from": "rest", "to": "idle", "conditions": [{"parameter": "tired", "mode": "IfNot"}]}
  ]
})";

// Relays animation events, recording the game time of each (as the unit's attack relay does).
class EventLog : public Behaviour {
public:
    // Each entry pairs the handler's name with the game time at the moment it ran, in firing
    // order.
    std::vector<std::pair<std::string, float>> calls;
    // Optional hook that lets a test change the animator or the object from inside an event.
    std::function<void(const std::string&)> onCall;
    // The animator reaches these handlers by name, so an event in a test's JSON needs its name in
    // this list to be logged. Capturing the name pointer by value is fine after the loop ends,
    // since it points at a string literal.
    void Awake() override {
        for (const char* name : {"Attack", "Rotate", "Activation", "Loop", "Start", "Later"})
            RegisterMethod(name, [this, name] {
                // The call is logged before the hook runs, so an event whose hook replays or hides
                // the unit still appears in the log.
                calls.emplace_back(name, Time::time());
                if (onCall) onCall(name);
            });
    }
    // Drops the times, for tests where only the order and number of events matter.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.first);
        return out;
    }
};

// Plain pointers to objects made in the scene, so a Unit is usable only while its scene lives.
struct Unit {
    GameObject* object;
    EventLog* log;
    Animator* animator;
};

// The relay sits on the same object as the animator, which is where the tests expect events to
// arrive. The controller is shared and const, so several units can use one.
Unit MakeUnit(Scene& scene, std::shared_ptr<const AnimatorController> c) {
    GameObject* o = scene.CreateObject("Unit");
    auto* log = o->AddComponent<EventLog>();
    auto* a = o->AddComponent<Animator>(std::move(c));
    return {o, log, a};
}

// The default step is 1/8 s, which a float holds exactly. Sums such as 0.25 or 1.5 carry no
// rounding error, so tests can compare times with EXPECT_EQ and land exactly on an event or a
// cycle's end.
void Steps(Scene& scene, int n, float dt = 0.125f) {
    for (int i = 0; i < n; ++i) scene.Step(dt);
}

}  // namespace

// The logged times match the event times only because the clock stands at 0 when the state is
// played.
TEST(AnimatorTest, EventsFireOnceAtTheirTimesInGameTime) {
    Scene scene;
    Unit u = MakeUnit(scene, Controller(kUnit));
    EXPECT_EQ(u.animator->currentStateName(), "idle");
    // The "Base Layer." prefix is accepted and ignored, so this plays the state named "attack".
    ASSERT_TRUE(u.animator->Play("Base Layer.attack"));
    // Attack lasts 1 s at the default speed of 1, which leaves half a second to be back in idle.
    Steps(scene, 12);  // 1.5 s
    // An assert, because the next lines index the log and would read past its end if an event were
    // lost.
    ASSERT_EQ(u.log->calls.size(), 2u);
    EXPECT_EQ(u.log->calls[0], std::make_pair(std::string("Attack"), 0.25f));
    EXPECT_EQ(u.log->calls[1], std::make_pair(std::string("Rotate"), 0.5f));
    EXPECT_EQ(u.animator->currentStateName(), "idle") << "back through the exit-time transition";
}

TEST(AnimatorTest, SpeedParameterAndTimeScaleMoveTheEvents) {
    Scene scene;
    Unit u = MakeUnit(scene, Controller(kUnit));
    u.animator->SetFloat("speed", 2);  // the unit's attack-speed ratio
    u.animator->Play("attack");
    // Two steps give 0.25 s of game time, which speed 2 turns into 0.5 s of state time, just
    // enough to reach both events.
    Steps(scene, 2);
    EXPECT_EQ(u.log->Names(), (std::vector<std::string>{"Attack", "Rotate"}));
    // The first step alone covers 2 * 0.125 = 0.25 s of the state, so the event at 0.25 fires at
    // game time 0.125.
    EXPECT_EQ(u.log->calls[0].second, 0.125f);

    u.log->calls.clear();
    u.animator->SetFloat("speed", 1);
    u.animator->Play("attack");
    // The time scale is global, so it has to be set back to 1 at the end or later tests would run
    // frozen.
    Time::SetTimeScale(0);
    Steps(scene, 10);
    EXPECT_TRUE(u.log->calls.empty()) << "paused game time holds the animation";
    u.animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    // Two real steps add 0.25 s: enough for "Attack" at 0.25 but not for "Rotate" at 0.5. The ten
    // paused steps must not have added anything, or both would fire.
    Steps(scene, 2);
    EXPECT_EQ(u.log->Names(), (std::vector<std::string>{"Attack"})) << "an unscaled animator runs on real time";
    Time::SetTimeScale(1);
}

TEST(AnimatorTest, LoopingStatesFireEveryCycleAndStartEventsFireOnEntry) {
    Scene scene;
    Unit u = MakeUnit(scene, Controller(R"({"states": [
        {"name": "spin", "length": 0.5, "loop": true,
         "events": [{"time": 0, "function": "Start"}, {"time": 0.25, "function": "Loop"}]}]})"));
    Steps(scene, 16);  // 2 s, four cycles
    // An event is stamped with the time of the frame that fires it, so the first "Start", at state
    // time 0, is logged at 0.125. Later starts fall exactly on a step. The run ends on the
    // boundary at 2.0, which already belongs to the fifth cycle, hence five starts and four loops.
    std::vector<std::pair<std::string, float>> expected = {{"Start", 0.125f}, {"Loop", 0.25f}, {"Start", 0.5f},
                                                           {"Loop", 0.75f},   {"Start", 1.0f},  {"Loop", 1.25f},
                                                           {"Start", 1.5f},   {"Loop", 1.75f},  {"Start", 2.0f}};
    EXPECT_EQ(u.log->calls, expected);
    // Normalized time counts whole cycles instead of wrapping at 1: 2 s / 0.5 s = 4.
    EXPECT_FLOAT_EQ(u.animator->normalizedTime(), 4.0f);

    // One long frame crosses several cycles and still fires each event once per cycle, in order.
    u.log->calls.clear();
    // Without a higher limit the 1 s step would be cut to about a third of a second and cross only
    // one "Loop" event.
    Time::SetMaximumDeltaTime(2);
    scene.Step(1.0f);  // the events at 0.25, 0.5 (a start), 0.75 and 1.0 (a start) of this stretch
    // The limit is global too, so the value other tests rely on is put back.
    Time::SetMaximumDeltaTime(0.3333333f);
    // The stretch runs from state time 2.0 to 3.0, leaving out its beginning and including its
    // end. The start at 2.0 has already fired and is not repeated, while the one at 3.0 is.
    EXPECT_EQ(u.log->Names(), (std::vector<std::string>{"Loop", "Start", "Loop", "Start"}));
}

TEST(AnimatorTest, TriggersAndBoolsDriveTransitions) {
    Scene scene;
    Unit u = MakeUnit(scene, Controller(kUnit));
    // Setting the trigger changes no state by itself; the transition is taken during the next
    // step.
    u.animator->SetTrigger("attack");
    scene.Step(0.125f);
    EXPECT_TRUE(u.animator->IsInState("attack"));
    Steps(scene, 9);  // past the end: back to idle, and the used trigger does not fire again
    EXPECT_TRUE(u.animator->IsInState("idle"));
    // Another 0.5 s in idle gives a trigger that was not used up the chance to start a second
    // attack.
    Steps(scene, 4);
    EXPECT_TRUE(u.animator->IsInState("idle"));
    EXPECT_EQ(u.log->Names(), (std::vector<std::string>{"Attack", "Rotate"}));

    // Unlike a trigger, a bool stays set after its transition, so the any-state condition still
    // holds on the next step, while the unit is already in its target.
    u.animator->SetBool("tired", true);
    scene.Step(0.125f);
    EXPECT_TRUE(u.animator->IsInState("rest"));
    scene.Step(0.125f);
    // The step that enters rest also advances it by 0.125, so a second step gives 0.25. A restart
    // on each step would leave it at 0.125.
    EXPECT_FLOAT_EQ(u.animator->stateTime(), 0.25f) << "an any-state transition does not restart its own target";
    u.animator->SetBool("tired", false);
    scene.Step(0.125f);
    EXPECT_TRUE(u.animator->IsInState("idle"));
}

TEST(AnimatorTest, DisablingDropsWhatWasPlaying) {
    Scene scene;
    Unit u = MakeUnit(scene, Controller(kUnit));
    u.animator->SetFloat("speed", 0.5f);
    u.animator->Play("attack");
    // At half speed two steps move the state by only 0.125 s, short of "Attack" at 0.25, so
    // nothing has fired before the animator is disabled.
    Steps(scene, 2);
    u.animator->setEnabled(false);
    // 2.5 s is more than the whole attack needs even at half speed, so an animator that kept
    // running would show up in the log.
    Steps(scene, 20);
    EXPECT_TRUE(u.log->calls.empty());
    u.animator->setEnabled(true);
    // Checked with no step in between: the default state is back as soon as the animator is
    // enabled.
    EXPECT_TRUE(u.animator->IsInState("idle"));
    EXPECT_EQ(u.animator->GetFloat("speed"), 1) << "parameters are back to their defaults";

    u.animator->Play("attack");
    scene.Step(0.125f);
    // No step runs between the two calls, so the reset has to come from the switch itself and not
    // from a frame spent inactive.
    u.object->SetActive(false);
    u.object->SetActive(true);
    EXPECT_TRUE(u.animator->IsInState("idle")) << "deactivating the object does the same";
}

TEST(AnimatorTest, AnEventThatReplaysOrHidesStopsTheRestOfItsFrame) {
    Scene scene;
    Unit u = MakeUnit(scene, Controller(R"({"states": [
        {"name": "a", "length": 1, "events": [{"time": 0.25, "function": "Attack"}, {"time": 0.25, "function": "Later"}]},
        {"name": "b", "length": 1, "events": [{"time": 0.125, "function": "Rotate"}]}]})"));
    // Play is called while the events of the current frame are still being fired. "Later" has the
    // same time as "Attack" and comes next, so it must be dropped once its state is gone.
    u.log->onCall = [&](const std::string& name) {
        if (name == "Attack") u.animator->Play("b");
    };
    // No default state is named and nothing is played, so the unit starts in "a", the first one
    // listed, and reaches 0.25 in two steps.
    Steps(scene, 2);
    EXPECT_EQ(u.log->Names(), (std::vector<std::string>{"Attack"}));
    // "Rotate" sits at 0.125, one step into "b". It fires now, and not in the frame that switched
    // states.
    Steps(scene, 1);
    EXPECT_EQ(u.log->Names(), (std::vector<std::string>{"Attack", "Rotate"})) << "the new state runs from its start";

    u.log->calls.clear();
    u.animator->Play("a");
    // This time the handler hides the whole object. The second step fires "Attack", then "Later"
    // is dropped and the last two steps do nothing.
    u.log->onCall = [&](const std::string&) { u.object->SetActive(false); };
    Steps(scene, 4);
    EXPECT_EQ(u.log->Names(), (std::vector<std::string>{"Attack"}));
}

TEST(AnimatorTest, UnknownNamesAreReportedNotFatal) {
    Scene scene;
    // The capture has to exist before the calls below, since their warnings are counted at the
    // end.
    test::LogCapture log;
    Unit u = MakeUnit(scene, Controller(kUnit));
    EXPECT_FALSE(u.animator->Play("jump"));
    EXPECT_TRUE(u.animator->IsInState("idle"));
    EXPECT_TRUE(u.animator->HasState("Base Layer.activation"));
    // The same unknown name is set twice to check that the repeat adds no second warning.
    u.animator->SetFloat("nope", 3);
    u.animator->SetFloat("nope", 4);
    u.animator->SetBool("speed", true);  // a float, not a bool
    // Neither 3 nor 4 was stored; reading an unknown float gives 0.
    EXPECT_EQ(u.animator->GetFloat("nope"), 0);

    // This object has no relay, so the "Activation" event finds no handler. The state is played
    // twice to check that this is reported once as well.
    GameObject* bare = scene.CreateObject("NoRelay");
    auto* a = bare->AddComponent<Animator>(Controller(kUnit));
    a->Play("activation");
    Steps(scene, 8);
    a->Play("activation");
    Steps(scene, 8);
    EXPECT_EQ(log.Count(Log::Level::Warning), 5u) << "each distinct problem once\n" << log.Text();
}

TEST(AnimatorTest, TracksAndSpriteFramesFollowTheStateTime) {
    Scene scene;
    GameObject* o = scene.CreateObject("Unit");
    // Track paths start at the animator's object: "Body" finds this child, and the empty path
    // means the object itself.
    GameObject* body = scene.CreateObject("Body", &o->transform());
    auto* sr = body->AddComponent<SpriteRenderer>();
    auto* a = o->AddComponent<Animator>(Controller(R"({"states": [{"name": "walk", "length": 1, "loop": true,
        "tracks": [{"path": "Body", "property": "position.x", "curve": [[0, 0, 0, 2], [1, 2, 2, 0]]},
                   {"path": "", "property": "rotation", "curve": [[0, 0, 0, 90], [1, 90, 90, 0]]},
                   {"path": "Body", "property": "color.a", "curve": [[0, 1], [1, 1]]}],
        "sprites": {"path": "Body", "keys": [[0, "Walk[Frame-1]"], [0.5, "Walk[Frame-2]"]]}}]})"));
    // After 0.25 s the position line with slope 2 gives 2 * 0.25 = 0.5, and the rotation line with
    // slope 90 gives 90 * 0.25 = 22.5.
    Steps(scene, 2);
    EXPECT_FLOAT_EQ(body->transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(o->transform().localEulerAngles().z, 22.5f);
    ASSERT_TRUE(sr->sprite());
    EXPECT_EQ(sr->sprite()->name, "Frame-1");
    // This lands exactly on the second sprite key at 0.5, so it also checks that a key holds from
    // its own time onward.
    Steps(scene, 2);
    EXPECT_EQ(sr->sprite()->name, "Frame-2");
    EXPECT_FLOAT_EQ(body->transform().localPosition().x, 1.0f);
    (void)a;
}

TEST(AnimatorTest, CopiesStartAfreshWithTheSameController) {
    Scene scene;
    Unit u = MakeUnit(scene, Controller(kUnit));
    u.animator->Play("attack");
    Steps(scene, 2);
    // The copy is made in the middle of an attack, so any playing state carried over would show.
    GameObject* copy = Instantiate(*u.object);
    auto* a = copy->GetComponent<Animator>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->controller(), u.animator->controller());
    EXPECT_TRUE(a->IsInState("idle"));
    // Starting the copy afresh must leave the source where it was.
    EXPECT_TRUE(u.animator->IsInState("attack"));
}

TEST(AnimatorControllerTest, RejectsInconsistentData) {
    // Examples of broken rules: an event at 2 s in a state 1 s long, a transition with neither an
    // exit time nor a condition, a trigger tested with "IfNot", and a bool used as a speed.
    const char* bad[] = {
        R"({"states": []})",
        R"({"states": [{"name": "a"}, {"name": "a"}]})",
        R"({"states": [{"name": "Base Layer.a"}]})",  // lookups drop the prefix: never playable
        R"({"states": [{"name": "a", "length": 0}]})",
        R"({"states": [{"name": "a", "length": 1e300}]})",  // beyond float range
        R"({"states": [{"name": "a", "speed": -1e300}]})",
        R"({"states": [{"name": "a", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
        R"({"states": [{"name": "a", "events": [{"time": 0.5}]}]})",
        R"({"defaultState": "b", "states": [{"name": "a"}]})",
        R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})",
        R"({"states": [{"name": "a"}], "transitions": [{"from": "x", "to": "a", "exitTime": 1}]})",
        R"({"states": [{"name": "a"}, {"name": "b"}], "transitions": [{"from": "a", "to": "b"}]})",
        R"({"states": [{"name": "a"}], "transitions": [{"from": "", "to": "a", "exitTime": 1}]})",
        R"({"parameters": [{"name": "t", "type": "Trigger"}], "states": [{"name": "a"}],
            "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "t", "mode": "IfNot"}]}]})",
        R"({"parameters": [{"name": "f", "type": "Float"}], "states": [{"name": "a"}],
            "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "f", "mode": "If"}]}]})",
        R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "g", "mode": "If"}]}]})",
        R"({"parameters": [{"name": "b", "type": "Bool"}], "states": [{"name": "a", "speedParameter": "b"}]})",
        R"({"parameters": [{"name": "p", "type": "Int"}], "states": [{"name": "a"}]})",
        R"({"states": [{"name": "a", "tracks": [{"property": "colour", "curve": []}]}]})",
        R"({"states": [{"name": "a", "tracks": [{"property": "scale", "curve": {"keys": 1}}]}]})",
        R"({"states": [{"name": "a", "sprites": {"keys": [[0]]}}]})",
        R"([])",
    };
    for (const char* text : bad) {
        auto j = Json::Parse(text);
        // Every text has to be well-formed JSON, so that the refusal below comes from the
        // controller's own checks and not from the parser.
        ASSERT_TRUE(j) << text;
        // Declared inside the loop so that a message left by one case cannot hide a missing
        // message in the next.
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(*j, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(AnimatorTest, UnvalidatedCodeBuiltControllersNeverCrash) {
    Scene scene;
    test::LogCapture log;
    // No states at all: the animator plays nothing.
    auto empty = std::make_shared<AnimatorController>();
    // With no state to enter, the current name is empty and Play refuses any name.
    Unit a = MakeUnit(scene, empty);
    EXPECT_EQ(a.animator->currentStateName(), "");
    EXPECT_FALSE(a.animator->Play("idle"));
    // A looping state of length 0 with an event: it stays at its start and fires the event once.
    auto zero = std::make_shared<AnimatorController>();
    // Filling the struct directly skips the checks in FromJson, which would refuse a length of 0.
    AnimatorState s;
    s.name = "flat";
    s.length = 0;
    s.loop = true;
    s.events.push_back({0, "Start"});
    zero->states.push_back(s);
    Unit b = MakeUnit(scene, zero);
    // The start value of 3 has no meaning in a state without length, and the state time is still
    // expected to be 0.
    ASSERT_TRUE(b.animator->Play("flat", 3.0f));
    Steps(scene, 4);
    EXPECT_EQ(b.log->Names(), std::vector<std::string>{"Start"});
    EXPECT_FLOAT_EQ(b.animator->stateTime(), 0);
    // Dividing 0 by a length of 0 would give NaN, so the result has to be chosen explicitly.
    EXPECT_FLOAT_EQ(b.animator->normalizedTime(), 0);
}

TEST(AnimatorTest, AnOverflowingSpeedHoldsTheStateInsteadOfFiringEveryEvent) {
    Scene scene;
    test::LogCapture log;
    Unit u = MakeUnit(scene, Controller(R"({"parameters": [{"name": "speed", "type": "Float", "default": 1}],
        "states": [{"name": "spin", "length": 0.5, "loop": true, "speedParameter": "speed",
                    "events": [{"time": 0.25, "function": "Loop"}]}]})"));
    // The largest float is about 3.4e38, so each factor fits, but their product overflows to
    // infinity. An infinite step would cross endless cycles of this looping state.
    u.animator->SetSpeed(3e38f);
    u.animator->SetFloat("speed", 3e38f);  // each finite, their product is not
    Steps(scene, 2);
    EXPECT_TRUE(u.log->calls.empty());
    // Wrapping an infinite time into the cycle would give NaN, which no later step could repair.
    EXPECT_FALSE(std::isnan(u.animator->stateTime()));
    u.animator->SetSpeed(1);
    u.animator->SetFloat("speed", 1);
    // The state resumes from a usable time once the speeds are normal, and one 0.5 s cycle passes
    // 0.25 once.
    Steps(scene, 4);  // 0.5 s: the event once
    EXPECT_EQ(u.log->Names(), std::vector<std::string>{"Loop"});
}
