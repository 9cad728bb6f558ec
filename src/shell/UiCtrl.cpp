/*
 * Switches the scene between menu, battle and tutorial by showing and hiding layers, and passes
 * requests on to the page controllers it holds. Init decides between menu and tutorial. The tab
 * methods hide the pages first and then open one, and the match methods set the battle view before
 * calling the match controller. IsGamePlay, isTutorial, isActive and lastIsActive carry the
 * current mode between calls. Screen references may be empty, so they are tested before use, and a
 * missing screen usually just means that its step is skipped.
 */
#include "shell/UiCtrl.h"

#include <clocale>
#include <locale>
#include <string>

#include "battle/GameCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "cards/CardCtrl.h"
#include "cards/DescriptionCTRL.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/UpgradeController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Routine.h"
#include "engine/Show.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/RoadTrophy.h"
#include "progression/TournamentClassicCTRL.h"
#include "shell/Authorization.h"
#include "shell/DebugCTRL.h"
#include "shell/DownBtns.h"
#include "shell/MainCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/PurchaseWinCtrl.h"
#include "shell/RateUs.h"
#include "shell/SetUserName.h"
#include "shell/Splash.h"
#include "shell/TopMenu.h"
#include "shop/CollectionController.h"
#include "shop/DetailsChest.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"
#include "shop/PackOfferController.h"
#include "shop/ShopCtrl.h"
#include "social/InvaiteController.h"
#include "social/TopYesterday.h"

namespace game {

namespace {

using engine::Show;

// Takes the component's reference and switches the object it sits on; an empty reference is
// skipped before gameObject() is called on it.
template <class T>
void ShowPage(const engine::Ref<T>& page, bool show) {
    if (page) Show(engine::Ref<engine::GameObject>(page->gameObject()), show);
}

// The match controller's operations that the hub hands over to. They are called where the
// controller in this build has them; a build without one logs what was skipped.
template <class G>
bool MatchDebugMode(G* match) {
    // The test depends on G, so a controller without the method compiles to the other branch. In a
    // plain function the same expression would be a compile error, so these helpers have to stay
    // templates.
    if constexpr (requires { match->isDebugMode(); })
        return match && match->isDebugMode();
    else
        return false;
}

template <class G>
void MatchStartGame(G* match) {
    // The return inside leaves before the warning, so the warning covers two cases: a controller
    // type without the method, and a null `match`.
    if constexpr (requires { match->StartGame(); }) {
        if (match) return match->StartGame();
    }
    engine::Log::Warning("UiCtrl: the match controller cannot start a match against the bot");
}

template <class G>
void MatchStartTournament(G* match, Difficulty difficulty, const std::vector<Deck>& decks) {
    if constexpr (requires { match->StartGameTournament(difficulty, decks); }) {
        if (match) return match->StartGameTournament(difficulty, decks);
    }
    engine::Log::Warning("UiCtrl: the match controller cannot start a tournament match (difficulty " +
                         std::to_string(static_cast<int>(difficulty)) + ", " + std::to_string(decks.size()) + " decks)");
}

template <class G>
void MatchStartTutorial(G* match) {
    if constexpr (requires { match->StartTutorial(); }) {
        if (match) return match->StartTutorial();
    }
    engine::Log::Warning("UiCtrl: the match controller cannot start the tutorial match");
}

template <class G>
void MatchCheckToStartedGame(G* match) {
    // No warning here: without the method or the controller the check is silently left out.
    if constexpr (requires { match->CheckToStartedGame(); }) {
        if (match) match->CheckToStartedGame();
    }
}

// The parameters are taken by value because the routine is suspended while it waits. Its frame
// then holds its own copies, where a reference could outlive the caller's variable.
engine::Routine SetActiveLater(float seconds, bool active, engine::Ref<engine::GameObject> object) {
    co_await engine::WaitForSeconds(seconds);
    Show(object, active);
}

// Points into the live Authorization object and is null without one, so callers fetch it for each
// use and test it instead of keeping it.
const profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

// An offer the popup may show: there, active, not bought and not ended.
bool CanShow(const OfferController::Offers& offers) {
    // Just the first entry counts: a showable offer further back in the list is not considered.
    if (offers.empty() || !offers.front()) return false;
    const OfferData& offer = *offers.front();
    return offer.IsActive && !offer.Buyed && !offer.IsEndTime();
}

void StoreOfferIndex(int index) {
    engine::PlayerPrefs::SetInt(UiCtrl::kIndexShowOffer, index);
    engine::PlayerPrefs::Save();
}

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------

void UiCtrl::Awake() {
    engine::RegisterInstance(ins, this);
    // Keeps the decimal separator a point in both the C functions and the C++ streams. Streams
    // built before this call keep the locale they were made with.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    // The name has to match the string that Init gives to Invoke, and it must be registered before
    // that call.
    RegisterMethod("ShowPopUp", [this] { ShowPopUp(); });
}

void UiCtrl::Start() {
    if (splash) Show(engine::Ref<engine::GameObject>(splash->gameObject()), true);
}

void UiCtrl::Update() {
    // GetKeyDown comes second, so during a match the key is not even read.
    if (IsGamePlay || !engine::Keyboard::GetKeyDown(engine::KeyCode::Escape)) return;
    if (!msgCTRL) {
        engine::Log::Warning("UiCtrl: no message box to ask before quitting");
        return;
    }
    // The answer comes back through the callback, which captures nothing and so does not depend on
    // the hub still being there. Any answer but yes leaves the game running.
    msgCTRL->Init(kQuitTitle, kQuitMessage, MsgType::question,
                  [](bool yes) {
                      if (yes) engine::Application::Quit();
                  },
                  true, std::nullopt, std::string("بله"), std::string("خیر"));
}

// ---- End of start-up ---------------------------------------------------------------------------

bool UiCtrl::DebugFlag() const { return MatchDebugMode(GameCTRL::ins); }

game::OfferController* UiCtrl::Offers() const { return OfferController.get(); }

void UiCtrl::Init() {
    const profile* user = User();
    const bool debug = DebugFlag();
    // A registered instance replaces the reference held so far; without one the old reference
    // stays.
    if (DebugCTRL::instance) debugCTRL = DebugCTRL::instance;
    if (game::OfferController::instance) OfferController = game::OfferController::instance;
    DeActiveAll();
    if (canvasWindow) canvasWindow->Init();
    if (debugCTRL) debugCTRL->SetActive(debug);

    // A missing profile counts as not played. For example, a PlayCount of 0 with debug off leads
    // to the tutorial, while a PlayCount of 3, or debug mode with any count, leads to the menu.
    const bool played = user && user->myMetaData.PlayCount() != 0;
    if (played || debug) {
        isTutorial = false;
        if (game::OfferController* offers = Offers()) offers->Init();
        SetCupIcon();
        // Lays out the bars and pages before GoMenu initialises the top bar and the tab bar on
        // them.
        SetDefult();
        if (FactionBlessingPreviewController) FactionBlessingPreviewController->Init(false);
        GoMenu(false);
        MatchCheckToStartedGame(GameCTRL::ins);
        // The splash is still up here, as ShowPopUp is what hides it. The tutorial branch below
        // never calls ShowPopUp and therefore hides the splash itself.
        Invoke("ShowPopUp", 1.0f);
        return;
    }
    if (game::OfferController* offers = Offers()) offers->InitGroupOffer();
    if (splash) Show(engine::Ref<engine::GameObject>(splash->gameObject()), false);
    GoTutorial();
}

void UiCtrl::ShowPopUp() {
    if (splash) Show(engine::Ref<engine::GameObject>(splash->gameObject()), false);
    if (AUDGanerate::ins) AUDGanerate::ins->PlayMenu();
    if (rateUs) rateUs->init();
    ShowPopupOffer();
}

void UiCtrl::SetDefult() {
    Show(tutorial, false);
    ShowPage(topMenu, true);
    ShowPage(mainCtrl, true);
    ShowPage(downBtns, true);
    Show(uiGamePlay, false);
    Show(mapGamePlay, false);
    ShowPage(cardCtrl, false);
    ShowPage(shopCtrl, false);
    ShowPage(detailsCardCtrl, false);
    ActiveUi(true);
}

void UiCtrl::SetCupIcon() {
    if (!txtCupIcon) return;
    const RoadTrophy* road = roadTrophy.get();
    // No trophy road, no season on it and a league of 0 all count as not being in a league.
    const bool noLeague = !road || !road->Seasion || road->Seasion->League == 0;
    const std::string text = "<size=130%><sprite=" + std::string(noLeague ? "3" : "9") + "></size>";
    // Sets the text only when it differs, so repeated calls leave the label alone.
    if (txtCupIcon->text() != text) txtCupIcon->SetText(text);
}

// ---- Navigation --------------------------------------------------------------------------------

void UiCtrl::GoMenu(bool isGamePlay) {
    IsGamePlay = false;
    Show(mapGamePlay, false);
    Show(uiGamePlay, false);
    // Placed after the battle layers are hidden, so a tournament match still leaves the battle
    // view, but the menu interface, the bars and the offers are not touched.
    if (GameCTRL::ins && GameCTRL::ins->IsTournament) return;
    ActiveUi(true);
    if (!isGamePlay && topMenu) topMenu->Init();
    CheckPopUp();
    ShowOffer();
    SetActiveSafeArea(true);
    if (downBtns) downBtns->Init();
    // The top bar test above and this one are opposites: a call with false initialises the bar, a
    // call with true checks the rating prompt.
    if (isGamePlay && rateUs) rateUs->CheckForLike();
}

void UiCtrl::CheckPopUp() {
    if (!topYesterday) return;
    topYesterday->PageTop(LeaderBord::KZD_AmatureDay, false);
    topYesterday->PageTop(LeaderBord::KZD_LegendTotal, false);
}

void UiCtrl::GoMain() {
    // Has to come first: it also hides the main page, so running it after Init would close the
    // page just opened. The other tabs follow the same order.
    DeActiveAll();
    if (mainCtrl) mainCtrl->Init();
    if (topMenu) {
        topMenu->SetActive(true);
        topMenu->ShowCrystal(false);
    }
}

void UiCtrl::GoShop() {
    DeActiveAll();
    if (shopCtrl) shopCtrl->Init();
    if (topMenu) {
        topMenu->SetActive(true);
        topMenu->ShowCrystal(true);
    }
}

void UiCtrl::GoCard() {
    DeActiveAll();
    if (cardCtrl) cardCtrl->Init();
    if (topMenu) {
        topMenu->SetActive(true);
        topMenu->ShowCrystal(false);
    }
}

void UiCtrl::GoTournament() {
    DeActiveAll();
    // A missing list is logged, whereas the other tabs pass over a missing page silently.
    if (TournamentController)
        TournamentController->Init();
    else
        engine::Log::Error("UiCtrl: no tournament list in the scene");
    if (topMenu) topMenu->SetActive(false);
}

void UiCtrl::DeActiveMain() { ShowPage(mainCtrl, false); }

// Leaves the top bar and the tab bar as they are, which is why each tab method sets the top bar
// itself afterwards.
void UiCtrl::DeActiveAll() {
    Show(detailChest, false);
    DeActiveMain();
    ShowPage(cardCtrl, false);
    ShowPage(shopCtrl, false);
    ShowPage(TournamentController, false);
    Show(setting, false);
}

void UiCtrl::ActiveUi(bool show) {
    if (collectionController) collectionController->ChangeActive(show);
    Show(ui, show);
    // Records the requested state even when `ui` is empty.
    isActive = show;
    if (debugCTRL && DebugFlag()) debugCTRL->ChangeMode(show);
}

void UiCtrl::ActiveGamePlay() {
    // Stays set until GoMenu clears it, and blocks the back key in Update meanwhile.
    IsGamePlay = true;
    Show(tutorial, false);
    Show(mapGamePlay, true);
    Show(uiGamePlay, true);
}

void UiCtrl::GoGame() {
    // Shows the boards and the battle interface first, so they are active by the time the
    // controller starts the match.
    ActiveGamePlay();
    MatchStartGame(GameCTRL::ins);
}

void UiCtrl::GoGameTournament(Difficulty difficulty, const std::vector<Deck>& decks) {
    ActiveGamePlay();
    MatchStartTournament(GameCTRL::ins, difficulty, decks);
}

void UiCtrl::GoTutorial() {
    // Init clears this flag on its menu branch; OpenWinSetName passes it on to the name window.
    isTutorial = true;
    DeActiveAll();
    ActiveUi(false);
    Show(tutorial, true);
    Show(mapGamePlay, true);
    Show(uiGamePlay, true);
    MatchStartTutorial(GameCTRL::ins);
}

void UiCtrl::ActiveDownUp() {
    ShowPage(topMenu, true);
    ShowPage(downBtns, true);
    ShowPage(mainCtrl, true);
}

void UiCtrl::DeActiveDownUp() {
    ShowPage(topMenu, false);
    ShowPage(downBtns, false);
}

void UiCtrl::DeActivePurchaseWin() {
    if (purchaseWinCtrl) purchaseWinCtrl->Init(false);
}

void UiCtrl::LoadMain() {
    if (mainCtrl) mainCtrl->Init();
}

void UiCtrl::RefreshThisPage() {
    if (downBtns) downBtns->Refresh();
}

void UiCtrl::StartGame() {
    // The match controller is reached through GameCTRL::ins; nothing else to cache.
}

// ---- Openers -----------------------------------------------------------------------------------

void UiCtrl::OpenWinSetName() {
    if (setUserName) setUserName->Init(isTutorial);
}

void UiCtrl::ShowEnterInvate() {
    if (InvaiteController) InvaiteController->Init();
}

void UiCtrl::ShowUpgradeUnit(UnitName unit) {
    if (upgradeController) upgradeController->Init(unit);
}

void UiCtrl::SetNextShowUpgrade(std::function<void()> action) {
    // activeInHierarchy is also false when a parent is hidden, so an upgrade page inside a hidden
    // layer does not hold the action back.
    if (upgradeController && upgradeController->gameObject()->activeInHierarchy()) {
        upgradeController->SetNextPage(std::move(action));
        // Needed because `action` has been moved from and must not be tested or called below. An
        // empty action is skipped there.
        return;
    }
    if (action) action();
}

void UiCtrl::ClickShowPopupOffer(std::shared_ptr<OfferData> offer) {
    if (OfferDaryad) OfferDaryad->Init(std::move(offer));
}

void UiCtrl::ClickShowPopupOffer(ShopSKU sku) {
    if (sku == ShopSKU::Starter && OfferStarter) OfferStarter->Init();
}

void UiCtrl::ShowTournamentInfo() { Show(panelTournamentInfo, true); }

void UiCtrl::SetDetailsCard(bool show) { ShowPage(detailsCardCtrl, show); }

void UiCtrl::GoDetailsChest(const Chest& chest) {
    if (detailsChest) detailsChest->init(chest);
}

void UiCtrl::GoDescription(UnitName unit) {
    if (descriptionCTRL) descriptionCTRL->Init(unit);
}

void UiCtrl::GoDescription(HeroType hero) {
    if (descriptionCTRL) descriptionCTRL->Init(hero);
}

void UiCtrl::GoSearch(bool show) {
    Show(uiGamePlay, true);
    // The opponent search is the battle interface's own screen.
    engine::Log::Warning(std::string("UiCtrl: the battle interface has no opponent search to ") + (show ? "open" : "close"));
}

// ---- Offers ------------------------------------------------------------------------------------

void UiCtrl::ShowOffer() {
    const profile* user = User();
    // Hides the icon but never shows it again; without a profile it stays as it is.
    if (user && user->IsBuyItem("Starter")) Show(iconStarterPack, false);
    if (mainCtrl) mainCtrl->RefreshOffer();
    if (shopCtrl) shopCtrl->RefreshOffer();
}

void UiCtrl::ShowPopupOffer() {
    // The stored number says where the search starts, and a step with nothing to show falls
    // through to the next in the same call. For example, with 1 stored and the legendary offer
    // ended, the epic offer is tried at once and, if shown, 0 is stored. The preference is written
    // only after a popup was requested, so a call that shows nothing leaves it unchanged.
    int index = engine::PlayerPrefs::GetInt(kIndexShowOffer, 0);
    if (index == 0) {
        const profile* user = User();
        // An unknown profile is treated as not having bought the starter pack.
        if (!user || !user->IsBuyItem("Starter")) {
            ClickShowPopupOffer(ShopSKU::Starter);
            StoreOfferIndex(1);
            return;
        }
        index = 1;
    }
    game::OfferController* offers = Offers();
    if (index == 1) {
        if (offers) {
            OfferController::Offers legendary = offers->GetData(TypeOffer::Card, Rarity::Legendary);
            if (CanShow(legendary)) {
                ClickShowPopupOffer(legendary.front());
                StoreOfferIndex(2);
                return;
            }
        }
        // Moves the local index alone; the stored one keeps its value unless the epic offer is
        // shown.
        index = 2;
    }
    if (index == 2 && offers) {
        OfferController::Offers epic = offers->GetData(TypeOffer::Card, Rarity::epic);
        if (CanShow(epic)) {
            ClickShowPopupOffer(epic.front());
            StoreOfferIndex(0);
        }
    }
}

// ---- Overlays ----------------------------------------------------------------------------------

void UiCtrl::Loading(bool show) { Show(loading, show); }

void UiCtrl::SetActiveSafeArea(bool show, const void* /*sender*/) {
    Show(safeArea, show);
    if (show) {
        if (canvasWindow) {
            // Without a back layer there is nothing to wait for, so the front windows may return.
            const bool backClear = !canvasWindowOnBack || canvasWindowOnBack->CanShowSafeArea();
            canvasWindow->SetActoveContent(backClear);
        }
    } else {
        // Tests the value of the previous call. After true, false, false only the first false
        // reaches SetActoveContent, so a repeated hide does not ask the front layer to store its
        // windows a second time.
        if (lastIsActive && canvasWindow) canvasWindow->SetActoveContent(false);
        if (collectionController) collectionController->Kill();
    }
    // Must stay last, since the branch above still needs the old value.
    lastIsActive = show;
}

void UiCtrl::ForceCanvasWindowsOff() {
    if (!canvasWindow) return;
    engine::Transform& layer = canvasWindow->transform();
    // Switches the children directly instead of through SetActoveContent. The layer object itself
    // stays active, and children that are already hidden are simply set again.
    for (int i = 0; i < layer.childCount(); ++i) layer.GetChild(i)->gameObject()->SetActive(false);
}

void UiCtrl::ForceUpdateCanvas() { engine::ui::Canvas::ForceUpdateCanvases(); }

void UiCtrl::SetActiveAnyObject(float seconds, bool active, engine::Ref<engine::GameObject> object) {
    // Each call starts a routine of its own and nothing here cancels an earlier one, so for one
    // object the call whose delay ends last decides the final state.
    StartCoroutine(SetActiveLater(seconds, active, std::move(object)));
}

}  // namespace game
