// The small animation components of the menus: list items popping in one after another, the
// looping scale effect, the scrolling background, popups popping in, spinners, the switches of
// paused tweens and of animators, and the slide switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "shell/AnimationController.h"
#include "shell/AnimationPupup.h"
#include "shell/AnimatiorController.h"
#include "shell/Rotation.h"
#include "shell/SlideBtnController.h"
#include "shell/UiAnimationEffect.h"
#include "shell/UiDynamicBackground.h"
#include "shell/UiScaleStartByIndex.h"

using namespace game;
using engine::Vector3;

namespace {

// Adds menu animation components to a bare scene, advances time by fixed frames and compares
// scale, position, rotation, colour or the number of running tweens at chosen moments. Wait runs
// many frames, 0.01 s each unless a test asks for others; Step runs a single one, for tests that
// look at every frame or depend on the length of the first. Many checks sit a few hundredths of a
// second to either side of an expected moment, so that rounding to whole frames does not decide
// them.
constexpr float kFrame = 0.01f;

class UiAnimationsTest : public ::testing::Test {
protected:
    void Wait(float seconds, float dt = kFrame) { scene.Run(seconds, dt); }

    engine::Scene scene;
};

// ---- Staggered pop-in ------------------------------------------------------------------------

TEST_F(UiAnimationsTest, ListItemsPopInLaterOrSlowerByTheirIndex) {
    struct Case {
        bool isDelay;
        int index;
        float starts, ends;  // seconds after the enable
    };
    // Both modes finish at the same time for the same index. For index 3 the extra 0.27 s either
    // stretches the pop from 0.4 to 0.67 s or holds it back by 0.27 s.
    const Case cases[] = {
        {false, 0, 0, 0.4f},   {false, 3, 0, 0.67f},     // 0.4 + 3 x 0.09 at once
        {true, 0, 0, 0.4f},    {true, 3, 0.27f, 0.67f},  // 3 x 0.09 later, over 0.4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isDelay ? "delayed" : "at once") + ", index " + std::to_string(c.index));
        engine::GameObject* list = scene.CreateObject("List");
        std::vector<engine::GameObject*> items;
        // The tested item is the last of index + 1 children, so its place among its siblings
        // equals the index of the case.
        for (int i = 0; i <= c.index; ++i)
            items.push_back(scene.CreateObject("Item" + std::to_string(i), &list->transform()));
        engine::Transform& item = items.back()->transform();
        {
            // Holds the enable back until isDelay is set, since the pop begins on enable and would
            // otherwise run with the default mode.
            engine::Scene::ConstructionScope scope(scene);
            items.back()->AddComponent<UiScaleStartByIndex>()->isDelay = c.isDelay;
        }
        EXPECT_EQ(item.localScale(), Vector3(0.1f, 0.1f, 0.1f));
        // For index 3 the delayed item is looked at 0.25, 0.29, 0.63 and 0.67 s after the enable.
        // A delayed first item has nothing to wait for and takes the other branch.
        if (c.starts > 0) {
            Wait(c.starts - 0.02f);
            EXPECT_EQ(item.localScale(), Vector3(0.1f, 0.1f, 0.1f)) << "waiting for its turn";
            Wait(0.04f);
            EXPECT_GT(item.localScale().x, 0.1f) << "under way";
            Wait(c.ends - c.starts - 0.06f);
        } else {
            Wait(c.ends - 0.02f);
        }
        EXPECT_LT(item.localScale().x, 1) << "just before the end";
        Wait(0.04f);
        EXPECT_EQ(item.localScale(), Vector3(1, 1, 1)) << "popped in";
        scene.Destroy(list);
        scene.Step(kFrame);
    }
}

TEST_F(UiAnimationsTest, AHiddenItemShrinksAndPopsInAgainWhileAnInactiveOneShowsAtFullSize) {
    engine::GameObject* o = scene.CreateObject("Item");
    auto* pop = o->AddComponent<UiScaleStartByIndex>();
    // The pop goes from half size to full size in 0.2 s. The item has no siblings before it, so
    // the 0.09 s step per index adds nothing.
    pop->Init(false, {0.5f, 0.5f, 0.5f}, 0.2f, 0.09f);
    Wait(0.1f);
    // Hidden halfway through the pop. The scale has to drop to the start size at once, or the next
    // show would begin with the item partly grown.
    o->SetActive(false);
    EXPECT_EQ(o->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    o->SetActive(true);
    EXPECT_EQ(o->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f)) << "the half-done pop was completed, then restarted";
    Wait(0.15f);
    EXPECT_LT(o->transform().localScale().x, 1);
    // Makes 0.22 s since the item was shown again, just past the 0.2 s pop.
    Wait(0.07f);
    EXPECT_EQ(o->transform().localScale(), Vector3(1, 1, 1));

    pop->isActive = false;
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(o->transform().localScale(), Vector3(1, 1, 1)) << "inactive: full size at once";
}

// ---- Looping scale effect --------------------------------------------------------------------

TEST_F(UiAnimationsTest, TheScaleEffectBreathesToADrawnPointAndBackFlatInZ) {
    engine::Random::InitState(5);
    engine::GameObject* o = scene.CreateObject("Badge");
    auto* effect = o->AddComponent<UiAnimationEffect>();
    // Two loops of 0.5 s each: one out to the drawn point and one back.
    effect->Init(true, AnimationType::Scale, 0.5f, 0.1f, 2, engine::Ease::Linear);
    Wait(0.5f);
    // The first loop has just ended, so this is the drawn point itself. Its x and y lie between
    // 0.9 and 1.1, while z has gone to 0 and returns to 1 with the second loop.
    const Vector3 out = o->transform().localScale();
    EXPECT_LE(std::abs(out.x - 1), 0.1f + 1e-5);
    EXPECT_LE(std::abs(out.y - 1), 0.1f + 1e-5);
    EXPECT_NE(out.x, out.y) << "x and y are drawn apart";
    EXPECT_NEAR(out.z, 0, 1e-4);
    Wait(0.5f);
    EXPECT_EQ(o->transform().localScale(), Vector3(1, 1, 1)) << "back, after two loops";
    Wait(0.5f);
    EXPECT_EQ(o->transform().localScale(), Vector3(1, 1, 1)) << "and done";
}

TEST_F(UiAnimationsTest, TheScaleEffectRunsOnlyForItsTypeAndSwitchAndNeverPilesUp) {
    engine::GameObject* o = scene.CreateObject("Badge");
    auto* effect = o->AddComponent<UiAnimationEffect>();
    // Removes whatever the component started on its own when it was added, so that the counts
    // below begin at zero.
    engine::Tweens::KillAll();
    for (AnimationType type : {AnimationType::Rotate, AnimationType::Shake}) {
        effect->Init(true, type, 0.5f, 0.1f, -1, engine::Ease::Linear);
        effect->PlayAnimation();
    }
    effect->Init(false, AnimationType::Scale, 0.5f, 0.1f, -1, engine::Ease::Linear);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "Rotate and Shake do nothing; a switched-off effect waits";
    // A direct call ignores isActive, which only decides whether the effect starts by itself.
    effect->PlayAnimation();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1) << "played whatever its switch says";

    effect->isActive = true;
    // The loop is endless, so a show that did not stop the one before would leave it running; five
    // shows on top of the first play would then count six.
    for (int i = 0; i < 5; ++i) {
        o->SetActive(false);
        o->SetActive(true);
        Wait(0.1f);
    }
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1) << "each show replaces the endless loop";
}

// ---- Scrolling background --------------------------------------------------------------------

TEST_F(UiAnimationsTest, TheBackgroundPictureScrollsByItsSpeedsInRealTime) {
    engine::GameObject* o = scene.CreateObject("Background");
    auto* image = o->AddComponent<engine::ui::RawImage>();
    image->SetUvRect(engine::Rect(0.5f, 0, 2, 1.5f));
    auto* scroll = o->AddComponent<UiDynamicBackground>();
    scroll->Hspeed = 0.2f;
    scroll->Vspeed = -0.1f;
    engine::Time::SetTimeScale(0);  // game time stopped: the background still moves
    // Frames of 1/16 s are exact in binary, so 16 of them make exactly one second. The offset goes
    // from 0.5 to 0.5 + 0.2 = 0.7 across and from 0 to -0.1 down, and the size of the rectangle
    // stays.
    Wait(1, 0.0625f);
    engine::Rect r = image->uvRect();
    EXPECT_NEAR(r.x, 0.7f, 1e-5);
    EXPECT_NEAR(r.y, -0.1f, 1e-5);
    EXPECT_EQ(r.width, 2);
    EXPECT_EQ(r.height, 1.5f);

    scroll->isDynamic = false;
    Wait(1, 0.0625f);
    EXPECT_NEAR(image->uvRect().x, 0.7f, 1e-5) << "held";

    scene.CreateObject("Plain")->AddComponent<UiDynamicBackground>();
    Wait(0.1f);  // no raw image: nothing to move
}

// ---- Popup pop-in and paused tweens ----------------------------------------------------------

TEST_F(UiAnimationsTest, APopupPopsInOverItsTargetSizePausingItsOtherTweensUntilStarted) {
    engine::GameObject* o = scene.CreateObject("Popup");
    o->SetActive(false);
    // Started while the popup is still hidden, so that the popup's enable finds this tween and can
    // pause it.
    engine::DOLocalMoveY(o->transform(), 100, 1);
    auto* popup = o->AddComponent<AnimationPupup>();
    auto* controller = o->AddComponent<AnimationController>();
    o->SetActive(true);
    EXPECT_EQ(o->transform().localScale(), Vector3(0.8f, 0.8f, 0.8f));
    float highest = 0;
    // Steps frame by frame because the overshoot above full size lasts only a moment and is over
    // when the pop ends.
    for (int i = 0; i < 25; ++i) {
        scene.Step(kFrame);
        highest = std::max(highest, o->transform().localScale().x);
    }
    EXPECT_GT(highest, 1.01f) << "out-back overshoots";
    EXPECT_NEAR(o->transform().localScale().x, 1, 1e-4);
    EXPECT_EQ(o->transform().localPosition().y, 0) << "the move was paused";

    // Resumes the paused move; in half of its 1 s it gets well past 10 of the 100 units.
    controller->StartAnim();
    Wait(0.5f);
    EXPECT_GT(o->transform().localPosition().y, 10) << "and plays again";

    popup->isAuto = false;
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_NEAR(o->transform().localScale().x, 1, 1e-4) << "no pop without isAuto";
    popup->startSize = 0.5f;
    // A direct call restarts the pop from startSize even though isAuto is off.
    popup->ScaleAnimation();
    EXPECT_EQ(o->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f)) << "card widgets call it directly";
}

// ---- Spinner ---------------------------------------------------------------------------------

TEST_F(UiAnimationsTest, ASpinnerTurnsByItsSpeedTimesTheFirstFrameEachFixedStep) {
    struct Case {
        RotateDir direction;
        bool ignoreDeltaTime;
        Vector3 perStep;
    };
    // The turn about the chosen axis is the speed times the stored frame time: 90 x 0.02 = 1.8
    // degrees a step, or 90 x 1 when the frame time is ignored. The y value of 5 set below is
    // added on every step in both rows.
    const Case cases[] = {
        {RotateDir::Z, false, {0, 5, 1.8f}},   // 90 x the 0.02 s first frame; y set in the scene
        {RotateDir::X, true, {90, 5, 0}},      // 90 a step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        engine::GameObject* o = scene.CreateObject("Spinner");
        auto* spin = o->AddComponent<Rotation>();
        spin->direction = c.direction;
        spin->speed = 90;
        spin->ignoreDeltaTime = c.ignoreDeltaTime;
        spin->y = 5;
        scene.Step(0.02f);  // the first frame: one fixed step
        EXPECT_FLOAT_EQ(spin->deltaTime, c.ignoreDeltaTime ? 1 : 0.02f);
        // Twice as long as the first frame, to show that the stored frame time is not refreshed:
        // three steps turn z by 3 x 1.8 = 5.4 degrees.
        scene.Step(0.04f);  // two more
        const Vector3 e = o->transform().localEulerAngles();
        // Whole turns aside.
        EXPECT_NEAR(std::remainder(e.x - 3 * c.perStep.x, 360.0f), 0, 1e-3);
        // The remainder drops whole turns, so an angle reported as -90 matches an expected 270.
        EXPECT_NEAR(std::remainder(e.y - 3 * c.perStep.y, 360.0f), 0, 1e-3);
        EXPECT_NEAR(std::remainder(e.z - 3 * c.perStep.z, 360.0f), 0, 1e-3);
        scene.Destroy(o);
        scene.Step(0.02f);
    }
}

// ---- Animator switch -------------------------------------------------------------------------

TEST_F(UiAnimationsTest, TheAnimatorIsSwitchedOnWhenShownAndOffByItsAnimationEvent) {
    engine::GameObject* o = scene.CreateObject("Glow");
    auto* animator = o->AddComponent<engine::Animator>();
    // The animator and the object are both off before the control is added, so only showing the
    // object can account for the animator being on.
    animator->setEnabled(false);
    o->SetActive(false);
    auto* control = o->AddComponent<AnimatiorController>();
    o->SetActive(true);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(control->animator.get(), animator);
    // Calls the method by its name, the way an animation event does.
    EXPECT_TRUE(control->CallMethod("OffAnimation"));
    EXPECT_FALSE(animator->enabled());
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(animator->enabled());
}

// ---- Slide switch ----------------------------------------------------------------------------

TEST_F(UiAnimationsTest, ASlideSwitchTurnedBackMidSlideEndsWhereItWasAskedLast) {
    engine::GameObject* o = scene.CreateObject("Switch");
    auto* back = o->AddComponent<engine::ui::Image>();
    auto* knob = scene.CreateObject("Knob", &o->transform())->AddComponent<engine::ui::Image>();
    // The test never hands the background or the knob to the switch, so both have to be in the
    // hierarchy before it looks for them.
    auto* slide = o->AddComponent<SlideBtnController>();
    slide->active = {0, 1, 0, 1};
    slide->deactive = {1, 0, 0, 1};
    slide->SetDeffult();
    slide->isSlided = true;
    slide->Refresh();
    // Short enough to catch the knob strictly between its two ends at -30 and 30, with the colour
    // not yet back at the active one.
    Wait(0.07f);
    const float midway = knob->transform().localPosition().x;
    EXPECT_GT(midway, -30);
    EXPECT_LT(midway, 30);
    EXPECT_NE(back->color(), slide->active);
    // Turned back before the first slide has ended. That slide must not go on beside the new one,
    // or it would pull the knob and the colour to the other end.
    slide->isSlided = false;
    slide->Refresh();
    Wait(0.2f);
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, 30);
    EXPECT_EQ(back->color(), slide->active);
}

}  // namespace
