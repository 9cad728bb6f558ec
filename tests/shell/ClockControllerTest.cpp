// Countdown labels against the server clock: the first tick at once, one tick per second of game
// time, the three text formats with their words around them, the end callback, and the clock hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/ClockController.h"
#include "shell/ServerClockFixture.h"

using namespace game;
using engine::ui::Label;
using engine::ui::RectTransform;

namespace {

// Runs one ClockController against a server clock seeded with this fixed time and checks the
// label, the end callback and the hand after simulated time has passed. SetUp wires the label and
// the hand into the widget; a test then starts it with SetTime, InitTimeSmall or Init and moves
// time with Advance. Expected texts follow from the end time minus the seconds advanced so far, so
// the Advance calls within a test add up. Calls of the end callback are collected in ends once
// CountEnds has registered it.
constexpr int kNow = 1700000000;

class ClockControllerTest : public shell_test::ServerClockFixture {
protected:
    void SetUp() override {
        ServerClockFixture::SetUp();
        clock->init(kNow, 0, 0);
        label = engine::ui::UiFactory::CreateLabel("Time", root, "unchanged");
        hand = RectTransform::Create("Hand", root);
        // The widget sits on the label's own object, so switching that object off also makes the
        // widget inactive; the inactive-widget test relies on this.
        widget = label->gameObject()->AddComponent<ClockController>();
        widget->txtTime = label;
        widget->agrabe = hand;
    }
    // Records each call of the end callback with its argument.
    void CountEnds() {
        widget->SetEndMethod([this](bool value) { ends.push_back(value); });
    }
    // std::fmod keeps the sign of its input, so an angle stored as -90 stays -90 and is then
    // lifted to 270. Clockwise turns therefore read as 270, 180, 90 whichever way the angle is
    // stored.
    float HandAngle() const {
        const float z = std::fmod(hand->transform().localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }

    Label* label = nullptr;
    RectTransform* hand = nullptr;
    ClockController* widget = nullptr;
    std::vector<bool> ends;
};

TEST_F(ClockControllerTest, DetailedCountdownTicksEverySecondAndEndsOnce) {
    CountEnds();
    widget->SetTime(kNow + 90, true);
    EXPECT_EQ(label->text(), "01:30");
    Advance(1);
    EXPECT_EQ(label->text(), "01:29");
    Advance(59);
    EXPECT_EQ(label->text(), "00:30");
    Advance(30);
    EXPECT_EQ(label->text(), "00:00");
    EXPECT_TRUE(ends.empty());  // the end time itself still counts
    Advance(1);
    EXPECT_EQ(ends, std::vector<bool>{true});
    Advance(5);
    EXPECT_EQ(ends.size(), 1u);

    // The detailed countdown cleared the callback: the next one ends silently.
    widget->SetTime(kNow + 93, true);
    // The clock stands at kNow + 96 here (1 + 59 + 30 + 1 + 5), so the end time of kNow + 93 had
    // already passed when SetTime ran. The count staying at 1 shows that the old callback was not
    // called again.
    Advance(3);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(widget->endCall);
}

TEST_F(ClockControllerTest, ShortCountdownKeepsItsCallbackForTheNextCountdown) {
    CountEnds();
    widget->SetTime(kNow + 1, false);
    Advance(3);
    EXPECT_EQ(ends.size(), 1u);
    widget->SetTime(kNow + 4, false);
    // The clock was at kNow + 3, so this countdown starts with one second left: the first second
    // reaches zero and the second one calls back, without a new SetEndMethod.
    Advance(2);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(ClockControllerTest, EndTimeInThePastCallsBackAtOnceAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(ClockController&)> start;
        bool keepsCallback;
    };
    const Case cases[] = {
        {"short", [](ClockController& c) { c.SetTime(kNow - 10, false); }, true},
        {"detailed", [](ClockController& c) { c.SetTime(kNow - 10, true); }, false},
        {"small", [](ClockController& c) { c.InitTimeSmall(kNow - 10); }, false},
    };
    for (const Case& c : cases) {
        ends.clear();
        // Registered anew for each row because the detailed and small countdowns drop the
        // callback. The short row keeps its own, so exactly one entry in the row after it also
        // shows that SetEndMethod replaces rather than adds.
        CountEnds();
        label->SetText("unchanged");
        c.start(*widget);
        EXPECT_EQ(ends, std::vector<bool>{true}) << c.what;
        EXPECT_EQ(label->text(), "unchanged") << c.what;
        EXPECT_EQ(static_cast<bool>(widget->endCall), c.keepsCallback) << c.what;
    }
}

TEST_F(ClockControllerTest, EndTimeNowShowsZeroLeftThenEndsOnTheNextTick) {
    struct Case {
        const char* what;
        std::function<void(ClockController&, int)> start;
        const char* text;
    };
    const Case cases[] = {
        {"short", [](ClockController& c, int end) { c.SetTime(end, false); }, ""},
        {"detailed", [](ClockController& c, int end) { c.SetTime(end, true); }, "00:00"},
        {"small", [](ClockController& c, int end) { c.InitTimeSmall(end); }, "00:00"},
    };
    for (const Case& c : cases) {
        ends.clear();
        CountEnds();
        // Each row advances the clock by one second, so the end time is read from it; the third
        // row, for instance, starts at kNow + 2.
        c.start(*widget, clock->Now_unix);
        EXPECT_EQ(label->text(), c.text) << c.what;
        EXPECT_TRUE(ends.empty()) << c.what;
        Advance(1);
        EXPECT_EQ(ends, std::vector<bool>{true}) << c.what;
    }
}

TEST_F(ClockControllerTest, PrefixAndSuffixFrameEveryTickWithoutGrowing) {
    widget->PrefixTime = "پایان";
    widget->SuffixTime = "دیگر";
    struct Case {
        const char* what;
        std::function<void(ClockController&, int)> start;
        std::function<std::string(int)> time;
    };
    const Case cases[] = {
        {"short", [](ClockController& c, int end) { c.SetTime(end, false); }, &ExtensionMethods::ShortTime},
        {"detailed", [](ClockController& c, int end) { c.SetTime(end, true); }, &ExtensionMethods::ShortTimeClock},
        {"small", [](ClockController& c, int end) { c.InitTimeSmall(end); }, &ExtensionMethods::SmallTimeClock},
    };
    for (const Case& c : cases) {
        const int end = clock->Now_unix + 3725;  // 1 h 2 min 5 s
        c.start(*widget, end);
        for (int tick = 0; tick < 3; ++tick) {
            // The expected text is built afresh from the seconds left: 3725, 3724, then 3723.
            // Exact equality would fail if a tick framed the already framed label text once more.
            EXPECT_EQ(label->text(), "پایان " + c.time(end - clock->Now_unix) + " دیگر") << c.what << " tick " << tick;
            Advance(1);
        }
    }
    widget->PrefixTime.clear();
    widget->SetTime(clock->Now_unix + 59, true);
    EXPECT_EQ(label->text(), "00:59 دیگر");
}

TEST_F(ClockControllerTest, StartingACountdownReplacesTheRunningOne) {
    CountEnds();
    widget->SetTime(kNow + 2, true);
    widget->SetTime(kNow + 600, true);
    Advance(5);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(label->text(), "09:55");
}

TEST_F(ClockControllerTest, TicksWaitWhileGameTimeIsStopped) {
    widget->SetTime(kNow + 90, true);
    engine::Time::SetTimeScale(0);
    // No tick runs at time scale 0, though the server clock moves by 5. After one more second 90 -
    // 6 = 84 seconds are left, so the label jumps straight to 01:24.
    Advance(5);
    EXPECT_EQ(label->text(), "01:30");
    engine::Time::SetTimeScale(1);
    Advance(1);
    EXPECT_EQ(label->text(), "01:24");  // the server clock went on in real time
}

TEST_F(ClockControllerTest, SetTimeOnAnInactiveWidgetDoesNothing) {
    CountEnds();
    label->gameObject()->SetActive(false);
    // On an active widget this past end time would call back at once, so ends staying empty after
    // reactivation shows that the request was dropped and not kept for later.
    widget->SetTime(kNow - 5, true);
    widget->InitTimeSmall(kNow + 30);
    label->gameObject()->SetActive(true);
    Advance(2);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(label->text(), "unchanged");

    widget->SetTime(kNow + 30, true);  // the screen starts it again once shown
    EXPECT_EQ(label->text(), "00:28");
}

TEST_F(ClockControllerTest, ClockHandTurnsInStepsUntilTheWidgetIsDisabled) {
    widget->durationAnim = 0.25f;
    widget->Init(kNow + 90, true);
    // Turns start every 0.5 s, so with 0.25 s per turn the samples at 0.4 s and 0.9 s find the
    // hand at rest, after one turn and after two.
    Advance(0.4, 0.05);
    EXPECT_NEAR(HandAngle(), 270, 0.01f);  // 90 degrees clockwise
    Advance(0.5, 0.05);
    EXPECT_NEAR(HandAngle(), 180, 0.01f);

    widget->setEnabled(false);
    const std::string shown = label->text();
    Advance(3, 0.05);
    EXPECT_NEAR(HandAngle(), 180, 0.01f);
    EXPECT_EQ(label->text(), shown);  // hidden widgets stop counting and keep their last text

    widget->setEnabled(true);  // AutoStart turns the hand again; the countdown waits for its screen
    Advance(0.4, 0.05);
    EXPECT_NEAR(HandAngle(), 90, 0.01f);
    EXPECT_EQ(label->text(), shown);
}

TEST_F(ClockControllerTest, BackToBackTurnsStayOnWholeSteps) {
    widget->Init();  // the defaults: each 0.5 s turn ends as the next one starts
    Advance(1.1, 0.05);
    // Turns started at 0, 0.5 and 1.0 s, so the third is under way at 1.1 s. Disabling starts no
    // further turn but lets this one finish: 360 - 3 * 90 = 90.
    widget->setEnabled(false);
    Advance(1, 0.05);  // the turn under way comes to its end
    EXPECT_NEAR(std::fmod(HandAngle(), 90.0f), 0, 0.01f);
    EXPECT_NEAR(HandAngle(), 90, 0.01f);
}

TEST_F(ClockControllerTest, WithoutIsRunClockOnlyTheCountdownRuns) {
    widget->IsRunClock = false;
    widget->Init(kNow + 90, false);
    Advance(2, 0.05);
    EXPECT_NEAR(HandAngle(), 0, 0.01f);
    EXPECT_EQ(label->text(), ExtensionMethods::ShortTime(88));
}

}  // namespace
