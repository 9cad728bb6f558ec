#include "shell/UiCtrl.h"

#include <string>

#include "cards/UpgradeController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progression/TournamentClassicCTRL.h"
#include "shell/Authorization.h"
#include "shell/MainCtrl.h"
#include "shell/TopMenu.h"
#include "shop/OfferController.h"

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
    lastIsActive = show;
}

void UiCtrl::DeActiveMain() { ShowPage(mainCtrl, false); }

void UiCtrl::DeActiveAll() {
    DeActiveMain();
    ShowPage(TournamentController, false);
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

// ---- Battle view ------------------------------------------------------------------------------

void UiCtrl::ActiveGamePlay() {
    IsGamePlay = true;
    Show(tutorial, false);
    Show(mapGamePlay, true);
    Show(uiGamePlay, true);
}

void UiCtrl::GoGameTournament(Difficulty difficulty, const std::vector<Deck>& decks) {
    ActiveGamePlay();
    // The match controller does not start tournament matches yet.
    engine::Log::Warning("UiCtrl: no tournament match start for difficulty " + std::to_string(static_cast<int>(difficulty)) +
                         " with " + std::to_string(decks.size()) + " decks");
}

}  // namespace game
