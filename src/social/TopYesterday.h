#pragma once
// The page of the previous period's top players (the hub's topYesterday): asks the server for a
// board's final ranking, and opens the page when asked to show it. Every return to the menu asks
// both boards without opening the page, so a player's unclaimed gifts come up.
#include <cstdint>

#include "engine/Instance.h"
#include "shell/Page.h"
#include "social/LeaderBord.h"

namespace game {

class TopYesterday : public Page {
public:
    // A failed ranking request is sent this many times in all, each after a pause in real time.
    static constexpr int kAttempts = 3;
    static constexpr float kRetryPause = 2.0f;

    // "topPastLeaderboard" {"leaderboardName": board}. With isShow the loading overlay shows until
    // the answer, and a ranking that arrives opens the page; after the last failed attempt the
    // network message is shown (isShow) or the check stops with a log line.
    void PageTop(LeaderBord leaderBord, bool isShow);
    void InitDaily() { PageTop(LeaderBord::KZD_AmatureDay, true); }
    void InitLeague() { PageTop(LeaderBord::KZD_LegendTotal, true); }

    // The last board asked was the league board.
    bool isLeague = false;
    // A ranking answer has arrived.
    bool isActive = false;

private:
    void Ask(LeaderBord board, bool isShow, int attempt);
};

}  // namespace game
