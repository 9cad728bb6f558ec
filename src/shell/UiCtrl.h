#pragma once
// The screen hub: holds every menu page, popup, overlay and battle layer of the scene, so any code
// reaches a screen through UiCtrl::ins and the screen's field. It switches between the menu, the
// battle and the tutorial, opens the main tabs, runs the end of start-up, shows one offer popup on
// menu entry, owns the loading overlay and the safe-area frame, and asks before quitting when the
// back key is pressed outside a match.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "ai/Difficulty.h"
#include "backend/Deck.h"
#include "battle/actors/HeroType.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "shop/ShopSKU.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class ButtonClickController;
class DetailOffer;
class InfoOffer;
class LeaderBordController;
class PreviewSeasonPassController;
class ProfileController;
class SeasonPassCTRL;
class ShowCardWithRarity;

class AnimOpenChestController;
class CardCtrl;
class Chest;
class clanCtrl;
class CollectionController;
class DebugCTRL;
class DescriptionCTRL;
class DetailsCardCtrl;
class DetailPrize;
class DetailsChest;
class DownBtns;
class EndLeague;
class EventCtrl;
class FactionBlessingPreviewController;
class FactionBlessingWindowController;
class FreeCoinController;
class GetPrizeDaily;
class InvaiteController;
class MainCtrl;
class MsgCTRL;
class MsgInfoController;
class OfferController;
class OfferData;
class OpenChest;
class PackOfferController;
class StaticGameplayAnimCTRL;
class PopUpCTRL;
class PopUpConfirmingPurchase;
class PopUpOnBackCTRL;
class PurchaseWinCtrl;
class QuestController;
class RateUs;
class RoadTrophy;
class RoadTrophyPreview;
class SetUserName;
class ShopCtrl;
class Splash;
class TopMenu;
class TopYesterday;
class TournamentClassicCTRL;
class UpgradeController;
class WelcomeLeague;
class WindowLevelUP;
class WindowTournamentClassic;
class applayGiftCode;

class UiCtrl : public engine::Behaviour {
public:
    static inline UiCtrl* ins = nullptr;

    // Registers the hub, makes number formatting and parsing culture-independent (the classic
    // C and C++ locales) and names ShowPopUp for its delayed call.
    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }
    // Shows the splash when it is hidden; the splash runs the start-up from there.
    void Start() override;
    // The back key outside a match asks whether to quit.
    void Update() override;

    // ---- End of start-up ------------------------------------------------------------------------
    // Run once the profile is applied (or when a pending A/B-test group request ends): every page
    // hidden, the front popup layer reset, the debug page set from the debug flag; then, for a
    // player who has played a match (or in debug mode), the card offers, the menu, the interrupted
    // match's report and ShowPopUp one second later; for a new player the group offers and the
    // tutorial.
    void Init();
    // The splash hidden, the menu music, the rating prompt prepared and the offer popup.
    void ShowPopUp();
    // The menu layout: tutorial layer hidden; top bar, main page and tab bar shown; battle layers,
    // card page, shop and card details hidden; the menu interface shown.
    void SetDefult();
    // The cup glyph: sprite 3 before the player enters a league, else sprite 9.
    void SetCupIcon();

    // ---- Navigation ------------------------------------------------------------------------------
    // Back from a match (isGamePlay) or to the menu: battle layers hidden; in a classic-tournament
    // match nothing more. Otherwise the menu interface, the top bar re-initialised unless coming
    // from a match, the past-leaderboard check, the offer icons, the safe-area frame, the tab bar
    // on the main tab, and after a match the rating prompt check.
    void GoMenu(bool isGamePlay);
    // The yesterday's-top page asked for both boards without opening it.
    void CheckPopUp();
    // The four tabs: every page hidden, the tab's page opened, the top bar and the crystal counter
    // as the tab wants them (the tournament tab hides the bar and leaves the counter).
    void GoMain();
    void GoShop();
    void GoCard();
    void GoTournament();
    // Hide the main page; hide the chest detail, main, card, shop, tournament and settings pages.
    void DeActiveMain();
    void DeActiveAll();
    // The menu interface and the reward fly-in layer with it; in debug mode the debug page's mode.
    void ActiveUi(bool show);
    // The battle view: IsGamePlay set, the tutorial layer hidden, the battle boards and the battle
    // interface shown.
    void ActiveGamePlay();
    // The battle view, then the match controller's start of a match against the bot.
    void GoGame();
    // A classic tournament match at that bot difficulty against one of the decks: the battle view,
    // then the match controller's tournament start.
    void GoGameTournament(Difficulty difficulty, const std::vector<Deck>& decks);
    // The tutorial: every page and the menu interface hidden, the tutorial layer and both battle
    // layers shown, then the scripted first match.
    void GoTutorial();
    // Top bar, tab bar and main page shown / top bar and tab bar hidden (control bindings).
    void ActiveDownUp();
    void DeActiveDownUp();
    // The purchase placeholder page hidden.
    void DeActivePurchaseWin();
    void GoDetailsCard() { DeActivePurchaseWin(); }
    void LoadMain();
    // Re-selects the current tab.
    void RefreshThisPage();
    // Only caches the match controller.
    void StartGame();

    // ---- Openers ---------------------------------------------------------------------------------
    void OpenWinSetName();
    void ShowEnterInvate();
    // Opens the card upgrade page for the unit.
    void ShowUpgradeUnit(UnitName unit);
    // While the upgrade page is shown the action runs when it closes; otherwise at once.
    void SetNextShowUpgrade(std::function<void()> action);
    // Called when a card level-up request ends; nothing to do on the hub itself.
    void CallEndUpgrade() {}
    // The offer pack popup with that offer; the starter pack for Starter (other SKUs do nothing).
    void ClickShowPopupOffer(std::shared_ptr<OfferData> offer);
    void ClickShowPopupOffer(ShopSKU sku);
    // The tournament's information popup.
    void ShowTournamentInfo();
    void SetDetailsCard(bool show);
    void GoDetailsChest(const Chest& chest);
    void GoDescription(UnitName unit);
    void GoDescription(HeroType hero);
    // The opponent search of the battle interface, opened or closed.
    void GoSearch(bool show);

    // ---- Offers ----------------------------------------------------------------------------------
    // The starter icon hidden once "Starter" is bought; the offer icons of the main page and the
    // shop rebuilt. BuyOffer and EndTimeOffer: the same, after a purchase and when an offer ends.
    void ShowOffer();
    void BuyOffer() { ShowOffer(); }
    void EndTimeOffer() { ShowOffer(); }
    // At most one popup per call, rotating under "indexShowOffer": the starter pack (unless bought),
    // the first legendary card offer, the first epic card offer, each only while it is active, not
    // bought and not ended.
    void ShowPopupOffer();
    static constexpr const char* kIndexShowOffer = "indexShowOffer";

    // ---- Overlays --------------------------------------------------------------------------------
    // Show or hide the full-screen loading overlay: screens show it before a server request and
    // hide it in the answer handler.
    void Loading(bool show);
    void StartLoading() { Loading(true); }
    void EndLoading() { Loading(false); }
    // The safe-area frame. true: shown, and the front-layer windows remembered earlier re-opened
    // (or, while a back-layer window is open, remembered anew and hidden). false: hidden; when the
    // last call was true the open front-layer windows are remembered and hidden; the reward
    // fly-ins stop. The value is kept in lastIsActive; `sender` is not used.
    void SetActiveSafeArea(bool show, const void* sender = nullptr);
    // Every child of the front popup layer hidden; an immediate layout pass of every canvas.
    void ForceCanvasWindowsOff();
    void ForceUpdateCanvas();
    // Shows or hides the object after `seconds` of game time (a routine of the hub).
    void SetActiveAnyObject(float seconds, bool active, engine::Ref<engine::GameObject> object);
    void SetActiveAnyObject(float seconds, bool active, engine::GameObject* object) {
        if (object) SetActiveAnyObject(seconds, active, engine::Ref<engine::GameObject>(object));
    }

    // ---- State -----------------------------------------------------------------------------------
    // The app runs the tutorial.
    bool isTutorial = false;
    // The battle view is shown; the back key is ignored while it is.
    bool IsGamePlay = false;
    // The menu interface is shown.
    bool isActive = false;
    // The last value given to SetActiveSafeArea.
    bool lastIsActive = true;

    // The quit question of the back key.
    static constexpr const char* kQuitTitle = "خروج";
    static constexpr const char* kQuitMessage = "مطمئنی که میخوای از بازی خارج بشی؟";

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

    // ---- Menu pages and bars ----
    engine::Ref<game::MainCtrl> mainCtrl;
    engine::Ref<ShopCtrl> shopCtrl;
    engine::Ref<CardCtrl> cardCtrl;
    // The classic tournament list, its window and its information popup.
    engine::Ref<TournamentClassicCTRL> TournamentController;
    engine::Ref<TopMenu> topMenu;
    engine::Ref<DownBtns> downBtns;
    engine::Ref<engine::GameObject> setting;
    engine::Ref<RateUs> rateUs;
    engine::Ref<SetUserName> setUserName;
    engine::Ref<engine::GameObject> loginCtrl;
    engine::Ref<game::clanCtrl> clanCtrl;
    engine::Ref<EventCtrl> eventCtrl;
    engine::Ref<PurchaseWinCtrl> purchaseWinCtrl;
    engine::Ref<Splash> splash;
    engine::Ref<engine::GameObject> ForceUpdate;

    // ---- Popups and details ----
    engine::Ref<MsgCTRL> msgCTRL;
    // The toast.
    engine::Ref<game::MsgInfoController> MsgInfoController;
    engine::Ref<WindowLevelUP> windowLevelUP;
    engine::Ref<DetailsCardCtrl> detailsCardCtrl;
    engine::Ref<DetailsChest> detailsChest;
    engine::Ref<DescriptionCTRL> descriptionCTRL;
    engine::Ref<UpgradeController> upgradeController;
    engine::Ref<game::ShowCardWithRarity> ShowCardWithRarity;
    engine::Ref<game::ButtonClickController> TabCardDetail;
    engine::Ref<OpenChest> OpeningChest;
    // The chest opening screen and the prize summary it leads to.
    engine::Ref<game::AnimOpenChestController> AnimOpenChestController;
    // The reward fly-in layer.
    engine::Ref<CollectionController> collectionController;
    // The claim window of the previous period's gifts.
    engine::Ref<game::GetPrizeDaily> GetPrizeDaily;
    // The chest preview of a prize row.
    engine::Ref<game::DetailPrize> DetailPrize;
    engine::Ref<game::InfoOffer> InfoOffer;
    engine::Ref<game::DetailOffer> DetailOffer;
    // The offer pack popups: a card offer, and the starter pack.
    engine::Ref<PackOfferController> OfferDaryad;
    engine::Ref<PackOfferController> OfferStarter;
    engine::Ref<engine::GameObject> iconStarterPack;
    engine::Ref<engine::GameObject> iconPackOffer1;
    engine::Ref<engine::GameObject> BanerDaryad;
    engine::Ref<game::PopUpConfirmingPurchase> PopUpConfirmingPurchase;
    engine::Ref<engine::GameObject> CheckBuyLose;
    engine::Ref<QuestController> questController;
    engine::Ref<game::ProfileController> Profile;
    engine::Ref<game::InvaiteController> InvaiteController;
    // The gift-code page and the free-coins page.
    engine::Ref<game::applayGiftCode> applayGiftCode;
    engine::Ref<game::FreeCoinController> FreeCoinController;
    engine::Ref<TopYesterday> topYesterday;
    engine::Ref<game::LeaderBordController> LeaderBordController;
    engine::Ref<RoadTrophy> roadTrophy;
    // The main menu's trophy road bar.
    engine::Ref<game::RoadTrophyPreview> RoadTrophyPreview;
    engine::Ref<WelcomeLeague> welcomeLeague;
    engine::Ref<EndLeague> endLeague;
    engine::Ref<game::SeasonPassCTRL> SeasonPassCTRL;
    engine::Ref<game::PreviewSeasonPassController> PreviewSeasonPassController;
    engine::Ref<game::FactionBlessingWindowController> FactionBlessingWindowController;
    engine::Ref<game::FactionBlessingPreviewController> FactionBlessingPreviewController;
    engine::Ref<game::WindowTournamentClassic> WindowTournamentClassic;
    engine::Ref<engine::GameObject> panelTournamentInfo;
    // The battle interface's controller and the board decorations' holder.
    engine::Ref<engine::GameObject> GamePlay;
    engine::Ref<engine::GameObject> StaticGameplayAnim;
    engine::Ref<game::OfferController> OfferController;

    // ---- Layers ----
    // The front and back popup layers.
    engine::Ref<PopUpCTRL> canvasWindow;
    engine::Ref<PopUpOnBackCTRL> canvasWindowOnBack;
    // The menu frame (safe area); screens that cover the whole display hide it.
    engine::Ref<engine::GameObject> safeArea;
    engine::Ref<engine::GameObject> ui;           // root of the menu interface
    engine::Ref<engine::GameObject> uiGamePlay;   // battle interface
    engine::Ref<engine::GameObject> mapGamePlay;  // battle boards
    engine::Ref<engine::GameObject> tutorial;     // tutorial layer
    engine::Ref<engine::GameObject> loading;      // full-screen loading overlay
    engine::Ref<engine::GameObject> detailChest;
    engine::Ref<engine::GameObject> ligin;

    // The holder of the board decorations' entry and exit moves.
    engine::Ref<game::StaticGameplayAnimCTRL> StaticGameplayAnim_;

    // ---- Labels ----
    engine::Ref<engine::ui::Label> txtUserName;
    engine::Ref<engine::ui::Label> txtCupIcon;
    engine::Ref<engine::ui::Label> txtFPS;

    // ---- Cached at Init ----
    engine::Ref<DebugCTRL> debugCTRL;

private:
    bool DebugFlag() const;
    game::OfferController* Offers() const;
};

}  // namespace game
