#pragma once
// The page of the previous period's top players (the hub's topYesterday): asks the server for a
// board's final ranking, and opens the page when asked to show it. Every return to the menu asks
// both boards without opening the page, so a player's unclaimed gifts come up.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shell/Page.h"
#include "shop/ChestType.h"
#include "social/LeaderBord.h"

namespace engine::ui {
class Label;
}

namespace game {

class NodeTopYesterday;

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

    // Shows a ranking answer (an array of {"rank", "UserID", "username", "nam", "Point", "Gift",
    // "takedPrize"} in rank order): one row per element (a null or non-object element leaves its
    // row hidden), the gift icons on the daily board, and the claim window when the player's own
    // row still has unclaimed gifts.
    void ShowRanking(LeaderBord board, const JsonNode& rows);
    // The chest list of a "Gift" array: "wood", "steel" and "silver" as the first element give one,
    // two and three Steel chests; otherwise one chest per element by its name, None (logged) for a
    // name that is no chest.
    static std::vector<ChestType> GiftChests(const JsonNode& gift);

    // Sets the title label when the text differs.
    void SetTitle(const std::string& title);
    // Hides every row.
    void DeActive();
    // The row at `index`, made from prf_nodeTopYesterday under pivotTopTesterday when missing.
    NodeTopYesterday* RowAt(size_t index);

    // The last board asked was the league board.
    bool isLeague = false;
    // A ranking answer has arrived.
    bool isActive = false;

    engine::Ref<engine::ui::Label> Title;
    engine::Prefab prf_nodeTopYesterday;
    engine::Ref<engine::GameObject> pivotTopTesterday;
    std::vector<engine::Ref<NodeTopYesterday>> nodeTopYesterdayCollection;

private:
    void Ask(LeaderBord board, bool isShow, int attempt);
};

}  // namespace game
