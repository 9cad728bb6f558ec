#pragma once
// The screen hub: holds the scene's pages, popups and overlays so any code reaches a screen
// through UiCtrl::ins and the screen's field; runs the end of start-up, owns the full-screen
// loading overlay and the openers of the card upgrade page.
#include <functional>

#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class AnimOpenChestController;
class CollectionController;
class DetailsCardCtrl;
class EndLeague;
class MainCtrl;
class MsgCTRL;
class MsgInfoController;
class OpenChest;
class QuestController;
class RoadTrophy;
class RoadTrophyPreview;
class ShopCtrl;
class TopMenu;
class UpgradeController;
class WelcomeLeague;
class WindowLevelUP;

class UiCtrl : public engine::Behaviour {
public:
    static inline UiCtrl* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // End of start-up, run once the profile is applied (or when a pending A/B-test group request
    // ends): the offer pass (the group offers alone for a new player), then the main menu for a
    // player who has played a match, else the tutorial layer.
    void Init();

    // Show or hide the full-screen loading overlay: screens show it before a server request and
    // hide it in the answer handler.
    void Loading(bool show);
    void StartLoading() { Loading(true); }
    void EndLoading() { Loading(false); }

    // Opens the card upgrade page for the unit.
    void ShowUpgradeUnit(UnitName unit);
    // While the upgrade page is shown the action runs when it closes; otherwise at once.
    void SetNextShowUpgrade(std::function<void()> action);
    // Called when a card level-up request ends; nothing to do on the hub itself.
    void CallEndUpgrade() {}

    // The app runs the tutorial.
    bool isTutorial = false;

    engine::Ref<TopMenu> topMenu;
    engine::Ref<MsgCTRL> msgCTRL;
    // The toast.
    engine::Ref<game::MsgInfoController> MsgInfoController;
    engine::Ref<CollectionController> collectionController;
    engine::Ref<DetailsCardCtrl> detailsCardCtrl;
    engine::Ref<UpgradeController> upgradeController;
    engine::Ref<WindowLevelUP> windowLevelUP;
    engine::Ref<QuestController> questController;
    engine::Ref<RoadTrophy> roadTrophy;
    // The main menu page and its trophy road bar.
    engine::Ref<MainCtrl> mainCtrl;
    engine::Ref<game::RoadTrophyPreview> RoadTrophyPreview;
    // The chest opening screen and the prize summary it leads to.
    engine::Ref<game::AnimOpenChestController> AnimOpenChestController;
    // The shop page.
    engine::Ref<ShopCtrl> shopCtrl;
    engine::Ref<OpenChest> OpeningChest;
    engine::Ref<WelcomeLeague> welcomeLeague;
    engine::Ref<EndLeague> endLeague;
    engine::Ref<engine::GameObject> loading;
    // The menu frame (safe area); screens that cover the whole display hide it.
    engine::Ref<engine::GameObject> safeArea;
    engine::Ref<engine::GameObject> ui;        // root of the menu interface
    engine::Ref<engine::GameObject> tutorial;  // tutorial layer
    engine::Ref<engine::ui::Label> txtUserName;
};

}  // namespace game
