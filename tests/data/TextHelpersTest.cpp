// The number, currency and time texts of ExtensionMethods, and its localisation, picture, layout
// and vibration helpers.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "data/ExtensionMethodsUi.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/platform/DesktopVibrator.h"
#include "engine/platform/Platform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

using namespace game;
namespace EM = ExtensionMethods;

namespace {

// One row of a table-driven test. Rows are written as {value, text}, so the field order matters.
struct TextCase {
    int32_t value;
    std::string text;
};

// The leading space belongs to each unit, so "1" + kHour gives the complete text with its
// separator.
const std::string kDay = " روز";
const std::string kHour = " ساعت";
const std::string kMinute = " دقیقه";
const std::string kSecond = " ثانیه";

// Zero gives an empty text, not "0", and the sign stands before the first group. INT32_MIN is
// included because its magnitude does not fit in 32 bits, so a plain negation would overflow.
TEST(TextHelpersTest, ToCurrency) {
    for (const TextCase& c : std::vector<TextCase>{{0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"},
                                                   {1000000000, "1,000,000,000"}, {-1234, "-1,234"},
                                                   {INT32_MIN, "-2,147,483,648"}, {INT32_MAX, "2,147,483,647"}})
        EXPECT_EQ(EM::ToCurrency(c.value), c.text) << c.value;
    EXPECT_EQ(EM::SyntaxCurrency, "###,###,###");
}

// The suffixes carry their own leading spaces, two for Rial and one for the sprite tags, so
// callers append them directly to the number.
TEST(TextHelpersTest, GetSuffixCurrency) {
    EXPECT_EQ(EM::GetSuffixCurrency(Currency::Rial), "  ت");
    EXPECT_EQ(EM::GetSuffixCurrency(Currency::Gem), " <sprite=2>");
    EXPECT_EQ(EM::GetSuffixCurrency(Currency::Coin), " <sprite=1>");
    EXPECT_EQ(EM::GetSuffixCurrency(Currency::Crystal), " <sprite=6>");
    EXPECT_EQ(EM::GetSuffixCurrency(Currency::None), "");
    // A value outside the enumerators gets the same empty suffix as None.
    EXPECT_EQ(EM::GetSuffixCurrency(static_cast<Currency>(42)), "");
}

// The quotient is truncated, not rounded: 1999 becomes 1 K and 25600000 becomes 25 M. Negative
// values are printed in full, whatever their size.
TEST(TextHelpersTest, ToSymbolic) {
    for (const TextCase& c : std::vector<TextCase>{{0, "0"}, {999, "999"}, {1000, "1<size=70%> K"}, {1999, "1<size=70%> K"},
                                                   {999999, "999<size=70%> K"}, {1000000, "1<size=70%> M"},
                                                   {25600000, "25<size=70%> M"}, {-2000, "-2000"}})
        EXPECT_EQ(EM::ToSymbolic(c.value), c.text) << c.value;
}

// A zero second argument returns 0 instead of dividing. The ratio is not clamped, so 30 of 20
// gives 1.5, and whole-number arguments still divide as floats.
TEST(TextHelpersTest, ToNormalize) {
    EXPECT_FLOAT_EQ(EM::ToNormalize(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(EM::ToNormalize(0, 10), 0.0f);
    EXPECT_FLOAT_EQ(EM::ToNormalize(5, 10), 0.5f);
    EXPECT_FLOAT_EQ(EM::ToNormalize(2.5f, 10), 0.25f);
    EXPECT_FLOAT_EQ(EM::ToNormalize(30, 20), 1.5f);
}

// Shows the largest whole unit and drops the rest: 3599 seconds reads as 59 minutes and 86399 as
// 23 hours. Zero and negative times give an empty text.
TEST(TextHelpersTest, ShortTime) {
    for (const TextCase& c : std::vector<TextCase>{{0, ""}, {1, "1" + kSecond}, {59, "59" + kSecond}, {60, "1" + kMinute},
                                                   {3599, "59" + kMinute}, {3600, "1" + kHour}, {86399, "23" + kHour},
                                                   {86400, "1" + kDay}, {172800, "2" + kDay}, {-5, ""}})
        EXPECT_EQ(EM::ShortTime(c.value), c.text) << c.value;
}

// Below an hour this is a padded clock; from 3600 on it names up to two units and leaves out a
// second unit that is zero. 90059 is one day, one hour and 59 seconds, and the seconds are
// dropped.
TEST(TextHelpersTest, ShortTimeClock) {
    for (const TextCase& c : std::vector<TextCase>{
             {0, "00:00"}, {9, "00:09"}, {59, "00:59"}, {65, "01:05"}, {600, "10:00"}, {3599, "59:59"},
             {3600, "1" + kHour}, {3660, "1" + kHour + " 1" + kMinute}, {7199, "1" + kHour + " 59" + kMinute},
             {86400, "1" + kDay}, {90000, "1" + kDay + " 1" + kHour}, {90059, "1" + kDay + " 1" + kHour},
             // A time already past reads as zero.
             {-1, "00:00"}, {-90000, "00:00"}, {INT32_MIN, "00:00"}})
        EXPECT_EQ(EM::ShortTimeClock(c.value), c.text) << c.value;
}

// The two largest units are joined by a colon without names. 307 is 5 * 60 + 7, giving "5:07",
// while 190800 is two days and five hours, giving "2:5" without padding. An exact hour and an
// exact day therefore both read "1".
TEST(TextHelpersTest, SmallTimeClock) {
    for (const TextCase& c : std::vector<TextCase>{{0, "00:00"}, {7, "00:07"}, {59, "00:59"}, {307, "5:07"}, {600, "10:00"},
                                                   {3600, "1"}, {3900, "1:5"}, {86400, "1"}, {90000, "1:1"}, {190800, "2:5"},
                                                   {-30, "00:00"}})
        EXPECT_EQ(EM::SmallTimeClock(c.value), c.text) << c.value;
}

// The trailing space is part of the result. Here too the largest unit stands alone, so 61 gives
// "1m " without its second.
TEST(TextHelpersTest, IntToLongTime) {
    for (const TextCase& c : std::vector<TextCase>{{0, ""}, {5, "5s "}, {61, "1m "}, {7200, "2h "}, {259200, "3d "}, {-4, ""}})
        EXPECT_EQ(EM::IntToLongTime(c.value), c.text) << c.value;
}

TEST(TextHelpersTest, TimeCalculations) {
    std::tm date{};
    date.tm_hour = 12;
    date.tm_min = 34;
    date.tm_sec = 56;
    // Seconds left until the next minute: 60 - 56.
    EXPECT_EQ(EM::GetSecond(date, TypeSecend::Minute), 4);
    // (60 - 34) * 60; the 56 seconds do not enter the result.
    EXPECT_EQ(EM::GetSecond(date, TypeSecend::Hour), 1560);
    // A value outside the enumerators falls back to 1.
    EXPECT_EQ(EM::GetSecond(date, static_cast<TypeSecend>(9)), 1);
    EXPECT_EQ(EM::UnixTimeStampToDateTime(86400).time_since_epoch().count(), 86400);
    const std::chrono::sys_seconds ignored{std::chrono::seconds(1700000000)};
    // The second argument has no effect on the result, and a negative stamp counts back from the
    // epoch.
    EXPECT_EQ(EM::UnixTimeStampToDateTime(-3600, ignored).time_since_epoch().count(), -3600);
    // Even with no time left the cost is 1, not 0.
    EXPECT_EQ(EM::FinishNowCost(0), 1);
    EXPECT_EQ(EM::FinishNowCost(1300), 3);
    // True means that the colours differ; a step of 0.01 in one channel is already enough.
    EXPECT_FALSE(EM::ChangeColor(engine::Color(0.1f, 0.2f, 0.3f, 1), engine::Color(0.1f, 0.2f, 0.3f, 1)));
    EXPECT_TRUE(EM::ChangeColor(engine::Color(0.1f, 0.2f, 0.3f, 1), engine::Color(0.1f, 0.2f, 0.31f, 1)));
}

// Localisation is global state, so the languages and tables are installed again before each test.
// The tests expect Persian without selecting it, so "fa" has to be the language in force after
// SetUp.
class LocalisationHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::Localization::SetAvailableLocales({{"fa", "فارسی"}, {"en", "English"}});
        engine::ui::StringTable fa, en;
        fa.Set("CountFoundCard", "{0} از {1}");
        en.Set("CountFoundCard", "{0} / {1}");
        en.Set("Only", "only in Shop");
        engine::ui::Localization::SetTable("UI", "fa", fa);
        engine::ui::Localization::SetTable("UI", "en", en);
        // Only English gets a "Shop" table, which is why the tests select "en" before they read
        // from it.
        engine::ui::Localization::SetTable("Shop", "en", en);
    }
};

TEST_F(LocalisationHelpersTest, ReferencesFollowTheSelectedLanguage) {
    // The overload without a table name uses "UI". The reference keeps key and arguments and
    // resolves them on request, so the same object answers in Persian and, after the switch, in
    // English.
    auto ref = EM::GetLocalizedStringArguments("CountFoundCard", {"3", "5"});
    EXPECT_EQ(ref.table(), "UI");
    EXPECT_EQ(ref.GetLocalizedString(), "3 از 5");
    ASSERT_TRUE(engine::ui::Localization::SelectLocale("en"));
    EXPECT_EQ(ref.GetLocalizedString(), "3 / 5");
    // The index follows the order given to SetAvailableLocales, where "en" comes second.
    EXPECT_EQ(EM::GetCurrentLanguage(), 1);
    EXPECT_EQ(EM::GetLocalizedStringArguments("Only", "Shop", {}).GetLocalizedString(), "only in Shop");
    EXPECT_EQ(EM::GetValueLocalizedString("Only", "Shop").GetLocalizedString(), "only in Shop");
    EXPECT_EQ(EM::GetValueOnLocalized("Only", "Shop").table(), "Shop");
    EXPECT_EQ(EM::GetValueOnLocalizedString("Only", "Shop"), "only in Shop");
    // A missing key comes back as its own text.
    EXPECT_EQ(EM::GetValueOnLocalizedString("Missing", "Shop"), "Missing");
    EXPECT_TRUE(EM::HasInTable("Shop", "Only"));
    EXPECT_FALSE(EM::HasInTable("UI", "Missing"));
}

TEST_F(LocalisationHelpersTest, BindingsShowTheTextAndFollowChanges) {
    engine::Scene scene;
    auto* object = scene.CreateObject("Label");
    auto* label = object->AddComponent<engine::ui::Label>();
    auto* binding = object->AddComponent<engine::ui::LocalizeStringEvent>();
    EM::SetLocalizedStringArguments(binding, "CountFoundCard", {"1", "2"});
    scene.Step(0.02f);
    EXPECT_EQ(label->text(), "1 از 2");
    // Nothing is bound again after this switch; the binding has to notice the new language itself
    // and refresh the label by the next frame.
    engine::ui::Localization::SelectLocale("en");
    scene.Step(0.02f);
    EXPECT_EQ(label->text(), "1 / 2");
    EM::SetLocalizedStringTableArguments(binding, "Only", "Shop", {});
    scene.Step(0.02f);
    EXPECT_EQ(label->text(), "only in Shop");
    EM::SetLocalizedStringArguments(nullptr, "Only", {});  // no binding: nothing happens
}

TEST(PictureHelpersTest, SetSpriteShowsThePictureOnALaterFrame) {
    engine::Scene scene;
    auto* image = scene.CreateObject("Icon")->AddComponent<engine::ui::Image>();
    EM::SetSprite(image, "Wood", "Chest");
    // The call returns before the picture is there, so the sprite is still null until frames have
    // run.
    EXPECT_EQ(image->sprite(), nullptr);
    scene.Step(0.02f);
    scene.Step(0.02f);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "Wood");

    // An image destroyed before the answer is left alone.
    auto* gone = scene.CreateObject("Gone")->AddComponent<engine::ui::Image>();
    EM::SetSprite(gone, "Gold", "Chest");
    // Destroyed while the request is pending. There is no value left to assert; touching the dead
    // image in the two frames below would be the failure.
    engine::Destroy(gone->gameObject());
    scene.Step(0.02f);
    scene.Step(0.02f);
}

TEST(LayoutHelpersTest, FixedLayoutRebuildsAtTheEndOfTheFrameThenRunsTheActions) {
    engine::Scene scene;
    auto* root = engine::ui::RectTransform::Create("Root");
    root->SetSizeDelta({300, 100});
    auto* row = engine::ui::RectTransform::Create("Row", root);
    row->SetSizeDelta({300, 100});
    row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    auto* a = engine::ui::RectTransform::Create("A", row);
    auto* b = engine::ui::RectTransform::Create("B", row);
    a->SetSizeDelta({50, 50});
    b->SetSizeDelta({50, 50});
    std::vector<std::string> order;
    float bxAtAction = 0;
    // The null entry between the two actions must be skipped without stopping the second one. The
    // position is captured inside the first action because the order of rebuild and actions is
    // what is being tested.
    EM::FixedLayout(root->gameObject(), {[&] {
                                             order.push_back("first");
                                             bxAtAction = b->anchoredPosition().x;
                                         },
                                         nullptr, [&] { order.push_back("second"); }});
    EXPECT_TRUE(order.empty());  // deferred to the end of the frame
    // Moved after the call, so only a rebuild that runs later can replace 999.
    b->SetAnchoredPosition({999, 0});
    scene.Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_NE(bxAtAction, 999.0f);  // the group placed its children before the actions ran
}

// With a null object the actions are dropped, not run at once.
TEST(LayoutHelpersTest, FixedLayoutWithoutASceneDoesNothing) {
    bool ran = false;
    EM::FixedLayout(nullptr, {[&] { ran = true; }});
    EXPECT_FALSE(ran);
}

TEST(VibrateTest, UsesTheAmplitudeOrTheOlderDevicesLength) {
    auto vibrator = std::make_shared<engine::DesktopVibrator>();
    // The platform shares ownership, and the test keeps its own pointer to read back the recorded
    // calls.
    engine::Platform::SetVibrator(vibrator);
    EM::Vibrate(50, 150, 100);
    EM::Vibrate(50, 900, 100);  // amplitude clamped to 255
    EM::Vibrate(50, -4, 100);   // and to 1
    // Without amplitude support the third argument becomes the length and the default amplitude is
    // used, hence 100 rather than 50 in the fourth record.
    vibrator->SetSupportsAmplitude(false);
    EM::Vibrate(50, 150, 100);
    ASSERT_EQ(vibrator->vibrations().size(), 4u);
    EXPECT_EQ(vibrator->vibrations()[0].milliseconds, 50);
    EXPECT_EQ(vibrator->vibrations()[0].amplitude, 150);
    EXPECT_EQ(vibrator->vibrations()[1].amplitude, 255);
    EXPECT_EQ(vibrator->vibrations()[2].amplitude, 1);
    EXPECT_EQ(vibrator->vibrations()[3].milliseconds, 100);
    EXPECT_EQ(vibrator->vibrations()[3].amplitude, engine::IVibrator::kDefaultAmplitude);
    // With no vibrator present the call is not forwarded, so the record stays at four.
    vibrator->SetHasVibrator(false);
    EM::Vibrate(50, 150, 100);
    EXPECT_EQ(vibrator->vibrations().size(), 4u);
}

// A vibrator whose platform call fails.
class FailingVibrator : public engine::IVibrator {
public:
    // Must be true, or EM::Vibrate would stop before reaching the failing call.
    bool HasVibrator() const override { return true; }
    bool SupportsAmplitude() const override { return true; }
    bool Vibrate(int64_t, int, std::string* error) override {
        // The error pointer is optional, so it is checked before it is written.
        if (error) *error = "service died";
        return false;
    }
};

TEST(VibrateTest, AFailureIsLoggedNeverRaised) {
    test::LogCapture log;
    // Replaces the global vibrator and leaves it in place after the test, so a later test that
    // needs another one has to set it.
    engine::Platform::SetVibrator(std::make_shared<FailingVibrator>());
    EM::Vibrate(50, 150, 100);
    EXPECT_TRUE(log.Contains("Vibration Error: service died"));
}

}  // namespace
