// The idle animation of buttons: drawn steps, one pass of out-and-back steps in real time on the
// scene's routine runner, passes that repeat or end after off(), and the restart from the delay
// once the button was switched off for longer than a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/AnimationBotton.h"
#include "shell/BtnAction.h"
#include "shell/SpecialHandler.h"
#include "shell/UiAnimationEffect.h"
#include "support/UiFixture.h"

using namespace game;
using engine::Vector3;

namespace {

// 1/64 s frames add up exactly: a 0.25 s phase takes 16 frames, the 0.5 s delay 32.
constexpr float kFrame = 1.0f / 64;

// Each seed gives one repeatable draw, so a failure comes back on the next run. Two hundred seeds
// per kind probe the ends of each range.
TEST(BtnActionTest, DrawnStepsStayInTheirRangesAndGoBack) {
    struct Range {
        ActionType kind;
        float minTime, maxTime;
        Vector3 minEnd, maxEnd;
    };
    // Axes a kind leaves alone have equal bounds, so a move drawn with any x or a scale drawn with
    // any z fails. The upper end of a turn, 25.01, leaves a little room for rounding at 25.
    const Range ranges[] = {
        {ActionType::Position, 0.25f, 1.2f, {0, 10, 0}, {0, 99, 0}},
        {ActionType::Rotation, 0.25f, 0.8f, {0, 0, 10}, {0, 0, 25.01f}},
        {ActionType::Scale, 0.2f, 1.2f, {0.1f, 0.1f, 0}, {0.6f, 0.6f, 0}},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random::InitState(seed);
            const BtnAction step(r.kind);
            EXPECT_EQ(step.actionType, r.kind);
            EXPECT_TRUE(step.isBackStep);
            EXPECT_GE(step.timeAnimation, r.minTime);
            EXPECT_LE(step.timeAnimation, r.maxTime);
            for (int axis = 0; axis < 3; ++axis) {
                const float v = axis == 0 ? step.endState.x : axis == 1 ? step.endState.y : step.endState.z;
                const float lo = axis == 0 ? r.minEnd.x : axis == 1 ? r.minEnd.y : r.minEnd.z;
                const float hi = axis == 0 ? r.maxEnd.x : axis == 1 ? r.maxEnd.y : r.maxEnd.z;
                EXPECT_GE(v, lo);
                EXPECT_LE(v, hi);
            }
            // A move is drawn in whole units of y, and a scale draws one factor for both x and y,
            // so the button keeps its proportions.
            if (r.kind == ActionType::Position) EXPECT_EQ(step.endState.y, std::floor(step.endState.y));
            if (r.kind == ActionType::Scale) EXPECT_EQ(step.endState.x, step.endState.y);
        }
    }
}

TEST(BtnActionTest, AMirrorNegatesTheEndStateAndKeepsTheRest) {
    // The back flag is false here because drawn steps have it true: a mirror that fell back to
    // that value instead of copying the flag would show up.
    const BtnAction step(ActionType::Position, 0.4f, false, {3, -4, 5});
    const BtnAction mirror = BtnAction::Mirror(step);
    EXPECT_EQ(mirror.actionType, ActionType::Position);
    EXPECT_FLOAT_EQ(mirror.timeAnimation, 0.4f);
    EXPECT_FALSE(mirror.isBackStep);
    EXPECT_EQ(mirror.endState, Vector3(-3, 4, -5));
}

// The tilt of a 12 degree turn and its mirror, 0.25 s each way: frame 32 (the end of the delay)
// starts the pass, each phase lasts 16 frames, and the pass ends with frame 95.
struct Sample {
    int frame;
    float z;
};
// Both steps are sampled halfway and at the end of each phase. Frame 32 already moves, so frame 39
// is 8 of 16 frames in and the tilt is 12 * 8 / 16 = 6. The halfway value is the same for linear
// motion and for a symmetric ease, so these samples do not pin the curve.
const Sample kTiltPass[] = {{31, 0},  {39, 6},  {47, 12}, {55, 6},  {63, 0},
                            {71, -6}, {79, -12}, {87, -6}, {95, 0}};

// The fixture keeps one runner for the whole test, while every Make() adds a new button and
// repoints the two button fields at it. A test that loops has to finish with the old button before
// it calls Make() again.
class AnimationBottonTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The runner lives on an object of its own, so switching off or destroying a button leaves
        // the runner active and its handles can still be asked about.
        runner = scene.CreateObject("SpecialHandler")->AddComponent<SpecialHandler>();
    }

    // A button whose idle animation plays `steps` (drawn ones when empty) after a 0.5 s delay.
    AnimationBotton* Make(std::vector<BtnAction> steps, float delay = 0.5f) {
        // The delay and the steps are both set while the scope is open; it closes when Make()
        // returns, so frames are stepped only on a fully set up component.
        engine::Scene::ConstructionScope scope(scene);
        object = scene.CreateObject("Button");
        idle = object->AddComponent<AnimationBotton>();
        idle->delayStart = delay;
        idle->AddAction(steps);
        return idle;
    }
    void Frames(int n) {
        // A count of zero steps nothing, which the switch test uses for a button that is off and
        // on again within one frame.
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    // The raw Euler angle may come back as 354 for a tilt of -6. Checks that can meet a negative
    // tilt pass it through std::remainder with 360, which gives -6 for both forms.
    float Z() const { return object->transform().localEulerAngles().z; }
    // Steps on from `frame` to each sample's frame and checks the tilt there.
    void ExpectTilt(int& frame, const Sample* begin, const Sample* end) {
        for (const Sample* s = begin; s != end; ++s) {
            // Samples have to be in rising frame order, as time cannot be stepped back. The frame
            // is kept in the caller's variable, so a second call goes on where the first one
            // ended.
            Frames(s->frame - frame);
            frame = s->frame;
            // An angle and the same one a whole turn away are one tilt.
            EXPECT_NEAR(std::remainder(Z(), 360.0f), s->z, 1e-3) << "frame " << s->frame;
        }
    }

    SpecialHandler* runner = nullptr;
    // Both pointers belong to the latest Make() and must not be used once that object is
    // destroyed.
    engine::GameObject* object = nullptr;
    AnimationBotton* idle = nullptr;
};

TEST_F(AnimationBottonTest, AnEmptyListDrawsOneStepAndATurnAlsoGetsItsMirror) {
    // The two flags prove that the 40 seeds reached both branches; without them the test could
    // pass having seen only one kind of step.
    bool sawTurn = false, sawOther = false;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        Make({});
        // An assertion rather than an expectation, because the next line reads the first element.
        ASSERT_FALSE(idle->btnAction.empty());
        if (idle->btnAction[0].actionType == ActionType::Rotation) {
            sawTurn = true;
            ASSERT_EQ(idle->btnAction.size(), 2u);
            EXPECT_EQ(idle->btnAction[1].actionType, ActionType::Rotation);
            // Exact comparison is right here: negating a float loses nothing.
            EXPECT_EQ(idle->btnAction[1].endState.z, -idle->btnAction[0].endState.z);
            EXPECT_EQ(idle->btnAction[1].timeAnimation, idle->btnAction[0].timeAnimation);
        } else {
            sawOther = true;
            EXPECT_EQ(idle->btnAction.size(), 1u);
        }
        // Drawn once: the list stays as it is when the button comes back.
        const std::vector<BtnAction> drawn = idle->btnAction;
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(idle->btnAction.size(), drawn.size());
        scene.Destroy(object);
        scene.Step(kFrame);
    }
    EXPECT_TRUE(sawTurn);
    EXPECT_TRUE(sawOther);
}

TEST_F(AnimationBottonTest, ADrawnTurnTiltsOutAndBackThenTheOtherWayInRealTime) {
    // Find a seed whose draw is a turn, then play its pass.
    for (uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        // This repeats the draw expected of the component: first a kind from 1 to 3 (the upper
        // bound 4 is excluded), then the values of that kind. The order of the random calls has to
        // match, or the seed found here would not give a turn in Make().
        if (BtnAction(static_cast<ActionType>(engine::Random::Range(1, 4))).actionType == ActionType::Rotation) {
            // The probe used up random numbers, so the seed is set again to let Make() draw the
            // same turn.
            engine::Random::InitState(seed);
            break;
        }
    }
    Make({});
    ASSERT_EQ(idle->btnAction.size(), 2u);
    const float angle = idle->btnAction[0].endState.z;
    const float time = idle->btnAction[0].timeAnimation;
    engine::Time::SetTimeScale(0);  // game time stopped: the idle animation counts real time
    // Frame 32 is already the first moving frame, so the samples below begin with the second frame
    // of the pass.
    Frames(32);
    std::vector<float> tilt;
    // Four phases of equal length make up the pass: out, back, out the other way, back. The four
    // extra frames may run into the next pass, but not far enough to reach a new peak.
    for (int i = 0; i < static_cast<int>(std::ceil(4 * time / kFrame)) + 4; ++i) {
        scene.Step(kFrame);
        tilt.push_back(std::remainder(Z(), 360.0f));
    }
    float highest = -100, lowest = 100;
    size_t atHighest = 0, atLowest = 0;
    for (size_t i = 0; i < tilt.size(); ++i) {
        // The strict comparison keeps the first frame at an extreme, which the order check below
        // relies on.
        if (tilt[i] > highest) highest = tilt[i], atHighest = i;
        if (tilt[i] < lowest) lowest = tilt[i], atLowest = i;
    }
    EXPECT_NEAR(highest, angle, 1e-3);
    EXPECT_NEAR(lowest, -angle, 1e-3);
    EXPECT_LT(atHighest, atLowest) << "out to +a and back first, then to -a";
    const size_t back = static_cast<size_t>(std::ceil(2 * time / kFrame)) - 1;
    EXPECT_NEAR(tilt[back], 0, 1e-3) << "upright between the two steps";
}

TEST_F(AnimationBottonTest, APassPlaysEachStepOutAndBackAndRepeatsWithoutTheDelay) {
    const BtnAction tilt(ActionType::Rotation, 0.25f, true, {0, 0, 12});
    Make({tilt, BtnAction::Mirror(tilt)});
    int frame = 0;
    ExpectTilt(frame, std::begin(kTiltPass), std::end(kTiltPass));
    // Frame 103 is 8 frames into the second pass, hence 6 degrees again. Had the delay been
    // repeated, the button would still be upright.
    Frames(8);  // the second pass starts at once with frame 96
    EXPECT_NEAR(Z(), 6, 1e-3);
}

TEST_F(AnimationBottonTest, APassUnderWayFinishesAfterOffAndNoOtherFollows) {
    const BtnAction tilt(ActionType::Rotation, 0.25f, true, {0, 0, 12});
    Make({tilt, BtnAction::Mirror(tilt)});
    int frame = 0;
    // The first three samples end at frame 47, so off() comes at the full tilt of 12, with the way
    // back and the whole mirrored step still to play.
    ExpectTilt(frame, std::begin(kTiltPass), std::begin(kTiltPass) + 3);
    idle->off();
    ExpectTilt(frame, std::begin(kTiltPass) + 3, std::end(kTiltPass));
    const engine::Coroutine handle = idle->coroutine;
    // Forty frames are enough to expose another pass: started at once it would be halfway into the
    // mirrored step, and after a new delay it would already be tilting.
    Frames(40);
    EXPECT_NEAR(Z(), 0, 1e-3);
    EXPECT_FALSE(runner->IsRunning(handle));
    EXPECT_TRUE(idle->coroutine) << "the handle stays after the pass";
    object->SetActive(false);
    Frames(2);
    object->SetActive(true);
    // A restart would show here: 32 frames of delay and a 64 frame pass put frame 100 a few frames
    // into a second pass, not at an upright moment.
    Frames(100);
    EXPECT_NEAR(Z(), 0, 1e-3) << "off for good";
}

TEST_F(AnimationBottonTest, SwitchedOffForAFrameItStartsOverFromTheDelayWhileABriefSwitchGoesOn) {
    struct Case {
        const char* what;
        int offFrames;     // frames stepped while switched off
        bool isPosDefult;  // put the recorded start back when it starts over
        bool goesOn;       // the pass goes on (else it holds still through a new delay)
    };
    const Case cases[] = {
        {"off within one frame: the pass goes on", 0, false, true},
        {"off for a frame: stopped, then the delay again", 1, false, false},
        {"off for a frame, the start put back", 1, true, false},
    };
    const BtnAction tilt(ActionType::Rotation, 0.25f, true, {0, 0, 12});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make({tilt, BtnAction::Mirror(tilt)});
        idle->isPosDefult = c.isPosDefult;
        Frames(39);
        // Frame 39 is halfway out, a tilt that differs from both the start and the peak, so going
        // on, holding and putting back give three different results.
        ASSERT_NEAR(Z(), 6, 1e-3);
        object->SetActive(false);
        Frames(c.offFrames);
        object->SetActive(true);
        // Read before another frame is stepped, so the recorded start has to be back by the time
        // SetActive(true) returns.
        const float back = std::remainder(Z(), 360.0f);
        if (c.isPosDefult) EXPECT_NEAR(back, 0, 1e-3) << "the recorded start";
        else EXPECT_GT(back, 5.9f) << "where the pass was";
        Frames(8);
        if (c.goesOn) {
            EXPECT_NEAR(Z(), 12, 1e-3) << "the way out ends on time";
            continue;
        }
        EXPECT_NEAR(std::remainder(Z(), 360.0f), back, 1e-4) << "held through the delay";
        // With the 8 frames above this makes 31, the last still frame of a 32 frame delay; the
        // single frame after it has to move.
        Frames(23);
        EXPECT_NEAR(std::remainder(Z(), 360.0f), back, 1e-4) << "the last frame of the delay";
        Frames(1);
        EXPECT_GT(std::remainder(Z(), 360.0f), back + 0.01f) << "a new pass from the first step";
        scene.Destroy(object);
        scene.Step(kFrame);
    }
}

TEST_F(AnimationBottonTest, ADestroyedButtonsRoutineEndsEvenAfterOff) {
    const BtnAction tilt(ActionType::Rotation, 0.25f, true, {0, 0, 12});
    for (bool callOff : {false, true}) {
        SCOPED_TRACE(callOff ? "after off()" : "running");
        Make({tilt});
        Frames(40);
        // The handle is copied because the component goes away with its object, while the runner
        // can still be asked.
        const engine::Coroutine handle = idle->coroutine;
        ASSERT_TRUE(runner->IsRunning(handle));
        if (callOff) idle->off();
        scene.Destroy(object);
        // The pass would run until frame 63 by itself. Frame 43 is well before that, so the
        // routine can only have ended because the button is gone.
        Frames(3);
        EXPECT_FALSE(runner->IsRunning(handle));
    }
}

TEST_F(AnimationBottonTest, MovesAndScalesFlattenZAndWaitsHoldStill) {
    struct Case {
        const char* what;
        BtnAction step;
        Vector3 outPosition, outScale;  // at the end of the way out (frame 47)
        Vector3 backPosition, backScale;
    };
    const Case cases[] = {
        {"a move is relative to where it stands", BtnAction(ActionType::Position, 0.25f, true, {5, 40, 7}),
         {15, 60, 0}, {1, 1, 1}, {10, 20, 0}, {1, 1, 1}},
        {"a scale is absolute", BtnAction(ActionType::Scale, 0.25f, true, {0.5f, 0.4f, 3}),
         {10, 20, 5}, {0.5f, 0.4f, 0}, {10, 20, 5}, {1, 1, 0}},
    };
    auto expectNear = [](Vector3 actual, Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make({c.step, BtnAction(ActionType::none, 0.25f, true, {})});
        // The position is set after Make(), so the step has to take its start from the transform
        // later on. The move then goes from (10, 20) by (5, 40) to (15, 60), and z becomes 0
        // instead of 5 + 7.
        object->transform().SetLocalPosition({10, 20, 5});
        Frames(47);
        expectNear(object->transform().localPosition(), c.outPosition, "out: position");
        expectNear(object->transform().localScale(), c.outScale, "out: scale");
        Frames(16);
        expectNear(object->transform().localPosition(), c.backPosition, "back: position");
        expectNear(object->transform().localScale(), c.backScale, "back: scale");
        // Frame 78 lies within the wait's 16 frames, so the second pass cannot have begun to move
        // the button.
        Frames(15);  // the wait
        expectNear(object->transform().localPosition(), c.backPosition, "waiting: position");
        expectNear(object->transform().localScale(), c.backScale, "waiting: scale");
        scene.Destroy(object);
        scene.Step(kFrame);
    }
}

// Several components set a z scale of 0; the UI draws and hits in x and y only.
TEST_F(AnimationBottonTest, AButtonFlattenedToZeroZStaysDrawnAndClickable) {
    for (bool pulse : {false, true}) {
        SCOPED_TRACE(pulse ? "scale effect" : "idle scale step");
        engine::ui::Button* button = engine::ui::UiFactory::CreateButton("Play", canvas->rectTransform(), "Play");
        int clicks = 0;
        // The listener holds a reference to the local counter, and the button is destroyed at the
        // end of the same round, before the counter goes out of scope.
        button->onClick.AddListener([&clicks] { ++clicks; });
        if (pulse) {
            button->gameObject()->AddComponent<UiAnimationEffect>()->Init(true, AnimationType::Scale, 0.125f, 0.05f, 1,
                                                                          engine::Ease::InOutSine);
        } else {
            engine::Scene::ConstructionScope scope(scene);
            auto* anim = button->gameObject()->AddComponent<AnimationBotton>();
            // Without a delay, 8 frames are a quarter of the 32 frame way out, so the step is
            // under way at the checks.
            anim->delayStart = 0;
            anim->AddAction(BtnAction(ActionType::Scale, 0.5f, true, {0.9f, 0.9f, 0}));
        }
        Frames(8);
        // The checks below mean something only if z really is 0, so the test stops here otherwise.
        ASSERT_EQ(button->transform().localScale().z, 0);
        EXPECT_TRUE(ui.IsVisible("Play"));
        EXPECT_GT(ui.GetRect("Play").width, 250);
        ASSERT_TRUE(ui.Click("Play"));
        EXPECT_EQ(clicks, 1);
        scene.Destroy(button->gameObject());
        scene.Step(kFrame);
    }
}

}  // namespace
