#pragma once
// The object templates of the leaderboard page and the player profile popup, declared screens
// registered by name: the two pages, the board row, the season row and the badge view.
#include "engine/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

class UiCtrl;

class LeaderboardTemplates {
public:
    // "LeaderBordPage": the leaderboard page over the whole screen: four tab buttons ("Tab0" ..
    // "Tab3") with their per-tab objects ("btnTop0" ..), the countdown group ("parentTime"), the
    // info frames of the critical-damage and kill tabs, the scrolled rows ("parentLeaderBord"), the
    // own row ("myLeaderBord"), the league notice ("txtLoginLeague") and the close button.
    static engine::Prefab LeaderBordPage();
    // "NodeLeaderBord": one board row: background, rank medal with the rank, crown, name, score;
    // a tap opens the player's profile.
    static engine::Prefab NodeLeaderBord();
    // "ProfilePage": the profile popup: name, level, badge or title, the deck strip, the counters,
    // the current season row and the best-and-last section ("pivotSeason"), the close button.
    static engine::Prefab ProfilePage();
    // "ItemSeasionLeague": one season row, as the league declares it (LeagueTemplates).
    static engine::Prefab ItemSeasionLeague();
    // "ItemAchievement": the badge view.
    static engine::Prefab ItemAchievement();

    // Registers every template above under its name (an earlier one is replaced).
    static void Register();
    // Registers the templates, makes both pages under `parent` (hidden, the profile in front) and
    // hands them to the hub.
    static void Install(UiCtrl& hub, engine::Transform* parent);
};

}  // namespace game
