#pragma once
// The older leaderboard page and its row, declared as data and registered by name.
namespace game {

class LeaderBordCtrlScreens {
public:
    // "LeaderBordCtrl": the page over the whole screen: the background with its inner sheet, the
    // three tab buttons with the yesterday and last-week objects, the countdown, the scrolled rows
    // with the gap marker "None" after the top rows, the player's own row and the close button.
    // "LeaderBordCtrlRow": one row: background, rank medal with the rank, crown, name, score.
    static void Register();

    static constexpr const char* kPage = "LeaderBordCtrl";
    static constexpr const char* kRow = "LeaderBordCtrlRow";
    static constexpr float kRowHeight = 104;  // with the spacing, one step of the board's slide
    static constexpr float kRowSpacing = 10;
};

}  // namespace game
