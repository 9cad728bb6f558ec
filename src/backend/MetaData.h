#pragma once
// The account counters of the player profile ("meta"): creation and last login, creating version
// and market, logins, matches played and won, chests taken, leaderboard wins; with the values
// derived from them on the server clock (first day, day count, win rate, creation date).
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class MetaData {
public:
    static constexpr int32_t UnixOneDay = 86400;

    MetaData() = default;
    // Reads the "meta" object; absent keys give the defaults.
    explicit MetaData(const JsonNode& json);

    // The account is less than 86401 seconds old on the server clock.
    bool IsFirstDay() const;
    // Whole days from the creation instant to now, plus 1 (the creation day is day 1).
    int32_t GetDay() const;
    // wins / played x 100 in single precision, truncated; 0 without wins or without matches.
    int32_t WinRate() const;
    // The creation instant (UTC) as "yyyy-MM-dd".
    std::string CreateDataTime() const;

    // The counters below accept only a value exactly one above the current count.
    int32_t PlayCount() const { return _playCount; }
    void SetPlayCount(int32_t v) { StepUp(_playCount, v); }
    int32_t WinCount() const { return _winCount; }
    void SetWinCount(int32_t v) { StepUp(_winCount, v); }
    int32_t TakedChest() const { return _takedChest; }
    void SetTakedChest(int32_t v) { StepUp(_takedChest, v); }
    int32_t TakedChestSilver() const { return _takedChestSilver; }
    void SetTakedChestSilver(int32_t v) { StepUp(_takedChestSilver, v); }

    int32_t DailyWinnder() const { return dailyWinnder; }
    int32_t WeeklyWinnder() const { return weeklyWinnder; }
    float CreateVersion() const { return _createVersion; }
    const std::string& ApkType() const { return _apkType; }
    const std::string& CreateData() const { return _createData; }
    // Creation seconds: the creation text (milliseconds) / 1000, truncated; 0 when it is not a number.
    int64_t CreateDateMS() const;
    const std::string& LastLogin() const { return _lastLogin; }
    int32_t LoginCount() const { return _loginCount; }

    std::string _createData = "1";
    std::string _lastLogin = "1";
    float _createVersion = 0;
    int32_t _takedChest = 0;
    int32_t _takedChestSilver = 0;
    std::string _apkType;
    int32_t _loginCount = 1;
    int32_t _playCount = 0;
    int32_t _winCount = 0;
    int32_t dailyWinnder = 0;
    int32_t weeklyWinnder = 0;

private:
    static void StepUp(int32_t& field, int32_t v) {
        if (static_cast<int64_t>(v) == static_cast<int64_t>(field) + 1) field = v;
    }
    // The creation text as milliseconds; 0 when it is not a plain unsigned number.
    uint64_t CreationMilliseconds() const;
    static int64_t Now();
};

}  // namespace game
