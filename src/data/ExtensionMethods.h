#pragma once
// Shared helpers of the game data: clamped list access (Pick, PickIndex, the per-arena Pick), the
// lenient JSON readers (GetJsonValue, ToEnum, CreateInstance), list and random helpers and the
// attack-interval formula. Lists beyond either end and missing or malformed JSON fields never make
// them fail.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/Decimal.h"
#include "data/EnumText.h"
#include "data/JsonNode.h"
#include "data/TypeSecend.h"
#include "engine/Ease.h"
#include "engine/ui/LocalizedString.h"
#include "shell/TypeScroller.h"
#include "shop/Currency.h"

namespace engine {
struct Color;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class LocalizeStringEvent;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ExtensionMethods {
public:
    // ---- Clamped access -------------------------------------------------------------------
    // The element at `index` clamped to 0 .. size-1 (negative gives the first, past the end the
    // last). An empty list raises std::out_of_range. Works on std::vector and std::array.
    template <class List>
    static decltype(auto) Pick(const List& list, int index) {
        return list[ClampIndex(list.size(), index)];
    }
    template <class List>
    static decltype(auto) Pick(List& list, int index) {
        return list[ClampIndex(list.size(), index)];
    }

    // The `num`-th element counting from 1, clamped: num <= 0 gives the first, past the count the
    // last. An empty list raises std::out_of_range.
    static int32_t PickIndex(const std::vector<int32_t>& All, int num);

    // The element for the player's current arena: the only element of a one-element list; the last
    // once the player has reached the end of the arena road; else the element at the current arena
    // number (from 1) minus 1, clamped. An empty list raises std::out_of_range.
    template <class List>
    static decltype(auto) Pick(const List& list) {
        return Pick(list, ArenaPickIndex(list.size()));
    }

    // A uniformly random element (engine random source). An empty list raises std::out_of_range.
    template <class List>
    static decltype(auto) GetRandom(const List& list) {
        if (list.size() == 0) throw std::out_of_range("GetRandom on an empty list");
        return list[static_cast<size_t>(RandomIndex(list.size()))];
    }

    // ---- Lenient JSON readers ---------------------------------------------------------------
    // An absent node (or a JSON null) gives the default whatever the type. A present node:
    //  text: the default when the text is empty or "{}", else the text;
    //  decimal: a plain decimal number, 0 when the text is not one;
    //  float: a number with a point, 0 when the text is not one;
    //  integer: a plain integer with optional sign and white space, 0 when not one (2.5, 1e3);
    //  boolean: the word true or false in any letter case, else true when the text is not empty;
    //  list of integers: the default unless the node is a non-empty array, else each element read
    //  by the integer rule.
    static std::string GetJsonValue(const JsonNode& node, const std::string& def);
    static std::string GetJsonValue(const JsonNode& node, const char* def) {
        return GetJsonValue(node, std::string(def ? def : ""));
    }
    static Decimal GetJsonValue(const JsonNode& node, const Decimal& def);
    static float GetJsonValue(const JsonNode& node, float def);
    static int32_t GetJsonValue(const JsonNode& node, int32_t def);
    static bool GetJsonValue(const JsonNode& node, bool def);
    static std::vector<int32_t> GetJsonValue(const JsonNode& node, const std::vector<int32_t>& def);
    static double GetJsonValue(const JsonNode& node, double def) = delete;  // read as float or Decimal

    // The member named by the text (letter case significant), or the value with that number when
    // the text is a plain integer; an empty text gives the default silently, any other text gives
    // the default and, when asked, the error log line "Enum Parse: " and the text. Never fails.
    template <class E>
    static E ToEnum(std::string_view text, E def, bool _isShowError = true) {
        std::string_view t = EnumText::Trim(text);
        if (t.empty()) return def;
        if (auto m = EnumText::FindMember<E>(t)) return *m;
        if (auto n = EnumText::FromNumberText<E>(t)) return *n;
        if (_isShowError) LogEnumParseError(text);
        return def;
    }

    // A new T built through its constructor from a JSON node.
    template <class T>
    static T CreateInstance(const JsonNode& node) {
        return T(node);
    }
    // A new T built through its constructor without arguments.
    template <class T>
    static T CreateInstances() {
        return T();
    }

    // ---- List and random helpers ---------------------------------------------------------
    // Appends `count` copies of `W` to `X` (none for a count of 0 or below) and returns `X`.
    template <class T>
    static std::vector<T>& AddCount(std::vector<T>& X, int32_t count, const T& W) {
        if (count > 0) X.insert(X.end(), static_cast<size_t>(count), W);
        return X;
    }
    // `TurnCount` swaps of two uniformly drawn positions of `X`, then the element at a uniformly
    // drawn position; false for an empty list.
    static bool RandomeSelect(std::vector<bool>& X, int32_t TurnCount);
    // A uniformly random integer in [X - a, X + a) with a = |X x percent| truncated toward zero
    // (bounds kept within 32 bits); X itself when a is 0.
    static int32_t RangeRandomNumber(int32_t X, float percent);

    // ---- Numbers --------------------------------------------------------------------------
    // 0 when `_number` is 0 (at any scale), else `_number` / (1 + `_percent`). `_percent` must be
    // above -1 (std::domain_error at exactly -1).
    static Decimal GetAttackIntervalIncrese(const Decimal& _number, const Decimal& _percent);

    // The text parsers behind GetJsonValue, for readers of other shapes.
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static bool ParseBool(std::string_view text);

    // ---- Number, currency and time texts -------------------------------------------------
    // The pattern of ToCurrency.
    static inline std::string SyntaxCurrency = "###,###,###";
    // Every digit, grouped by threes with ","; 0 gives an empty text, a negative number a leading
    // minus (1234567 gives 1,234,567).
    static std::string ToCurrency(int32_t X);
    // The text after a price: "  ت" for Rial, the icon glyph tags for Gem, Coin and Crystal,
    // empty for None and any other value.
    static std::string GetSuffixCurrency(Currency currency);
    // Below 1000 the plain number; then whole thousands + "<size=70%> K", from a million whole
    // millions + "<size=70%> M" (no rounding).
    static std::string ToSymbolic(int32_t X);
    // Fill fraction value / max; 0 when max or the value is 0.
    static float ToNormalize(float value, int32_t max);
    // The largest non-zero unit in Persian ("2 روز", "59 ثانیه"); empty for 0.
    static std::string ShortTime(int32_t total);
    // Countdown text: days and hours, hours and minutes, or mm:ss.
    static std::string ShortTimeClock(int32_t total);
    // Compact countdown text with colons: "2:5" (days:hours), "1:5" (hours:minutes), "5:07", "00:59".
    static std::string SmallTimeClock(int32_t total);
    // The largest non-zero unit with a Latin letter ("3h "); empty for 0.
    static std::string IntToLongTime(int32_t total);
    // The countdown texts above read a time already past (a negative total) as 0.

    // Seconds to the next full minute (60 - second) or hour (3600 - 60 x minute); 1 for any other unit.
    static int32_t GetSecond(const std::tm& date, TypeSecend unit);
    // 1970-01-01 00:00:00 UTC plus the seconds; the form with a date ignores the date.
    static std::chrono::sys_seconds UnixTimeStampToDateTime(int64_t unixTimeStamp);
    static std::chrono::sys_seconds UnixTimeStampToDateTime(int64_t unixTimeStamp,
                                                            std::chrono::sys_seconds /*date*/) {
        return UnixTimeStampToDateTime(unixTimeStamp);
    }
    // X / 600 + 1.
    static int32_t FinishNowCost(int32_t X) { return X / 600 + 1; }
    // True unless the squared distance of the two colours (r, g, b, a) is below 1e-10.
    static bool ChangeColor(const engine::Color& current, const engine::Color& next);
    // Does nothing.
    static void ResetTransformation(const std::vector<int32_t>& /*list*/) {}

    // ---- Localisation, pictures, layout and the device ---------------------------------------
    // A localised-text reference to `entry` with format arguments, in the table "UI" or the given one.
    static engine::ui::LocalizedString GetLocalizedStringArguments(std::string entry, std::vector<std::string> arguments);
    static engine::ui::LocalizedString GetLocalizedStringArguments(std::string entry, std::string table,
                                                                   std::vector<std::string> arguments);
    // A reference without arguments; GetValueOnLocalized is the same.
    static engine::ui::LocalizedString GetValueLocalizedString(std::string key, std::string table);
    static engine::ui::LocalizedString GetValueOnLocalized(std::string key, std::string table);
    // The text itself in the current language (the key when the table lacks it).
    static std::string GetValueOnLocalizedString(std::string_view key, std::string_view table);
    static bool HasInTable(std::string_view table, std::string_view key);
    // Points a label's binding at the reference; it then shows the text and follows language changes.
    static void SetLocalizedStringArguments(engine::ui::LocalizeStringEvent* binding, std::string entry,
                                            std::vector<std::string> arguments);
    static void SetLocalizedStringTableArguments(engine::ui::LocalizeStringEvent* binding, std::string entry,
                                                 std::string table, std::vector<std::string> arguments);
    // The selected language's position among the available ones; -1 when it is not among them.
    static int GetCurrentLanguage();
    // Loads the picture at path + "[" + key + "]" and shows it on the image when it arrives (not
    // when the image is gone by then). Nothing happens without a scene.
    static void SetSprite(engine::ui::Image* icon, const std::string& key, const std::string& path);
    // Collects the layout groups on root and below (inactive ones too) now; at the end of the frame
    // rebuilds each that still exists, then runs the actions in order. Nothing happens without a scene.
    static void FixedLayout(engine::GameObject* root, std::vector<std::function<void()>> actions);
    // ---- Scroll-to-item tweens ----------------------------------------------------------------
    // Tweens the content to show the target item on the y axis (its local y and the y of its size
    // delta), over `duration` seconds (0.5 s when not given), with the out-back ease.
    static void ScrollerVertical(engine::ui::RectTransform* content, engine::ui::RectTransform* target);
    static void ScrollerVertical(engine::ui::RectTransform* content, engine::ui::RectTransform* target, float duration);
    // The same on the x axis.
    static void ScrollerHorizintal(engine::ui::RectTransform* content, engine::ui::RectTransform* target);
    static void ScrollerHorizintal(engine::ui::RectTransform* content, engine::ui::RectTransform* target,
                                   float duration);
    // Tweens the content's local position on the axis to -(|position + size / 2|), kept no lower
    // than (size of the rectangle two levels above the content - size of the content). Nothing
    // happens when the content is already within 10 units of that, when the content or the
    // rectangle two levels above it is missing, or for an axis that is neither member.
    static void Scroller(TypeScroller axis, engine::ui::RectTransform* content, float position, float size,
                         float duration);
    static void Scroller(TypeScroller axis, engine::ui::RectTransform* content, float position, float size,
                         engine::Ease ease, float duration);

    // A short vibration: `_milliseconds` at `_amplitude` (clamped to 1..255), or `_millisecendsLowAPI`
    // at the default strength where the device has no amplitude control. Nothing without a vibrator;
    // failures are logged as "Vibration Error: " and the message, never raised.
    static void Vibrate(int64_t _milliseconds, int32_t _amplitude, int64_t _millisecendsLowAPI);

private:
    static size_t ClampIndex(size_t count, int index) {
        if (count == 0) throw std::out_of_range("Pick on an empty list");
        if (index < 0) return 0;
        size_t i = static_cast<size_t>(index);
        return i >= count ? count - 1 : i;
    }
    static int ArenaPickIndex(size_t count);
    static int RandomIndex(size_t count);
    static int RandomIndexBound(size_t count);  // the count as an exclusive int bound
    static void LogEnumParseError(std::string_view text);
};

}  // namespace game
