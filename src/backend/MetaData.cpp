#include "backend/MetaData.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "backend/ProfileJson.h"
#include "shell/UnixTimeCtrl.h"

namespace game {
namespace {

// Calendar date of a count of days since 1970-01-01 (proleptic Gregorian).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

}  // namespace

MetaData::MetaData(const JsonNode& json)
    : _createData(ProfileJson::Has(json, "creationDate") ? ProfileJson::Text(json["creationDate"]) : "1"),
      _lastLogin(ProfileJson::Has(json, "lastLogin") ? ProfileJson::Text(json["lastLogin"]) : "1"),
      _createVersion(ProfileJson::Float(json["creationversion"], 0)),
      _takedChest(ProfileJson::Int(json["takedChest"], 0)),
      _takedChestSilver(ProfileJson::Int(json["takedChestSilver"], 0)),
      _apkType(ProfileJson::Text(json["apkType"])),
      _loginCount(ProfileJson::Int(json["login"], 1)),
      _playCount(ProfileJson::Int(json["play"], 0)),
      _winCount(ProfileJson::Int(json["win"], 0)),
      dailyWinnder(ProfileJson::Int(json["DayWinner"], 0)),
      weeklyWinnder(ProfileJson::Int(json["WeekWinner"], 0)) {}

uint64_t MetaData::CreationMilliseconds() const {
    uint64_t ms = 0;
    const char* b = _createData.data();
    const char* e = b + _createData.size();
    auto [p, ec] = std::from_chars(b, e, ms);
    if (ec != std::errc() || p != e) return 0;
    return ms;
}

int64_t MetaData::CreateDateMS() const { return static_cast<int64_t>(CreationMilliseconds() / 1000); }

int64_t MetaData::Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

bool MetaData::IsFirstDay() const { return Now() - CreateDateMS() < UnixOneDay + 1; }

int32_t MetaData::GetDay() const {
    // Whole days of the span, truncated towards zero, as a time span's day count is. The span is
    // taken in 128 bits: a creation number beyond the signed 64-bit range must not overflow it.
    const __int128 spanMs = static_cast<__int128>(Now()) * 1000 - static_cast<__int128>(CreationMilliseconds());
    const __int128 days = spanMs / (int64_t{UnixOneDay} * 1000) + 1;
    if (days > INT32_MAX) return INT32_MAX;
    if (days < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(days);
}

int32_t MetaData::WinRate() const {
    if (_winCount == 0 || _playCount == 0) return 0;
    float rate = static_cast<float>(_winCount) / static_cast<float>(_playCount) * 100.0f;
    // Counts from the server can make the rate leave the 32-bit range; it stops at the limits.
    if (rate >= 2147483648.0f) return INT32_MAX;
    if (rate <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(rate);
}

std::string MetaData::CreateDataTime() const {
    int64_t days = static_cast<int64_t>(CreationMilliseconds() / 1000 / UnixOneDay);
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
    return buf;
}

}  // namespace game
