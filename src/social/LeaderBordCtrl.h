#pragma once
// The older leaderboard page: today, total and weekly server boards in three tabs with their
// countdowns, and for a few hours after the first match a local board of nine fixed bots on which
// the player's row is placed by the player's cups and slides to its new place when they change.
// The local board's state lives in the preferences store.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/OrvexLeaderBoardRank.h"
#include "backend/OrvexLeaderBoardResponse.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shell/Page.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace game {

class NodeLeaderBord;
class TopMenu;

class LeaderBordCtrl : public Page {
public:
    using Rank = OrvexBackEnd::OrvexLeaderBoardRank;
    using Response = OrvexBackEnd::OrvexLeaderBoardResponse;

    static constexpr const char* KEY_LBFAKE = "LeaderBord_Fake";
    static constexpr const char* KEY_LBFAKE_TameStart = "Time_LeaderBord_Fake";
    static constexpr const char* KEY_LBFAKE_TakePrize = "TakePrize_LeaderBord_Fake";
    static constexpr const char* KEY_LBFAKE_Score = "Score_LeaderBord_Fake";
    static constexpr const char* KEY_LBFAKE_EndTimeShowScore = "EndTimeShowScore_LeaderBord_Fake";
    static constexpr const char* COLOR_SELECT = "selectBtnTab";
    static constexpr const char* COLOR_DESELECT = "deselectBtnTab";
    static constexpr const char* COLOR_BACKGROUND = "background";
    static constexpr const char* COLOR_ONBACKGROUND = "onbackground";
    static constexpr const char* ABTEST_START = "LeaderBord:";
    static constexpr const char* ABTEST_INIT = "Init";
    static constexpr const char* ABTEST_DAILY = "Daily";
    static constexpr const char* ABTEST_WEEKLY = "Weekly";
    static constexpr const char* ABTEST_TOTAL = "Total";
    static constexpr const char* BoardToday = "KZD_DaylLeaderBoard";
    static constexpr const char* BoardTotal = "KZD_AmatureTotal";
    static constexpr const char* BoardWeekly = "KZD_WeaklLeaderBoard";
    static constexpr const char* OwnName = "شما";
    static constexpr const char* EmptyName = "خالی";
    static constexpr const char* ScoreFormat = "<size=80%><sprite=3> <size=100%>{0}";
    static constexpr int ADD_TO_TOTAL_RANK = 20;
    static constexpr int kTopRows = 50;
    static constexpr int kAroundRows = 25;
    static constexpr float kRowStep = 114;  // a row's height plus the spacing between rows

    // ---- Opening and tabs ----
    // Opens the page on the today tab; while the local board is on it is laid out, and it slides
    // the player to the place of the current cups when they differ from the ones last shown.
    void Init() override;
    // 1 today, 2 total, 3 weekly; bound to the tab buttons.
    void ChangeTab(int num);
    void ChangeButton(int num);
    void PageDaily();
    void PageTotal();
    void PageWeekly();

    // ---- The local board ----
    static bool IsFake();
    static bool IsCheckLBFake();
    static bool IsTakePrizeLBFake();
    // The board is on and no frozen score is stored yet.
    static bool CanAddScore();
    // Stores `score` as the frozen score once (never with `isTake`).
    static void SavePrizeFackeLB(bool isTake, int score);
    // Deletes the board's keys (the last shown score stays).
    static void RemoveLBFake();
    // The board is on and its hours are over on the server clock.
    bool IsEndLBFake() const;
    // 0 while the board is off; otherwise lays the board out with the last shown score and
    // answers the player's rank on it.
    int GetPosInLBFack();
    // At the end of the board's time: the top-three prize, or the board removed.
    void TakePrizeLBFake();
    // Slides the player's row to the place of the current cups (one slide at a time, only while
    // the page is active).
    void ChangePosLBFake();
    void SetTextClockTimer(const std::string& text);
    void ShowFake() {}
    void GetPrize(const Rank&) {}

    // The player's place (0 .. 9) among the bots for `score`: below every bot with more, above
    // every bot with as many or fewer.
    static int PlaceFor(int score);
    // The ends of the two countdowns on the server clock's UTC calendar: the next midnight, and
    // the start of the next Saturday (a full week ahead on a Saturday).
    static int64_t DayEndUnix(int64_t nowUnix);
    static int64_t WeekEndUnix(int64_t nowUnix);

    // ---- Scene parts ----
    std::vector<engine::Ref<NodeLeaderBord>> lsLeaderBord;  // the rows, at least kTopRows
    engine::Ref<NodeLeaderBord> myLeaderBord;
    engine::Ref<engine::ui::Image> ButtonToday, ButtonTotal, ButtonWeekiy;
    engine::Ref<engine::GameObject> BtnYesterday, BtnWeekli, None, objTimer;
    engine::Ref<engine::ui::Label> txtTimerClock;
    engine::Ref<engine::ui::Image> imgBackground, onBackground;
    engine::Ref<engine::GameObject> transformBackground;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> contentPanel;
    engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
    engine::Ref<TopMenu> topMenu;  // the menu's bar when unset

    engine::Vector2 select{175, 101}, unselect{175, 97};
    std::vector<Rank> fakeAccountCollection = DefaultBots();
    int expirationDate = 2;  // hours
    float SpeedAnim = 0.15f;
    bool IsRunAnim = false;
    bool isYoday = false, isTotal = false, isWeekly = false;
    int myRank = 0;

    static std::vector<Rank> DefaultBots();

private:
    enum class Tab { None = 0, Today = 1, Total = 2, Weekly = 3 };
    void ApplyTheme();
    void HideRows();
    NodeLeaderBord* RowAt(int index) const;
    void SendDesignEvent(const char* name) const;
    int CurrentCup() const;
    std::string UserId() const;
    std::string UserName() const;
    void ShowOwnEmpty(bool numeric);
    void ShowOwn(const Rank& row);
    // Starts a load of `tab`: the check gives the page while it lives, still shows `tab` and no later
    // load has started, and null otherwise.
    std::function<LeaderBordCtrl*()> StartLoad(Tab tab);
    // The top rows from the board's answer (none from a failed one); the empty note hides.
    void ShowTopRows(const Response& r);
    void StopTimers();
    engine::Routine Countdown(int64_t end, Tab tab);
    engine::Routine Slide();
    void EndSlide();
    void EnableScroll(bool on);

    Tab shown_ = Tab::None;
    bool themed_ = false;
    engine::Color colorSelect{1, 1, 1, 1}, colorUnselect{1, 1, 1, 1}, colorBackground{1, 1, 1, 1},
        colorOnBackground{1, 1, 1, 1};
    engine::Coroutine dailyTimer_, weeklyTimer_;
    uint64_t loadSerial_ = 0;  // answers of an earlier load are dropped
};

}  // namespace game
