#pragma once
// The screen hub: holds the scene's pages, popups and overlays so any code reaches a screen
// through UiCtrl::ins and the screen's field; owns the full-screen loading overlay and the
// openers of the card upgrade page.
#include <functional>
#include <type_traits>

#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class CollectionController;
class DetailsCardCtrl;
class EndLeague;
class MsgCTRL;
class QuestController;
class RoadTrophy;
class TopMenu;
class UpgradeController;
class WelcomeLeague;
class WindowLevelUP;

class UiCtrl : public engine::Behaviour {
public:
    static inline UiCtrl* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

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

    // A screen template's hook (ScreenTemplate::OnBuilt) that fills one of the hub's fields with
    // the built screen's root component of the field's type (a GameObject field: the root), so
    // code keeps reaching the screen through UiCtrl::ins. Nothing happens without a hub.
    template <class T>
    static std::function<void(engine::GameObject&)> Publish(engine::Ref<T> UiCtrl::*field) {
        return [field](engine::GameObject& root) {
            if (!ins) return;
            if constexpr (std::is_same_v<T, engine::GameObject>) ins->*field = &root;
            else ins->*field = root.GetComponent<T>();
        };
    }

    engine::Ref<TopMenu> topMenu;
    engine::Ref<MsgCTRL> msgCTRL;
    engine::Ref<CollectionController> collectionController;
    engine::Ref<DetailsCardCtrl> detailsCardCtrl;
    engine::Ref<UpgradeController> upgradeController;
    engine::Ref<WindowLevelUP> windowLevelUP;
    engine::Ref<QuestController> questController;
    engine::Ref<RoadTrophy> roadTrophy;
    engine::Ref<WelcomeLeague> welcomeLeague;
    engine::Ref<EndLeague> endLeague;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::ui::Label> txtUserName;
};

}  // namespace game
