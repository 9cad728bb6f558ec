#pragma once
// The debug settings (DebugCTRL::instance): shown only in builds that run in debug mode. Its
// button follows the view: the menu-side button while the menus are shown, the battle-side one in
// a match. Its switches start features early for testing, such as the local leaderboard board,
// and it opens pages no other control reaches.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace game {

class DebugCTRL : public engine::Behaviour {
public:
    static inline DebugCTRL* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // At start-up, with the match controller's debug flag: debug mode on or off, the menu button
    // shown or hidden.
    void SetActive(bool isActive) {
        isDebugMode = isActive;
        Show(myBtn, isActive);
    }
    // In debug mode: the menu-side button while the menus are shown, else the battle-side one.
    void ChangeMode(bool menusShown) {
        if (!isDebugMode) return;
        Show(btnUI, menusShown);
        Show(btnGamePlay, !menusShown);
    }

    // In debug mode: starts the local leaderboard board now on the server clock.
    void ActiveLBFake();
    // In debug mode: opens the older leaderboard page, whose today tab shows the local board.
    void ShowLeaderBordCtrl();

    bool isDebugMode = false;
    bool isActiveEndMatch = true;
    bool isCopyDeck = false;
    engine::Ref<engine::GameObject> myBtn, btnUI, btnGamePlay;

private:
    static void Show(const engine::Ref<engine::GameObject>& o, bool show) {
        if (o && o->activeSelf() != show) o->SetActive(show);
    }
};

}  // namespace game
