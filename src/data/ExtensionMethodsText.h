#pragma once
// The number, currency and time texts of the data helpers (see ExtensionMethods.h).
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "data/TypeSecend.h"
#include "shop/Currency.h"

namespace engine {
struct Color;
}  // namespace engine

namespace game::ExtensionMethods {

// ---- Number, currency and time texts -------------------------------------------------
// The pattern of ToCurrency.
inline std::string SyntaxCurrency = "###,###,###";
// Every digit, grouped by threes with ","; 0 gives an empty text, a negative number a leading
// minus (1234567 gives 1,234,567).
std::string ToCurrency(int32_t X);
// The text after a price: "  ت" for Rial, the icon glyph tags for Gem, Coin and Crystal,
// empty for None and any other value.
std::string GetSuffixCurrency(Currency currency);
// Below 1000 the plain number; then whole thousands + "<size=70%> K", from a million whole
// millions + "<size=70%> M" (no rounding).
std::string ToSymbolic(int32_t X);
// Fill fraction value / max; 0 when max or the value is 0.
float ToNormalize(float value, int32_t max);
// The largest non-zero unit in Persian ("2 روز", "59 ثانیه"); empty for 0.
std::string ShortTime(int32_t total);
// Countdown text: days and hours, hours and minutes, or mm:ss.
std::string ShortTimeClock(int32_t total);
// Compact countdown text with colons: "2:5" (days:hours), "1:5" (hours:minutes), "5:07", "00:59".
std::string SmallTimeClock(int32_t total);
// The largest non-zero unit with a Latin letter ("3h "); empty for 0.
std::string IntToLongTime(int32_t total);
// The countdown texts above read a time already past (a negative total) as 0.

// Seconds to the next full minute (60 - second) or hour (3600 - 60 x minute); 1 for any other unit.
int32_t GetSecond(const std::tm& date, TypeSecend unit);
// 1970-01-01 00:00:00 UTC plus the seconds; the form with a date ignores the date.
std::chrono::sys_seconds UnixTimeStampToDateTime(int64_t unixTimeStamp);
inline std::chrono::sys_seconds UnixTimeStampToDateTime(int64_t unixTimeStamp, std::chrono::sys_seconds /*date*/) {
    return UnixTimeStampToDateTime(unixTimeStamp);
}
// X / 600 + 1.
inline int32_t FinishNowCost(int32_t X) { return X / 600 + 1; }
// True unless the squared distance of the two colours (r, g, b, a) is below 1e-10.
bool ChangeColor(const engine::Color& current, const engine::Color& next);

}  // namespace game::ExtensionMethods
