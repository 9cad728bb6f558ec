#pragma once
// The screen hub: holds the scene's pages, popups and overlays so any code reaches a screen
// through UiCtrl::ins and the screen's field; runs the end of start-up, owns the full-screen
// loading overlay, the safe-area frame, the openers of the card upgrade page and of the classic
// tournament, and the switch to the battle view for a tournament match.
#include <functional>
#include <type_traits>
#include <vector>

#include "ai/Difficulty.h"
#include "backend/Deck.h"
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

class AnimOpenChestController;
class ButtonClickController;
class CollectionController;
class DetailsCardCtrl;
class DownBtns;
class EndLeague;
class FactionBlessingPreviewController;
class FactionBlessingWindowController;
class InvaiteController;
class LeaderBordController;
class MainCtrl;
class MsgCTRL;
class MsgInfoController;
class OpenChest;
class PreviewSeasonPassController;
class ProfileController;
class QuestController;
class RoadTrophy;
class RoadTrophyPreview;
class StaticGameplayAnimCTRL;
class PopUpCTRL;
class PopUpOnBackCTRL;
class SeasonPassCTRL;
class ShopCtrl;
class ShowCardWithRarity;
class TopMenu;
class TournamentClassicCTRL;
class UpgradeController;
class WelcomeLeague;
class WindowLevelUP;
class WindowTournamentClassic;

class UiCtrl : public engine::Behaviour {
public:
    static inline UiCtrl* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // End of start-up, run once the profile is applied (or when a pending A/B-test group request
    // ends): the booster preview refreshed without its window, the offer pass (the group offers
    // alone for a new player), then the main menu for a player who has played a match, else the
    // tutorial layer.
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

    // The safe-area frame, hidden by full-screen pages while they are open. Shown: the frame, then
    // the front-layer windows remembered earlier when no back-layer window is open (with one open
    // they are remembered anew and hidden). Hidden: the frame; the front-layer windows are
    // remembered and hidden when the frame was shown before; the running reward fly-ins stop.
    // The value is kept in lastIsActive. `sender` is not used.
    void SetActiveSafeArea(bool show, const void* sender = nullptr);
    // Shows or hides the object after `delay` seconds of game time, at once for 0 (a routine of
    // the hub, so it is dropped when the hub goes; an object gone by then is left alone).
    void SetActiveAnyObject(float delay, bool show, engine::GameObject* object);
    void SetActiveAnyObject(float delay, bool show, engine::Ref<engine::GameObject> object);
    // Re-opens the current bottom-tab screen (DownBtns::Refresh).
    void RefreshThisPage();
    // Hide the main page; hide every tab page the hub holds (the main page and the tournament).
    void DeActiveMain();
    void DeActiveAll();
    // The main tab: every page hidden, the main page and the top bar shown.
    void GoMain();
    // The tournament tab: every page hidden, the tournament list opened, the top bar hidden.
    void GoTournament();
    // The tournament's information popup.
    void ShowTournamentInfo();
    // The invitation code entry page (InvaiteController::Init); logged when the scene has none.
    void ShowEnterInvate();
    // The battle view: IsGamePlay set, the tutorial layer hidden, the battle boards and the battle
    // interface shown.
    void ActiveGamePlay();
    // A classic tournament match at that bot difficulty against one of the decks: the battle view,
    // then the match controller's tournament start.
    void GoGameTournament(Difficulty difficulty, const std::vector<Deck>& decks);
    // The battle button: the battle view, then a normal match.
    void GoGame();
    // The scripted first match: every page and the menu hidden, the tutorial layer and the battle.
    void GoTutorial();
    // Back to the menu: the battle view hidden; in a tournament match nothing more; otherwise the
    // menu shown, the top bar refreshed unless coming from a match, the safe area back.
    void GoMenu(bool isGamePlay);
    // The opponent-search screen shown or hidden.
    void GoSearch(bool isActive);
    // The menu interface and the fly-in layer with it.
    void ActiveUi(bool isShow);
    // The next offer popup of the rotation.
    void ShowPopupOffer();

    // The app runs the tutorial.
    bool isTutorial = false;
    // The battle view is shown.
    bool IsGamePlay = false;
    // The menu interface is shown.
    bool isActive = true;
    // The last value given to SetActiveSafeArea.
    bool lastIsActive = true;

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
    // The season-pass screen and its main-menu tile.
    engine::Ref<game::SeasonPassCTRL> SeasonPassCTRL;
    engine::Ref<game::PreviewSeasonPassController> PreviewSeasonPassController;
    // The chest opening screen and the prize summary it leads to.
    engine::Ref<game::AnimOpenChestController> AnimOpenChestController;
    // The shop page.
    engine::Ref<ShopCtrl> shopCtrl;
    engine::Ref<OpenChest> OpeningChest;
    engine::Ref<WelcomeLeague> welcomeLeague;
    engine::Ref<EndLeague> endLeague;
    // The classic tournament list, its window and its information popup.
    engine::Ref<TournamentClassicCTRL> TournamentController;
    engine::Ref<game::WindowTournamentClassic> WindowTournamentClassic;
    engine::Ref<engine::GameObject> panelTournamentInfo;
    // The faction booster's preview (the holder of the current booster) and its window.
    engine::Ref<game::FactionBlessingPreviewController> FactionBlessingPreviewController;
    engine::Ref<game::FactionBlessingWindowController> FactionBlessingWindowController;
    // The invitation code entry page.
    engine::Ref<game::InvaiteController> InvaiteController;
    // The leaderboard page and the profile popup of any player.
    engine::Ref<game::LeaderBordController> LeaderBordController;
    engine::Ref<ProfileController> Profile;
    engine::Ref<engine::GameObject> loading;
    // The front and the back popup layers.
    engine::Ref<PopUpCTRL> canvasWindow;
    engine::Ref<PopUpOnBackCTRL> canvasWindowOnBack;
    engine::Ref<game::DownBtns> downBtns;
    // The cards tab of the tab bar (its badge counts new cards).
    engine::Ref<ButtonClickController> TabCardDetail;
    // The popup listing the cards of a rarity, or the heroes.
    engine::Ref<game::ShowCardWithRarity> ShowCardWithRarity;
    // The menu frame (safe area); screens that cover the whole display hide it.
    engine::Ref<engine::GameObject> safeArea;
    engine::Ref<engine::GameObject> ui;        // root of the menu interface
    engine::Ref<engine::GameObject> tutorial;  // tutorial layer
    engine::Ref<engine::GameObject> uiGamePlay;   // battle interface
    engine::Ref<engine::GameObject> mapGamePlay;  // battle boards
    // The holder of the board decorations' entry and exit moves.
    engine::Ref<game::StaticGameplayAnimCTRL> StaticGameplayAnim_;
    engine::Ref<engine::ui::Label> txtUserName;
};

}  // namespace game
