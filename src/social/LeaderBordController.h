#pragma once
// The leaderboard page: four server boards in four tabs (daily cups, critical damage, league,
// kills), each with the player's own row, up to 50 top rows with medals and league crowns, and a
// countdown for the boards that end. Answers of a tab that is no longer shown are dropped.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/OrvexLeaderBoardRank.h"
#include "backend/OrvexLeaderBoardResponse.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shell/Page.h"
#include "social/NodeLeaderBord.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ClockController;
class profile;

class LeaderBordController : public Page {
public:
    using Rank = OrvexBackEnd::OrvexLeaderBoardRank;
    using Response = OrvexBackEnd::OrvexLeaderBoardResponse;

    static inline LeaderBordController* Instance = nullptr;
    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    static constexpr const char* TitleStartTime = "زمان شروع لیگ";
    static constexpr const char* TitleEndTime = "زمان اتمام لیگ";
    static constexpr const char* TitleDailyTime = "زمان اتمام";
    static constexpr const char* TitleLeagueOver = " تایم لیگ تمام شد";
    static constexpr const char* OwnName = "شما";
    static constexpr const char* BoardDaily = "KZD_AmatureDay";
    static constexpr const char* BoardCritDmg = "KZD_SwordLeadrboard";
    static constexpr const char* BoardLeague = "KZD_LegendTotal";
    static constexpr const char* BoardKill = "KZD_KillLeaderBoard";
    static constexpr const char* BoardWeekly = "KZD_AmatureWeek";
    static constexpr int kTopRows = 50;

    // Opens the page: fetches the league top list until one fetch succeeds, puts the league tab
    // first for a player who has reached the league (else the daily tab), and shows that tab.
    void Init() override;
    // Shows tab `index` (0 daily, 1 critical damage, 2 league, 3 kills); bound to the tab buttons.
    void Init(int index);
    void PageDaily();
    void PageCritDmg();
    void PageTotalLeague();
    void PageTotalCountKill();
    // The weekly cup board into the same rows (no tab leads to it; its answers always count).
    void PageWeekly();
    // The league rank of the row's player in the cached league top list; -1 when not listed.
    int32_t GetRankLeague(const Rank& row) const;

    // The end of the daily board: the next midnight of the server clock's UTC day.
    static int64_t DailyEndUnix(int64_t nowUnix);

    std::vector<engine::Ref<NodeLeaderBord>> leaderBordCollection;
    engine::Prefab ref_LeaderBord;                      // the row template
    engine::Ref<engine::GameObject> parentLeaderBord;   // where the rows go
    engine::Ref<NodeLeaderBord> myLeaderBord;
    engine::Ref<engine::GameObject> txtLoginLeague;
    engine::Vector2 select{300, 130}, unselect{260, 110};
    engine::Color colorSelect{1, 0.83f, 0.4f, 1}, colorUnSelect{0.45f, 0.5f, 0.62f, 1};
    std::array<engine::Ref<engine::ui::Image>, 4> imgButtonCollection;
    std::array<engine::Ref<engine::GameObject>, 4> btnTopCollection;
    engine::Ref<ClockController> clockController;
    engine::Ref<engine::GameObject> parentTime;
    engine::Ref<engine::ui::Label> txtTitleTime;
    engine::Ref<engine::GameObject> imgStrongestBorderInfo, imgKillCountBorderInfo;
    int indexCurent = 0;
    int lastIndex = -1;
    std::optional<std::vector<Rank>> topLeaderBordLeague;  // unset until one league answer arrived

private:
    enum class Board { Daily, CritDmg, League, Kill, Weekly };
    profile* User() const;
    // The board query: the own row and the top rows at once, every row hidden meanwhile. `tab` is
    // the tab that asks (-1: the answers always count).
    void Load(const char* boardId, int tab, Board board);
    void OnOwnRow(Board board, const Response& answer);
    void OnTopRows(Board board, const Response& answer);
    NodeLeaderBord* RowAt(size_t index);
    void HideRows();
    void SetCrownsByLeague();
    void ShowTime(bool show);
    void SetTitle(const char* title);
    void LeagueCountdown();
    // The own row without a board row: the profile's name, no rank, score 0.
    void ShowOwnWithoutRow(LeaderBoardNodePrefix prefix);

    uint64_t fetchSerial_ = 0;
    uint64_t leagueFetch_ = 0;  // serial of the pending league top-list fetch at opening; 0 none
    uint64_t loadSerial_ = 0;   // serial of the last league tab load (its answers share one flag)
    bool leagueFirstAnswer_ = false;
};

}  // namespace game
