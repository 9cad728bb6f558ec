// The text, number, time, localisation, picture, layout and vibration helpers of ExtensionMethods.
#include <algorithm>
#include <exception>
#include <memory>

#include "data/ExtensionMethodsText.h"
#include "data/ExtensionMethodsUi.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PictureLoader.h"
#include "engine/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Localization.h"

namespace game {
namespace {

constexpr int32_t kDay = 86400;
constexpr int32_t kHour = 3600;
constexpr int32_t kMinute = 60;

// A countdown for a time already past reads as zero.
int32_t NotNegative(int32_t total) { return total < 0 ? 0 : total; }

// Two digits: "07", "42".
std::string TwoDigits(int32_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// For a total of zero or more, hours stays within 0..23 and minutes and seconds within 0..59; days
// takes all the rest.
struct Split {
    int32_t days, hours, minutes, seconds;
};

// Each remainder feeds the next smaller unit: 93784 leaves 7384 after 1 day, then 184 after 2
// hours, giving 3 minutes and 4 seconds. Callers clamp negatives first, since division and % would
// carry the minus sign into the parts.
Split SplitSeconds(int32_t total) {
    int32_t rest = total % kDay;
    int32_t rest2 = rest % kHour;
    return Split{total / kDay, rest / kHour, rest2 / kMinute, rest2 % kMinute};
}

}  // namespace

std::string ExtensionMethods::ToCurrency(int32_t X) {
    if (X == 0) return std::string();
    // Widened to 64 bits because the lowest 32-bit value has no positive counterpart; negating it
    // as int32_t would overflow.
    int64_t v = X;
    bool negative = v < 0;
    std::string digits = std::to_string(negative ? -v : v);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three; testing i keeps
        // one from leading the text. For 123456 that is only at i = 3, giving 123,456.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string ExtensionMethods::GetSuffixCurrency(Currency currency) {
    switch (currency) {
        case Currency::Rial: return "  ت";
        case Currency::Gem: return " <sprite=2>";
        case Currency::Coin: return " <sprite=1>";
        case Currency::Crystal: return " <sprite=6>";
        default: return std::string();
    }
}

std::string ExtensionMethods::ToSymbolic(int32_t X) {
    // Negative numbers of any size also leave here as plain digits.
    if (X < 1000) return std::to_string(X);
    // Integer division drops the remainder, so 1999 shows as 1 K and 999999 as 999 K.
    if (X < 1000000) return std::to_string(X / 1000) + "<size=70%> K";
    return std::to_string(X / 1000000) + "<size=70%> M";
}

// The zero test on max guards the division. The result is not limited to 1: a value of 15 with max
// 10 gives 1.5.
float ExtensionMethods::ToNormalize(float value, int32_t max) {
    if (max == 0 || value == 0.0f) return 0.0f;
    return value * 100.0f / static_cast<float>(max) / 100.0f;
}

// Units are tried from the largest down and the first that fits wins, so 7199 seconds reads as 1
// hour and the 59 minutes are dropped.
std::string ExtensionMethods::ShortTime(int32_t total) {
    total = NotNegative(total);
    Split t = SplitSeconds(total);
    if (total >= kDay) return std::to_string(t.days) + " روز";
    if (t.hours >= 1) return std::to_string(t.hours) + " ساعت";
    if (t.minutes >= 1) return std::to_string(t.minutes) + " دقیقه";
    if (t.seconds >= 1) return std::to_string(t.seconds) + " ثانیه";
    return std::string();
}

// Shows at most two neighbouring units and leaves out a second one that is zero: 90000 gives 1 day
// 1 hour, while 88200 gives just 1 day because its 30 minutes are below the hour. Under an hour it
// becomes a clock, so 65 gives 01:05 and 0 gives 00:00 rather than an empty text.
std::string ExtensionMethods::ShortTimeClock(int32_t total) {
    total = NotNegative(total);
    Split t = SplitSeconds(total);
    if (total >= kDay) {
        std::string out = std::to_string(t.days) + " روز";
        if (t.hours >= 1) out += " " + std::to_string(t.hours) + " ساعت";
        return out;
    }
    if (total >= kHour) {
        std::string out = std::to_string(t.hours) + " ساعت";
        if (t.minutes > 0) out += " " + std::to_string(t.minutes) + " دقیقه";
        return out;
    }
    std::string minutes = t.minutes == 0 ? "00:" : TwoDigits(t.minutes) + ":";
    return minutes + TwoDigits(t.seconds);
}

// Only seconds are padded to two digits; non-zero minutes are not. The text carries no unit:
// 190800 (2 days 5 hours) and 7500 (2 hours 5 minutes) both give 2:5.
std::string ExtensionMethods::SmallTimeClock(int32_t total) {
    total = NotNegative(total);
    Split t = SplitSeconds(total);
    if (total >= kDay) return std::to_string(t.days) + (t.hours > 0 ? ":" + std::to_string(t.hours) : std::string());
    if (total >= kHour) return std::to_string(t.hours) + (t.minutes > 0 ? ":" + std::to_string(t.minutes) : std::string());
    std::string minutes = t.minutes == 0 ? "00:" : std::to_string(t.minutes) + ":";
    return minutes + TwoDigits(t.seconds);
}

// Chooses the unit as ShortTime does; the trailing space is part of the result.
std::string ExtensionMethods::IntToLongTime(int32_t total) {
    total = NotNegative(total);
    Split t = SplitSeconds(total);
    if (total >= kDay) return std::to_string(t.days) + "d ";
    if (t.hours >= 1) return std::to_string(t.hours) + "h ";
    if (t.minutes >= 1) return std::to_string(t.minutes) + "m ";
    if (t.seconds >= 1) return std::to_string(t.seconds) + "s ";
    return std::string();
}

// At second 0 the Minute answer is a full 60, not 0; at second 15 it is 45. For Hour, minute 45
// gives 900.
int32_t ExtensionMethods::GetSecond(const std::tm& date, TypeSecend unit) {
    switch (unit) {
        case TypeSecend::Minute: return 60 - date.tm_sec;
        case TypeSecend::Hour: return 3600 - 60 * date.tm_min;
        default: return 1;
    }
}

// The system clock's epoch is the Unix epoch, so no offset is added; negative stamps give times
// before 1970.
std::chrono::sys_seconds ExtensionMethods::UnixTimeStampToDateTime(int64_t unixTimeStamp) {
    return std::chrono::sys_seconds(std::chrono::seconds(unixTimeStamp));
}

// Comparing the squared distance saves a square root. The limit equals a distance of 0.00001, so
// rounding noise counts as no change, while one channel off by 0.001 (squared 0.000001) counts as
// one.
bool ExtensionMethods::ChangeColor(const engine::Color& current, const engine::Color& next) {
    float dr = current.r - next.r, dg = current.g - next.g, db = current.b - next.b, da = current.a - next.a;
    return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}

engine::ui::LocalizedString ExtensionMethods::GetLocalizedStringArguments(std::string entry,
                                                                          std::vector<std::string> arguments) {
    return engine::ui::LocalizedString("UI", std::move(entry), std::move(arguments));
}

// Callers pass the entry first, but LocalizedString takes the table first. Both are strings, so
// the compiler would not notice a swap.
engine::ui::LocalizedString ExtensionMethods::GetLocalizedStringArguments(std::string entry, std::string table,
                                                                          std::vector<std::string> arguments) {
    return engine::ui::LocalizedString(std::move(table), std::move(entry), std::move(arguments));
}

engine::ui::LocalizedString ExtensionMethods::GetValueLocalizedString(std::string key, std::string table) {
    return engine::ui::LocalizedString(std::move(table), std::move(key));
}

engine::ui::LocalizedString ExtensionMethods::GetValueOnLocalized(std::string key, std::string table) {
    return GetValueLocalizedString(std::move(key), std::move(table));
}

// Returns a plain string, so a text set from it stays as it is when the language changes later; a
// binding is needed to follow the change.
std::string ExtensionMethods::GetValueOnLocalizedString(std::string_view key, std::string_view table) {
    return engine::ui::Localization::GetString(table, key);
}

bool ExtensionMethods::HasInTable(std::string_view table, std::string_view key) {
    return engine::ui::Localization::HasEntry(table, key);
}

void ExtensionMethods::SetLocalizedStringArguments(engine::ui::LocalizeStringEvent* binding, std::string entry,
                                                   std::vector<std::string> arguments) {
    if (binding) binding->SetStringReference(GetLocalizedStringArguments(std::move(entry), std::move(arguments)));
}

void ExtensionMethods::SetLocalizedStringTableArguments(engine::ui::LocalizeStringEvent* binding, std::string entry,
                                                        std::string table, std::vector<std::string> arguments) {
    if (binding)
        binding->SetStringReference(GetLocalizedStringArguments(std::move(entry), std::move(table), std::move(arguments)));
}

int ExtensionMethods::GetCurrentLanguage() { return engine::ui::Localization::SelectedLocaleIndex(); }

void ExtensionMethods::SetSprite(engine::ui::Image* icon, const std::string& key, const std::string& path) {
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!loader) return;
    // The sprite may arrive after the image is destroyed, so the callback keeps a Ref and asks it
    // again then; a raw pointer could dangle.
    engine::Ref<engine::ui::Image> target(icon);
    loader->LoadSprite(path + "[" + key + "]", [target](engine::SpritePtr sprite) {
        if (engine::ui::Image* image = target.get()) image->SetSprite(std::move(sprite));
    });
}

// Groups added under root after this call are not rebuilt, as the list is taken now. A null root
// gives an empty list, and the actions still run.
void ExtensionMethods::FixedLayout(engine::GameObject* root, std::vector<std::function<void()>> actions) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    std::vector<engine::Ref<engine::ui::LayoutGroup>> groups;
    if (root)
        for (engine::ui::LayoutGroup* g : root->GetComponentsInChildren<engine::ui::LayoutGroup>(true)) groups.emplace_back(g);
    scene->PostEndOfFrame([groups = std::move(groups), actions = std::move(actions)]() {
        for (const auto& g : groups)
            if (engine::ui::LayoutGroup* group = g.get())
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(group->rectTransform());
        // Actions run after the last rebuild, so they can read the finished layout. Empty
        // functions are skipped because calling one would throw.
        for (const auto& action : actions)
            if (action) action();
    });
}

void ExtensionMethods::Vibrate(int64_t _milliseconds, int32_t _amplitude, int64_t _millisecendsLowAPI) {
    try {
        std::shared_ptr<engine::IVibrator> vibrator = engine::Platform::Vibrator();
        // A device without a vibrator is not an error, so nothing is logged.
        if (!vibrator || !vibrator->HasVibrator()) return;
        std::string error;
        // The two durations are alternatives: only one of them is used in a call, depending on
        // amplitude support. An amplitude of 0 is raised to 1, and 300 is lowered to 255.
        bool ok = vibrator->SupportsAmplitude()
                      ? vibrator->Vibrate(_milliseconds, std::clamp(_amplitude, 1, 255), &error)
                      : vibrator->Vibrate(_millisecendsLowAPI, engine::IVibrator::kDefaultAmplitude, &error);
        if (!ok) engine::Log::Error("Vibration Error: " + error);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Vibration Error: ") + e.what());
    }
}

}  // namespace game
