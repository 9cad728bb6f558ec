#pragma once
// The rating prompt's counters, kept in preferences: the wins counted so far (`Now`, "LikeSystem",
// stopping at 51) and how many times the prompt has shown (`Level`, "LikeSystemLevel"). The prompt
// is due once the wins reach the threshold of its level, and never after the rate button
// ("LikeSystem_IsLike2") or past level 5.
#include <cstdint>

namespace game {

class LikeSystem {
public:
    static constexpr const char* KEY = "LikeSystem";
    static constexpr const char* KEYLEVEL = "LikeSystemLevel";
    static constexpr const char* KEYISLIKE = "LikeSystem_IsLike2";
    static constexpr int32_t kMostNow = 51;

    // Loads Now and Level from preferences (0 when absent).
    void Init();
    // Now += n and saved, when the sum stays at most 51; otherwise nothing changes.
    void AddLevel(int32_t n);
    // Not due after the rate button or from level 6 on, nor while Now is below the level's
    // threshold; otherwise Level rises by one (saved) and the prompt is due.
    bool shouldShowLike();
    // Deletes the three preferences.
    static void Reset();
    // Wins needed at a level: 4, 7, 11, 17, 30, 50 for levels 0 (and below) to 5; -1 (never) after.
    static int32_t Threshold(int32_t level);

    int32_t Now = 0;
    int32_t Level = 0;
};

}  // namespace game
