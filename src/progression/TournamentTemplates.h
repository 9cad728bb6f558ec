#pragma once
// The object templates of the classic tournament, built from data and registered by name: the
// list screen and the window, the page card with its three panels, the reward view and the loss
// and win markers. The designer data (CoreTournament) names the card, view and marker templates.
#include "engine/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

class UiCtrl;

class TournamentTemplates {
public:
    // "TournamentClassicList": the list screen (TournamentClassicCTRL) over the whole screen: a
    // title, the information button, the scrolling page container and the information panel.
    static engine::Prefab List();
    // "WindowTournamentClassic": the page window over the whole screen: page pictures, close and
    // information buttons, wins and loss markers, the win bar, current and next prizes, and the
    // battle and collect buttons.
    static engine::Prefab Window();
    // "TournamentClassicInfo": the tournament's information popup over the whole screen.
    static engine::Prefab Info();
    // "TournamentClassicPage": one page card (TournamentClassicPage) with its icon, the lock,
    // purchase and subscribed panels and the lock overlay.
    static engine::Prefab Page();
    // "ItemReward": a reward view (picture and amount).
    static engine::Prefab Reward();
    // "LoseIndexPage", "LoseIndex", "WinIndex": a marker whose first child is its filled mark,
    // hidden until a refresh fills it.
    static engine::Prefab LoseIndexPage();
    static engine::Prefab LoseIndex();
    static engine::Prefab WinIndex();

    // Registers every template above under its name (an earlier one is replaced).
    static void Register();
    // Registers the templates, makes the list screen, the window and the information popup under
    // `parent` (all hidden, the popup in front) and hands them to the hub.
    static void Install(UiCtrl& hub, engine::Transform* parent);
};

}  // namespace game
