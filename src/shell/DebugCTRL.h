#pragma once
// The debug settings (DebugCTRL::instance): a small developer menu shown only in builds that run
// in debug mode. Its button opens the menu; the menu holds the switches of the match and of the
// bot (end of match, deck copy), the simulated leaderboard, the on-screen log (Logger) and the
// menu-side or battle-side panel, whichever view is shown. In a normal build the button stays
// hidden and every switch keeps its default.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class LogCTRL;

class DebugCTRL : public engine::Behaviour {
public:
    static inline DebugCTRL* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // ---- Called by the screen hub ---------------------------------------------------------------
    // At start-up, with the match controller's debug flag: debug mode on or off, the deck-copy
    // label written, the menu button shown or hidden.
    void SetActive(bool isActive);
    // In debug mode: the menu-side entry while the menus are shown, else the battle-side one.
    void ChangeMode(bool menusShown);

    // ---- Bound to the menu's controls -----------------------------------------------------------
    // The menu button: opens or closes the menu (SetBtns).
    void ShowMenu();
    // Shows or hides every button of the menu as isShow says, and the entry of the current view.
    void SetBtns();
    // Toggles the deck copy: the bot plays the player's active deck. Label "کپی دک: {0}".
    void ChangeCopyDeck();
    // In debug mode: starts the local simulated leaderboard now on the server clock.
    void ActiveLBFake();
    // In debug mode: opens the older leaderboard page, whose today tab shows the local board.
    void ShowLeaderBordCtrl();
    // In debug mode: opens the tester page (the bot's deck, mana and units of the next match).
    void ShowTestPage();

    // "True" or "False", as the menu's labels write booleans.
    static const char* BoolText(bool value) { return value ? "True" : "False"; }

    engine::Ref<engine::GameObject> myBtn;
    std::vector<engine::Ref<engine::GameObject>> lsBtn;
    engine::Ref<engine::GameObject> btnUI, btnGamePlay;
    engine::Ref<engine::ui::Label> txtCopyDeck;
    engine::Ref<LogCTRL> Logger;

    bool isShow = false;
    bool isDebugMode = false;
    bool isActiveEndMatch = true;
    bool isCopyDeck = false;

private:
    static void Show(const engine::Ref<engine::GameObject>& o, bool show) {
        if (o && o->activeSelf() != show) o->SetActive(show);
    }
    bool menusShown_ = true;  // the view last given to ChangeMode
};

}  // namespace game
