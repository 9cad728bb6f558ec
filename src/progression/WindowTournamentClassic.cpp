/*
 * Shows one tournament page and carries its run from battle to collected prize. Init picks the
 * page into data, and Refresh redraws everything from data and the player's record, so it can be
 * called again after any change. A battle closes the window first and then hands the page's
 * difficulty and decks to the main menu. Collecting runs from GivePrizes through RequestExit to
 * Exited, and only a 200 answer reaches DeleteThisTournament, which drops the record and rebuilds
 * the list. Most methods return early while data is null.
 */
#include "progression/WindowTournamentClassic.h"

#include <algorithm>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "battle/actors/AUDGanerate.h"
#include "data/DataController.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "data/ExtensionMethodsUi.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Show.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicDataCTRL.h"
#include "progression/TournamentClassicPrizeStatus.h"
#include "progression/TournamentClassicWinLoseStatus.h"
#include "shell/Authorization.h"
#include "shell/MainCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/ProgresController.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"

namespace game {
namespace {

using engine::Show;

void Click() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

// Splits an address of the form prefix[name]: "a/b[c]" has its bracket at 3 and length 6, so the
// sprite name is the 1 character from 4, "c", and the prefix is "a/b". An address without that
// shape leaves the image as it is. The search for '[' comes before back(), which must not be
// called on an empty string.
void SetPicture(engine::ui::Image* image, const std::string& address) {
    const size_t open = address.find('[');
    if (!image || open == std::string::npos || address.back() != ']') return;
    ExtensionMethods::SetSprite(image, address.substr(open + 1, address.size() - open - 2), address.substr(0, open));
}

}  // namespace

// ---- Showing ----------------------------------------------------------------------------------

void WindowTournamentClassic::Init(int32_t index) {
    if (UiCtrl::ins) UiCtrl::ins->SetActiveSafeArea(false, this);
    Show(gameObject(), true);

    TournamentClassicCTRL* list = TournamentClassicCTRL::Instance;
    const TournamentClassicDataCTRL* store = TournamentClassicDataCTRL::Instance;
    const TournamentClassicPageStep* page = store ? store->GetPage(index) : nullptr;
    // The list's current page is shared, not copied, so changes made here, such as
    // userInTournament, show in the list too. Any other page is cloned from the store, which keeps
    // the stored page unchanged by this window.
    if (list && list->currentPageStep && list->currentPageStep->Index == index) {
        data = list->currentPageStep;
    } else if (page) {
        data = std::make_shared<TournamentClassicPageStep>();
        data->Clone(*page);
    } else {
        engine::Log::Error("WindowTournamentClassic: no tournament page " + std::to_string(index));
        return;
    }
    // Must follow the choice of data, since the prize view is handed this window and the Refresh
    // below draws from it.
    if (prizeStatus) prizeStatus->Init(this);

    DataController* hub = DataController::instance;
    if (hub && hub->CoreDataUi && !hub->CoreDataUi->CoreTournament.TournamentWindowIcon.empty()) {
        // Page indexes count from 1 here while the picture list counts from 0, so page 1 asks for
        // entry 0.
        const std::string& picture =
            ExtensionMethods::Pick(hub->CoreDataUi->CoreTournament.TournamentWindowIcon, index - 1);
        SetPicture(iconLeft.get(), picture);
        SetPicture(iconRight.get(), picture);
    }
    Refresh();
}

void WindowTournamentClassic::Refresh() {
    if (!data) return;
    SetStateButtons();
    // No record means the player has no counted matches on this page: wins and losses are both
    // drawn as 0.
    const TournamentClassicUser* record = data->User();
    const int32_t wins = record ? record->winCount : 0;
    if (winLoseStatus) winLoseStatus->Refresh(wins, record ? record->loseCount : 0, data->MaxLose);
    if (prizeStatus) prizeStatus->Refresh();
    if (winProgress) winProgress->SetFillAmount(ExtensionMethods::ToNormalize(static_cast<float>(wins), data->MaxWin));
    if (progresController) progresController->Init(data->MaxWin);
}

void WindowTournamentClassic::SetStateButtons() {
    if (!data) return;
    const int32_t index = data->Index;
    // Reaching either the win or the loss limit ends the run, and the two buttons are switched
    // from this one value, so they are not both shown.
    const bool finished = TournamentClassicCTRL::CheckWin(index) || TournamentClassicCTRL::CheckLose(index);
    if (engine::ui::Button* collect = btnGetPrize.get()) {
        Show(collect->gameObject(), finished);
        if (finished) {
            // This runs on every refresh, so the old listeners go first; otherwise one click would
            // collect once for each refresh made. The lambda holds the index by value and looks
            // the list up again at click time.
            collect->onClick.RemoveAllListeners();
            collect->onClick.AddListener([index] {
                if (TournamentClassicCTRL::Instance) TournamentClassicCTRL::Instance->GivePrizeToUser(index);
            });
        }
    }
    if (btnBattle) Show(btnBattle->gameObject(), !finished);
}

// The outcome is read from the record through CheckWin and CheckLose, not from the argument, so
// the record must be updated before this call.
void WindowTournamentClassic::Win(bool /*isWin*/) {
    if (data && !TournamentClassicCTRL::CheckWin(data->Index) && !TournamentClassicCTRL::CheckLose(data->Index)) {
        if (engine::ui::Button* collect = btnGetPrize.get()) {
            collect->onClick.RemoveAllListeners();
            Show(collect->gameObject(), false);
        }
    }
    Refresh();
}

// ---- Playing and closing --------------------------------------------------------------------

void WindowTournamentClassic::Closed() {
    Click();
    Show(gameObject(), false);
    // The list is rebuilt while data keeps its own shared hold on the page, which is why Battle
    // can still read the page after closing.
    if (TournamentClassicCTRL::Instance) TournamentClassicCTRL::Instance->Init();
    if (UiCtrl::ins) {
        UiCtrl::ins->SetActiveSafeArea(true, this);
        if (TopMenu* top = UiCtrl::ins->topMenu.get()) Show(top->gameObject(), false);
    }
}

void WindowTournamentClassic::StartBattle() {
    if (data) Battle(data->Index);
}

void WindowTournamentClassic::Battle(int32_t index) {
    // Closing comes before the checks, so the window is gone even when no match can start.
    Closed();
    if (!data || data->Index != index) {
        engine::Log::Error("WindowTournamentClassic: no match for page " + std::to_string(index) +
                           ", it is not the one shown");
        return;
    }
    MainCtrl* menu = UiCtrl::ins ? UiCtrl::ins->mainCtrl.get() : nullptr;
    if (!menu) {
        engine::Log::Error("WindowTournamentClassic: no main menu to start the tournament match");
        return;
    }
    menu->BattelBtnTournament(data->GetCurrentDifficulty(), data->Decks);
}

void WindowTournamentClassic::DeActive() { Closed(); }

void WindowTournamentClassic::ShowMyInfo() {
    Click();
    if (UiCtrl::ins) UiCtrl::ins->ShowTournamentInfo();
}

// ---- Collecting ------------------------------------------------------------------------------

void WindowTournamentClassic::GivePrizes() {
    if (!data) return;
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(data->GetCurrentPrize(), ChestType::Steel);
    // Without a roll the request is not made and the record stays, so the player can still collect
    // later.
    if (!rolled) {
        engine::Log::Error("WindowTournamentClassic: the prize of page " + std::to_string(data->Index) +
                           " cannot be rolled; nothing sent");
        return;
    }
    RequestExit(data->Index, *rolled);
}

void WindowTournamentClassic::RequestExit(int32_t index, const std::vector<Prize>& prizes) {
    if (!OrvexBackEnd::Ins) {
        engine::Log::Error("Tournament exit: no backend client in the scene");
        return;
    }
    // The overlay goes up only after the client check, because the answer handler is what takes it
    // down again.
    if (UiCtrl::ins) UiCtrl::ins->StartLoading();
    const TournamentClassicUser* record = data ? data->User() : nullptr;
    // The win count is taken now and travels with the request, since the record may change or
    // disappear before the answer arrives.
    const int32_t wins = record ? record->winCount : 0;
    engine::Json lines = engine::Json::MakeArray();
    for (const Prize& line : prizes) lines.push_back(line.ToJson());
    engine::Json body = engine::Json::MakeObject();
    body.Set("index", index);
    body.Set("prizes", std::move(lines));
    engine::Ref<WindowTournamentClassic> self(this);
    OrvexBackEnd::Ins->RunPublicFunctinBackground(
        "classicTourExit", std::move(body), [self, index, wins, prizes](const engine::HttpResponse& answer) {
            // The overlay is lifted before looking at the window, so it also goes away when the
            // window was destroyed during the request.
            if (UiCtrl::ins) UiCtrl::ins->EndLoading();
            if (WindowTournamentClassic* window = self.get()) window->Exited(index, wins, prizes, answer);
        });
}

void WindowTournamentClassic::Exited(int32_t index, int32_t wins, const std::vector<Prize>& prizes,
                                     const engine::HttpResponse& answer) {
    // On failure the record is kept. Whatever the message box returns, its callback starts again
    // at GivePrizes, provided the window still exists.
    if (answer.status != 200) {
        engine::Ref<WindowTournamentClassic> self(this);
        if (MsgCTRL::ins)
            MsgCTRL::ins->Init("Title", answer.body, [self](bool) {
                if (WindowTournamentClassic* again = self.get()) again->GivePrizes();
            });
        return;
    }
    engine::Platform::GameAnalytics()->DesignEvent("Tournament:" + std::to_string(index) + ":End:" +
                                                   std::to_string(wins));
    AnimOpenChestController* presentation = UiCtrl::ins ? UiCtrl::ins->AnimOpenChestController.get() : nullptr;
    if (presentation)
        presentation->Init(ChestType::Steel, prizes);
    else
        engine::Log::Error("Tournament exit: no prize presentation in the scene; the prize is not shown");
    // Runs whether or not a presentation was found, because the exit has already been accepted by
    // the backend.
    DeleteThisTournament();
}

void WindowTournamentClassic::DeleteThisTournament() {
    if (!data) return;
    if (Authorization::Instance) {
        auto& records = Authorization::Instance->user.classicTour;
        // The index is copied out so the predicate does not depend on data; every record with this
        // index is removed, and none is needed.
        const int32_t index = data->Index;
        std::erase_if(records, [index](const TournamentClassicUser& r) { return r.Index == index; });
    }
    // Cleared before the list is rebuilt, so a page shared with the list is already marked as left
    // when it is drawn.
    data->userInTournament = false;
    if (TournamentClassicCTRL::Instance) TournamentClassicCTRL::Instance->Init();
}

}  // namespace game
