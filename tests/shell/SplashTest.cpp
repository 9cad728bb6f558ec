// The splash sequence on real time: the logo for at least three seconds and until localisation is
// ready, then two seconds of loading, then the login buttons (no saved account); the language
// restored from "SelectedLanguage" ("fa" by default); background running and the frame rate set.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/platform/ApplicationPause.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Localization.h"
#include "shell/Splash.h"
#include "support/LogCapture.h"

namespace {

using engine::ui::Localization;

// Steps a hand-driven scene through the splash and judges it by which of its three child objects
// are switched on. SetUp leaves the root inactive; the two sequence tests activate it, which
// starts the timing, and RunTo then moves to moments counted in elapsed. The language test needs
// no running sequence: it calls the static SetLanguage and reads the locale back.
class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::SetAvailableLocales({{"en", "English"}, {"fa", "فارسی"}});
        root = scene.CreateObject("Splash");
        // Switched off before the component is added, so the splash does not start until its three
        // object fields are filled.
        root->SetActive(false);
        splash = root->AddComponent<game::Splash>();
        for (auto [field, name] : {std::pair{&game::Splash::Logo, "Logo"}, std::pair{&game::Splash::pageBtns, "pageBtns"},
                                   std::pair{&game::Splash::loading, "loading"}}) {
            engine::GameObject* part = scene.CreateObject(name, &root->transform());
            part->SetActive(false);
            splash->*field = part;
        }
    }
    // Steps to `seconds` of real time since the start, in frames of 1/60 s.
    void RunTo(float seconds) {
        // The tolerance absorbs rounding in the summed frame times, so a sum a hair short of the
        // target costs no extra frame. A target already passed steps nothing, and an overshoot
        // stays within about one frame, inside the tests' 0.05 s margins.
        while (elapsed + 1e-4f < seconds) {
            scene.Step(kFrame);
            elapsed += kFrame;
        }
    }
    bool Logo() const { return splash->Logo->activeSelf(); }
    bool Buttons() const { return splash->pageBtns->activeSelf(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::Scene scene{"Beta Game"};
    engine::GameObject* root = nullptr;
    game::Splash* splash = nullptr;
    float elapsed = 0;
};

TEST_F(SplashTest, TheLogoWaitsForTheLongerOfThreeSecondsAndLocalisationThenTwoSecondsOfLoading) {
    const struct {
        float readyAt;  // localisation ready after that many seconds
        float logoOff;  // the logo hides then
    } cases[] = {{0, 3}, {1, 3}, {2.9f, 3}, {4, 4}, {6.5f, 6.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readyAt);
        TearDown();
        // The old splash must be gone before SetUp builds the next one and repoints root and
        // splash at it; elapsed restarts because RunTo counts from this case's activation.
        scene.Clear();
        elapsed = 0;
        SetUp();
        Localization::SetInitialized(c.readyAt <= 0);
        root->SetActive(true);
        if (c.readyAt > 0) {
            RunTo(c.readyAt - 0.05f);
            EXPECT_TRUE(Logo());
            Localization::SetInitialized(true);
        }
        RunTo(c.logoOff - 0.05f);
        EXPECT_TRUE(Logo());
        RunTo(c.logoOff + 0.05f);
        EXPECT_FALSE(Logo());
        RunTo(c.logoOff + 1.95f);
        EXPECT_FALSE(Buttons()) << "two seconds of loading";
        RunTo(c.logoOff + 2.05f);
        EXPECT_TRUE(Buttons()) << "no saved account: the login buttons";
        EXPECT_FALSE(splash->loading->activeSelf());
    }
}

TEST_F(SplashTest, StartingSetsBackgroundRunningAndTheTargetFrameRateAndRunsOnce) {
    engine::Platform::Pause()->SetRunInBackground(false);
    root->SetActive(true);
    EXPECT_TRUE(engine::Platform::Pause()->RunInBackground());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    RunTo(5.1f);
    ASSERT_TRUE(Buttons());
    root->SetActive(false);
    root->SetActive(true);
    // Only 0.4 s after the end: a restarted sequence would still be showing the logo here.
    RunTo(5.5f);
    EXPECT_TRUE(Buttons()) << "a second activation does not start the sequence again";
    EXPECT_FALSE(Logo());
}

TEST_F(SplashTest, TheLanguageComesFromSelectedLanguageWithPersianByDefault) {
    game::Splash::SetLanguage();
    EXPECT_EQ(Localization::SelectedLocale(), "fa");

    engine::PlayerPrefs::SetString("SelectedLanguage", "en");
    game::Splash::SetLanguage();
    EXPECT_EQ(Localization::SelectedLocale(), "en");

    test::LogCapture log;
    // The locale is "en" from the step above, so keeping it can be told apart from falling back to
    // the default "fa".
    engine::PlayerPrefs::SetString("SelectedLanguage", "xx");
    game::Splash::SetLanguage();
    EXPECT_EQ(Localization::SelectedLocale(), "en") << "an unknown code keeps the locale";
    EXPECT_TRUE(log.Contains("Locale xx not found!"));
}

}  // namespace
