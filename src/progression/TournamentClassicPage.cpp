/*
 * Drives a card through its states: Init copies the page and sets up the panels and the icon, and
 * Refresh picks what to show from the arena and data.userInTournament. A tap re-tests the lock,
 * then opens the page's window or enters the purchase chain Buy, RequestBuy, Subscribed and
 * RefreshAfterBuy. The request ends in a callback that may outlive the card, so it works through a
 * Ref. The card's own flag and the profile's record are separate state, and a successful purchase
 * has to update both.
 */
#include "progression/TournamentClassicPage.h"

#include <string>

#include "backend/OrvexBackEnd.h"
#include "battle/actors/AUDGanerate.h"
#include "data/DataController.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsUi.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Show.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "progression/ArenaData.h"
#include "progression/TournamentClassicAfterBuy.h"
#include "progression/TournamentClassicBeforeBuy.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicLock.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

using engine::Show;

void Click() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

}  // namespace

void TournamentClassicPage::Init(const TournamentClassicPageStep& page) {
    // Comes first because the panels are handed this card next and the icon is chosen by
    // data.Index. Clone also works out userInTournament afresh, which Refresh relies on.
    data.Clone(page);
    if (lockPanel) lockPanel->Init(this);
    if (afterBuyPanel) afterBuyPanel->Init(this);
    DataController* hub = DataController::instance;
    if (imgIcon && hub && hub->CoreDataUi) {
        const auto& icons = hub->CoreDataUi->CoreTournament.TournamentPageIcon;
        if (!icons.empty()) {
            // Index counts from 1 and the icon list from 0, hence the minus one.
            const std::string address = ExtensionMethods::Pick(icons, data.Index - 1);
            // An address reads as a container followed by a sprite name in brackets. With
            // "ui/tour[cup]", open is 7 and the size 12, so the name is 12 - 7 - 2 = 3 characters,
            // "cup", and the part before it is "ui/tour". An address without brackets leaves the
            // image as it was.
            const size_t open = address.find('[');
            if (open != std::string::npos && address.back() == ']')
                ExtensionMethods::SetSprite(imgIcon.get(), address.substr(open + 1, address.size() - open - 2),
                                            address.substr(0, open));
        }
    }
    Refresh();
}

// Everything is hidden first, so a change of state cannot leave two panels showing at once.
void TournamentClassicPage::Refresh() {
    if (lockPanel) Show(lockPanel->gameObject(), false);
    if (beforeBuyPanel) Show(beforeBuyPanel->gameObject(), false);
    if (afterBuyPanel) Show(afterBuyPanel->gameObject(), false);
    if (!IsUnlock()) {
        Show(lockPanelImg.get(), true);
        if (lockPanel) lockPanel->Refresh(this);
        return;
    }
    // Reads the card's cached flag, not the profile, so code that adds a record must set the flag
    // before refreshing.
    if (data.userInTournament) {
        if (afterBuyPanel) afterBuyPanel->Refresh();
    } else if (beforeBuyPanel) {
        beforeBuyPanel->Refresh(data);
    }
    Show(lockPanelImg.get(), false);
}

bool TournamentClassicPage::IsUnlock() const {
    DataController* hub = DataController::instance;
    // Without arena data the player counts as being in arena 1, so pages asking for 0 or 1 stay
    // open and a page asking for 2 is locked.
    const int32_t arena = hub && hub->ArenaData && hub->ArenaData->Data ? hub->ArenaData->Data->GetIndexArena() : 1;
    return arena >= data.UnlockArenaLevel;
}

void TournamentClassicPage::OnCLick() {
    Click();
    // Tested again at the tap, since the arena may have changed after the last Refresh.
    if (IsUnlock()) {
        if (data.userInTournament)
            ShowMyMain();
        else
            Buy(data.Index);
        return;
    }
    if (MsgCTRL::ins)
        MsgCTRL::ins->Init("قفل",
                           "برای بازشدن باید به میدان نبرد " + std::to_string(data.UnlockArenaLevel) + " برسید.");
}

void TournamentClassicPage::ShowMyInfo() {
    if (TournamentClassicCTRL::Instance) TournamentClassicCTRL::Instance->ShowInfo();
    Click();
}

// Plays no click sound: OnCLick has already played it, and RefreshAfterBuy comes here without a
// tap.
void TournamentClassicPage::ShowMyMain() {
    if (TournamentClassicCTRL::Instance) TournamentClassicCTRL::Instance->ShowMain(data.Index);
}

// ---- Subscription ---------------------------------------------------------------------------

void TournamentClassicPage::Buy(int32_t index) {
    if (!TournamentClassicCTRL::CanBuy(data.EnterFeeCurrencyType, data.EnterFeeCount)) {
        TournamentClassicCTRL::CheckOutCurrency(data.EnterFeeCurrencyType, data.EnterFeeCount);
        engine::Log::Debug("not enought!");
        return;
    }
    RequestBuy(index);
}

void TournamentClassicPage::RequestBuy(int32_t index) {
    // Leaves before StartLoading, as no answer would come to end the loading overlay.
    if (!OrvexBackEnd::Ins) {
        engine::Log::Error("Tournament subscription: no backend client in the scene");
        return;
    }
    if (UiCtrl::ins) UiCtrl::ins->StartLoading();
    engine::Json body = engine::Json::MakeObject();
    body.Set("index", index);
    // The answer can arrive after the card is destroyed. The callbacks hold this Ref and test it
    // before touching the card.
    engine::Ref<TournamentClassicPage> self(this);
    OrvexBackEnd::Ins->RunPublicFunctinBackground(
        "classicTourSubescribe", std::move(body), [self, index](const engine::HttpResponse& answer) {
            TournamentClassicPage* page = self.get();
            // Ends the loading before the card is tested, so the overlay also goes away when the
            // card is already gone.
            if (UiCtrl::ins) UiCtrl::ins->EndLoading();
            if (!page) return;  // the card went with its scene
            if (answer.status == 200) {
                page->Subscribed(index, answer.body);
                return;
            }
            if (!MsgCTRL::ins) return;
            // The question box can outlive the card too, so its answer checks the Ref again. A yes
            // runs the whole request once more, with its own loading overlay.
            MsgCTRL::ins->Init("Title", answer.body, MsgType::question, [self, index](bool yes) {
                if (TournamentClassicPage* again = self.get(); again && yes) again->RequestBuy(index);
            });
        });
}

void TournamentClassicPage::Subscribed(int32_t index, const std::string& body) {
    profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (user) {
        // The answer is the new record; one that is not keeps the page's index with no matches.
        std::optional<engine::Json> parsed = engine::Json::Parse(body);
        engine::Json record = engine::Json::MakeObject();
        const JsonNode answer = parsed ? JsonNode(*parsed) : JsonNode();
        if (!answer.IsObject()) engine::Log::Error("classicTourSubescribe: the answer is no record: " + body);
        // Each number falls back on its own: for page 3, an answer of {"win":2} is stored as index
        // 3, win 2, loss 0.
        record.Set("index", ExtensionMethods::GetJsonValue(answer["index"], index));
        record.Set("win", ExtensionMethods::GetJsonValue(answer["win"], 0));
        record.Set("loss", ExtensionMethods::GetJsonValue(answer["loss"], 0));
        user->AddTournamentUser(JsonNode(record));
    }
    // Set by hand because data is a copy that does not follow the profile. RefreshAfterBuy needs
    // it to choose the subscribed panel.
    data.userInTournament = true;
    TournamentClassicCTRL::CheckOutCurrency(data.EnterFeeCurrencyType, data.EnterFeeCount);
    StartCoroutine(RefreshAfterBuy());
    engine::Platform::GameAnalytics()->DesignEvent("Tournament:" + std::to_string(index) + ":Start");
}

engine::Routine TournamentClassicPage::RefreshAfterBuy() {
    co_await engine::WaitForSeconds(0.1f);
    Refresh();
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    // classicTour holds the records of all pages, so a player already in another tournament stays
    // on the list. The card is refreshed first and is up to date behind the window.
    if (user && user->classicTour.size() == 1) ShowMyMain();
}

}  // namespace game
