// The press animations of buttons (ButtonAnim) and of any pressable object
// (UiClickScaleAnimation): pressed through the UI as a player would, the target shrinks with a
// vibration and springs back on release, anchored at its centre, its bottom edge or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/platform/DesktopVibrator.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/ButtonAnim.h"
#include "shell/UiClickScaleAnimation.h"
#include "support/UiFixture.h"

using namespace game;
using engine::Vector3;

namespace {

// The animation times are whole numbers of these frames: 0.1 s is 4, 0.15 s is 6, 0.6 s is 24 and
// 0.65 s is 26. A check can therefore fall exactly on the end of a tween.
constexpr float kFrame = 0.025f;

enum class Kind { Button, ClickScale };

class PressAnimationTest : public test::UiFixture {
protected:
    // The recording vibrator goes in before the scene is set up, so the components can only reach
    // this one.
    void SetUp() override {
        engine::Platform::SetVibrator(vibrator);
        UiFixture::SetUp();
    }

    // A 200 x 100 pressable image at local y 40 with the press animation of `kind`.
    engine::GameObject* Make(Kind kind, AcherPovit anchor = AcherPovit::Center) {
        engine::ui::RectTransform* rt = engine::ui::RectTransform::Create("Pressable", canvas->rectTransform());
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition({0, 40});
        rt->gameObject()->AddComponent<engine::ui::Image>();
        if (kind == Kind::Button) {
            button = rt->gameObject()->AddComponent<ButtonAnim>();
            button->AcherPovit = anchor;
            button->onClick.AddListener([this] { ++clicks; });
        } else {
            click = rt->gameObject()->AddComponent<UiClickScaleAnimation>();
            click->AcherPovit = anchor;
        }
        object = rt->gameObject();
        scene.Step(kFrame);
        return object;
    }
    void Press() { ASSERT_TRUE(ui.PointerDown(ui.Centre("Pressable"))); }
    void Release() { ASSERT_TRUE(ui.PointerUp(ui.Centre("Pressable"))); }
    // Advances in steps of kFrame rather than one long step, so tweens pass through their
    // intermediate values.
    void Wait(float seconds) { scene.Run(seconds, kFrame); }
    Vector3 Scale() const { return object->transform().localScale(); }
    float Y() const { return object->transform().localPosition().y; }

    std::shared_ptr<engine::DesktopVibrator> vibrator = std::make_shared<engine::DesktopVibrator>();
    engine::GameObject* object = nullptr;
    ButtonAnim* button = nullptr;
    UiClickScaleAnimation* click = nullptr;
    int clicks = 0;
};

// The z scale is compared too, since the press shrinks only x and y. The tolerance is narrow
// enough to tell a finished tween from one that is a frame or two short.
void ExpectScale(Vector3 actual, Vector3 expected, const char* when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << when;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << when;
}

TEST_F(PressAnimationTest, AButtonShrinksInItsPressTimeAndSpringsBackInTheLongerReleaseTime) {
    Make(Kind::Button);
    Press();
    ASSERT_EQ(vibrator->vibrations().size(), 1u);
    EXPECT_EQ(vibrator->vibrations()[0].milliseconds, 50);
    EXPECT_EQ(vibrator->vibrations()[0].amplitude, 150);
    // Half of the 0.15 s press time. Out-quad gives 1 - 0.5 * 0.5 = 0.75 of the way, and 1 - 0.05
    // * 0.75 = 0.9625.
    Wait(0.075f);
    ExpectScale(Scale(), {0.9625f, 0.9625f, 1}, "half way, out-quad");
    Wait(0.075f);
    ExpectScale(Scale(), {0.95f, 0.95f, 1}, "after 0.15 s");
    Wait(0.5f);
    ExpectScale(Scale(), {0.95f, 0.95f, 1}, "held");

    Release();
    EXPECT_EQ(clicks, 1) << "the button's own handling still runs";
    float highest = 0;
    // These 24 frames stop two short of the 0.65 s release, so the scale must still be off 1; the
    // wait below adds the last two. The peak is collected on the way because the spring crosses 1
    // and returns.
    for (int frame = 0; frame < 24; ++frame) {  // 0.6 s
        scene.Step(kFrame);
        highest = std::max(highest, Scale().x);
    }
    EXPECT_GT(highest, 1.001f) << "the elastic spring overshoots on its way back";
    EXPECT_GT(std::abs(Scale().x - 1), 1e-6) << "still springing before 0.65 s";
    Wait(0.05f);
    ExpectScale(Scale(), {1, 1, 1}, "after 0.65 s");
    EXPECT_EQ(vibrator->vibrations().size(), 1u) << "only the press vibrates";
}

TEST_F(PressAnimationTest, AClickScaleComponentPressesInItsOwnShorterTime) {
    Make(Kind::ClickScale);
    Press();
    EXPECT_EQ(vibrator->vibrations().size(), 1u);
    // A button's timing would fail here: after 0.1 of 0.15 s, out-quad has covered 8/9 of the way
    // and the scale would be about 0.9556 rather than 0.95.
    Wait(0.1f);
    ExpectScale(Scale(), {0.95f, 0.95f, 1}, "after 0.1 s");
    Release();
    Wait(0.6f);
    ExpectScale(Scale(), {1, 1, 1}, "after 0.6 s");
}

TEST_F(PressAnimationTest, TheAnchorDecidesWhatMovesWhileTheButtonIsHeld) {
    struct Case {
        Kind kind;
        AcherPovit anchor;
        Vector3 pressed;
        float yDown;  // how far the local y moves down while held
    };
    // Top, Left and Right have no press movement in either component, so the scale stays 1. For
    // Bottom, a height of 100 shrinking by 5 % loses 2.5 at each edge around the centre; moving
    // down by 2.5 keeps the bottom edge where it was.
    const Case cases[] = {
        {Kind::Button, AcherPovit::Center, {0.95f, 0.95f, 1}, 0},
        {Kind::Button, AcherPovit::None, {0.95f, 0.95f, 1}, 0},
        {Kind::Button, AcherPovit::Top, {1, 1, 1}, 0},
        {Kind::Button, AcherPovit::Left, {1, 1, 1}, 0},
        {Kind::Button, AcherPovit::Right, {1, 1, 1}, 0},
        {Kind::Button, AcherPovit::Bottom, {1, 0.95f, 1}, 2.5f},  // the button scales y alone
        {Kind::ClickScale, AcherPovit::Center, {0.95f, 0.95f, 1}, 0},
        {Kind::ClickScale, AcherPovit::Top, {1, 1, 1}, 0},
        {Kind::ClickScale, AcherPovit::Bottom, {0.95f, 0.95f, 1}, 2.5f},  // the whole scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind == Kind::Button ? "button, anchor " : "click scale, anchor ") +
                     std::to_string(static_cast<int>(c.anchor)));
        // The vibrator is shared by all the cases, so each one counts from where the last stopped.
        const size_t vibrations = vibrator->vibrations().size();
        Make(c.kind, c.anchor);
        const float y = Y();
        Press();
        EXPECT_EQ(vibrator->vibrations().size(), vibrations + 1) << "every anchor vibrates";
        // Longer than either press time (0.15 s and 0.1 s), as the 0.7 s below is longer than
        // either release time.
        Wait(0.2f);
        ExpectScale(Scale(), c.pressed, "held");
        EXPECT_NEAR(Y(), y - c.yDown, 1e-3);
        Release();
        Wait(0.7f);
        ExpectScale(Scale(), {1, 1, 1}, "released");
        EXPECT_NEAR(Y(), y, 1e-3);
        // Press finds its target by the name "Pressable", so the old object must be gone before
        // the next case makes another.
        scene.Destroy(object);
        scene.Step(kFrame);
    }
}

TEST_F(PressAnimationTest, APressDuringTheSpringBackShrinksFromTheReachedScaleOnlyOnAButton) {
    for (Kind kind : {Kind::Button, Kind::ClickScale}) {
        SCOPED_TRACE(kind == Kind::Button ? "button" : "click scale");
        Make(kind);
        Press();
        Wait(0.2f);
        Release();
        Wait(0.1f);
        const Vector3 reached = Scale();
        // The two rules differ by the distance between the reached scale and 1. From 1.01 a button
        // goes to 0.96 and a click-scale component to 0.95, so a scale too near 1 would let either
        // result pass.
        ASSERT_GT(std::abs(reached.x - 1), 0.005f) << "still springing";
        Press();
        Wait(0.2f);
        if (kind == Kind::Button)
            ExpectScale(Scale(), {reached.x - 0.05f, reached.y - 0.05f, 1}, "from the scale reached");
        else
            ExpectScale(Scale(), {0.95f, 0.95f, 1}, "from the completed spring-back");
        Release();
        scene.Destroy(object);
        scene.Step(kFrame);
    }
}

TEST_F(PressAnimationTest, ASwitchedOffAnimationNeitherVibratesNorMoves) {
    Make(Kind::Button);
    button->IsAnim = false;
    Press();
    Wait(0.2f);
    Release();
    EXPECT_TRUE(vibrator->vibrations().empty());
    ExpectScale(Scale(), {1, 1, 1}, "untouched");
    EXPECT_EQ(clicks, 1);

    Make(Kind::ClickScale);
    // The flag false switches the animation off. The shrink of 0.2 and the time of 0.3 s are still
    // real values, so an animation that ran anyway would be plain to see after 0.4 s.
    click->Init(nullptr, false, {0.2f, 0.2f}, 0.3f);
    Press();
    Wait(0.4f);
    EXPECT_TRUE(vibrator->vibrations().empty());
    ExpectScale(Scale(), {1, 1, 1}, "untouched");
}

TEST_F(PressAnimationTest, OlderDevicesVibrateLongerAtTheirDefaultStrength) {
    // Without control over the strength, the press lasts 100 ms instead of 50 and passes the
    // default amplitude instead of 150.
    vibrator->SetSupportsAmplitude(false);
    Make(Kind::ClickScale);
    Press();
    ASSERT_EQ(vibrator->vibrations().size(), 1u);
    EXPECT_EQ(vibrator->vibrations()[0].milliseconds, 100);
    EXPECT_EQ(vibrator->vibrations()[0].amplitude, engine::IVibrator::kDefaultAmplitude);
}

TEST_F(PressAnimationTest, AnotherTargetShrinksInsteadOfThePressedObject) {
    engine::GameObject* icon = engine::ui::RectTransform::Create("Icon", canvas->rectTransform())->gameObject();
    Make(Kind::ClickScale);
    // The pair is how much to take off each axis, not the scale to reach: 1 - 0.2 = 0.8 and 1 -
    // 0.1 = 0.9.
    click->Init(icon, true, {0.2f, 0.1f}, 0.3f);
    Press();
    Wait(0.35f);
    ExpectScale(icon->transform().localScale(), {0.8f, 0.9f, 1}, "the target");
    ExpectScale(Scale(), {1, 1, 1}, "the pressed object");
    Release();
    // The same icon serves the button below, so it must first spring back to full scale; a button
    // shrinks from whatever scale it finds.
    Wait(1);
    scene.Destroy(object);

    Make(Kind::Button);
    // Set after the button has started, so the target is read at the press and not fixed at the
    // start.
    button->transformTarget = icon;
    Press();
    Wait(0.2f);
    ExpectScale(icon->transform().localScale(), {0.95f, 0.95f, 1}, "the button's target");
    Release();
    // Only 0.1 s into the 0.65 s release, the spring is still running. No frame passes after
    // ResetAnimated, so the final scale comes from that call alone.
    Wait(0.1f);
    button->ResetAnimated();
    ExpectScale(icon->transform().localScale(), {1, 1, 1}, "reset completes the spring-back at once");
    ExpectScale(Scale(), {1, 1, 1}, "the button itself");
}

}  // namespace
