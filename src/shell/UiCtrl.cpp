#include "shell/UiCtrl.h"

#include <string>

#include "battle/GamePlay.h"
#include "battle/GameCTRL.h"
#include "cards/UpgradeController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/TournamentClassicCTRL.h"
#include "shell/DownBtns.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shop/CollectionController.h"
#include "shell/Authorization.h"
#include "shell/MainCtrl.h"
#include "shell/TopMenu.h"
#include "shop/CollectionController.h"
#include "shop/OfferController.h"
#include "social/InvaiteController.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

template <class T>
void ShowPage(const engine::Ref<T>& page, bool show) {
    if (page) Show(engine::Ref<engine::GameObject>(page->gameObject()), show);
}

}  // namespace

void UiCtrl::Init() {
    if (FactionBlessingPreviewController) FactionBlessingPreviewController->Init(false);
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    const bool played = user && user->myMetaData.PlayCount() != 0;
    if (OfferController* offers = OfferController::instance) {
        if (played)
            offers->Init();
        else
            offers->InitGroupOffer();
    }
    if (played) {
        isTutorial = false;
        Show(tutorial, false);
        Show(ui, true);
        if (GameCTRL* match = GameCTRL::ins) match->CheckToStartedGame();
        return;
    }
    isTutorial = true;
    Show(ui, false);
    Show(tutorial, true);
}

void UiCtrl::Loading(bool show) {
    if (loading && loading->activeSelf() != show) loading->SetActive(show);
}

void UiCtrl::ShowUpgradeUnit(UnitName unit) {
    if (upgradeController) upgradeController->Init(unit);
}

void UiCtrl::SetNextShowUpgrade(std::function<void()> action) {
    if (upgradeController && upgradeController->gameObject()->activeInHierarchy()) {
        upgradeController->SetNextPage(std::move(action));
        return;
    }
    if (action) action();
}

// ---- Overlays and tab pages --------------------------------------------------------------------

void UiCtrl::SetActiveSafeArea(bool show, const void* /*sender*/) {
    Show(safeArea, show);
    if (show) {
        if (PopUpCTRL* front = canvasWindow.get()) {
            PopUpOnBackCTRL* back = canvasWindowOnBack.get();
            front->SetActoveContent(!back || back->CanShowSafeArea());
        }
    } else {
        if (lastIsActive)
            if (PopUpCTRL* front = canvasWindow.get()) front->SetActoveContent(false);
        if (CollectionController* flyIn = collectionController.get()) flyIn->Kill();
    }
    lastIsActive = show;
}

namespace {
engine::Routine ShowLater(float delay, bool show, engine::Ref<engine::GameObject> object) {
    co_await engine::WaitForSeconds(delay);
    if (object && object->activeSelf() != show) object->SetActive(show);
}
}  // namespace

void UiCtrl::SetActiveAnyObject(float delay, bool show, engine::GameObject* object) {
    if (object) SetActiveAnyObject(delay, show, engine::Ref<engine::GameObject>(object));
}

void UiCtrl::SetActiveAnyObject(float delay, bool show, engine::Ref<engine::GameObject> object) {
    if (delay <= 0) {
        Show(object, show);
        return;
    }
    StartCoroutine(ShowLater(delay, show, std::move(object)));
}

void UiCtrl::RefreshThisPage() {
    if (downBtns)
        downBtns->Refresh();
    else
        engine::Log::Warning("UiCtrl: no tab bar in the scene to re-open the current tab");
}

void UiCtrl::DeActiveMain() { ShowPage(mainCtrl, false); }

void UiCtrl::DeActiveAll() {
    DeActiveMain();
    ShowPage(TournamentController, false);
}

void UiCtrl::GoMain() {
    DeActiveAll();
    ShowPage(mainCtrl, true);
    ShowPage(topMenu, true);
}

void UiCtrl::GoTournament() {
    DeActiveAll();
    if (TournamentController)
        TournamentController->Init();
    else
        engine::Log::Error("UiCtrl: no tournament list in the scene");
    ShowPage(topMenu, false);
}

void UiCtrl::ShowTournamentInfo() { Show(panelTournamentInfo, true); }

void UiCtrl::ShowEnterInvate() {
    if (game::InvaiteController* page = InvaiteController.get())
        page->Init();
    else
        engine::Log::Error("ShowEnterInvate: no invitation code page in the scene");
}

// ---- Battle view ------------------------------------------------------------------------------

void UiCtrl::ActiveGamePlay() {
    IsGamePlay = true;
    Show(tutorial, false);
    Show(mapGamePlay, true);
    Show(uiGamePlay, true);
}

void UiCtrl::GoGameTournament(Difficulty difficulty, const std::vector<Deck>& decks) {
    ActiveGamePlay();
    if (GameCTRL* match = GameCTRL::ins) match->StartGameTournament(difficulty, decks);
}

void UiCtrl::GoGame() {
    ActiveGamePlay();
    if (GameCTRL* match = GameCTRL::ins) match->StartGame();
}

void UiCtrl::GoTutorial() {
    isTutorial = true;
    DeActiveAll();
    ActiveUi(false);
    Show(tutorial, true);
    Show(mapGamePlay, true);
    Show(uiGamePlay, true);
    if (GameCTRL* match = GameCTRL::ins) match->StartTutorial();
}

void UiCtrl::GoMenu(bool isGamePlay) {
    IsGamePlay = false;
    Show(mapGamePlay, false);
    Show(uiGamePlay, false);
    if (GameCTRL::ins && GameCTRL::ins->IsTournament) return;
    ActiveUi(true);
    if (!isGamePlay && topMenu) topMenu->Init();
    SetActiveSafeArea(true, this);
}

void UiCtrl::GoSearch(bool isActive) {
    if (GamePlay* screens = GamePlay::Instance) screens->Search(isActive);
}

void UiCtrl::ActiveUi(bool isShow) {
    if (collectionController) collectionController->ChangeActive(isShow);
    Show(ui, isShow);
    isActive = isShow;
}

void UiCtrl::ShowPopupOffer() {
    // The offer popups are not part of this client yet; the rotation has nothing to show.
    engine::Log::Debug("UiCtrl: no offer popup to show");
}

}  // namespace game
