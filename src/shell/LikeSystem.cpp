/*
 * Decides when the rating prompt is due by comparing a saved win counter with a rising threshold.
 * Init has to run first, since the other methods count on from Now and Level and save the result.
 */
#include "shell/LikeSystem.h"

#include "engine/PlayerPrefs.h"

namespace game {

void LikeSystem::Init() {
    Now = engine::PlayerPrefs::GetInt(KEY, 0);
    Level = engine::PlayerPrefs::GetInt(KEYLEVEL, 0);
}

void LikeSystem::AddLevel(int32_t n) {
    // Summed in 64 bits so it cannot overflow. A sum past the limit is dropped whole, not clamped:
    // 50 + 2 leaves Now at 50.
    const int64_t sum = int64_t{Now} + n;
    if (sum > kMostNow) return;
    Now = static_cast<int32_t>(sum);
    engine::PlayerPrefs::SetInt(KEY, Now);
    engine::PlayerPrefs::Save();
}

int32_t LikeSystem::Threshold(int32_t level) {
    static constexpr int32_t kWins[] = {4, 7, 11, 17, 30, 50};
    if (level <= 0) return kWins[0];
    if (level >= 6) return -1;
    return kWins[level];
}

bool LikeSystem::shouldShowLike() {
    if (engine::PlayerPrefs::GetInt(KEYISLIKE, 0) != 0) return false;
    const int32_t needed = Threshold(Level);
    if (needed < 0 || Now < needed) return false;
    // A true answer uses up the level: with Now at 4 and Level 0 the first call returns true, and
    // the next one needs 7.
    ++Level;
    engine::PlayerPrefs::SetInt(KEYLEVEL, Level);
    engine::PlayerPrefs::Save();
    return true;
}

void LikeSystem::Reset() {
    engine::PlayerPrefs::DeleteKey(KEYLEVEL);
    engine::PlayerPrefs::DeleteKey(KEY);
    engine::PlayerPrefs::DeleteKey(KEYISLIKE);
}

}  // namespace game
