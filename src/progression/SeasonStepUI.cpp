/*
 * Draws one step row and runs the purchase of the next step. Init copies the step, fills both
 * prize cells, then sets the bar segment and the purchase bar by comparing the record's
 * currentStep with the row's Index. A purchase goes from GoToNextStep through RequestNextStep to
 * the static OnOpenStep, which stores the returned record and opens the screen again, so the rows
 * are redrawn from the new step.
 */
#include "progression/SeasonStepUI.h"

#include <string>

#include "battle/actors/AUDGanerate.h"
#include "data/ExtensionMethodsText.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/BattelePassUser.h"
#include "progression/PrizeClaim.h"
#include "progression/RoadTrophy.h"
#include "progression/SeasonDayUI.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonPrizeUI.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

const SeasonPassData* Definition() {
    return SeasonPassDataCTRL::Instance ? SeasonPassDataCTRL::Instance->data.get() : nullptr;
}

TopMenu* Wallet() { return UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr; }

void Toast(const std::string& text) {
    if (UiCtrl::ins && UiCtrl::ins->MsgInfoController) UiCtrl::ins->MsgInfoController->Init(text);
}

}  // namespace

void SeasonStepUI::Init(const SeasonStepUIData* _data, SeasonDayUI* _parent) {
    // Copied before the cells are initialised, because they read their step number back from this
    // row.
    if (_data) data = *_data;
    else data.reset();
    parentDay = _parent;
    const SeasonPassData* season = Definition();
    const int32_t full = season ? season->fullCountStep : 0;
    if (data) {
        if (SeasonPrizeUI* cell = parentfree.get()) cell->Init(data->freePrize, this);
        if (SeasonPrizeUI* cell = parentpremium.get()) cell->Init(data->premiumPrize, this);
        if (txtStepCount) txtStepCount->SetText(std::to_string(data->Index));
        // With 40 steps, step 10 gives 1 - 0.25 = 0.75 and step 40 gives 0, so later steps have
        // lower positions.
        verticalNormalize = 1 - ExtensionMethods::ToNormalize(static_cast<float>(data->Index), full);
    }
    const BattelePassUser* user = SeasonPassDataCTRL::SeasonPassUser();
    const int32_t s = user ? user->currentStep : 0;
    const bool started = SeasonPassDataCTRL::Instance && SeasonPassDataCTRL::Instance->IsStarted();
    const bool stepRow = data && _parent;
    // A record already past step 0 counts like a started season. With s = 3, rows 1 to 3 are full,
    // row 3 alone asks for the purchase bar and row 4 is empty.
    if (started || s != 0) {
        if (stepRow) {
            SetMidNavbar(s >= data->Index);
            SetBottomNavbar(s == data->Index);
        } else {
            SetMidNavbar(true);
            SetBottomNavbar(false);
        }
    } else {
        // Before the start with no step reached, only the start row is full and carries the
        // purchase bar.
        SetMidNavbar(!stepRow);
        SetBottomNavbar(!stepRow);
    }
}

void SeasonStepUI::SetMidNavbar(bool _isShow) {
    if (MidNavar) MidNavar->SetFillAmount(_isShow ? 1.0f : 0.0f);
    if (_isShow && ImgBackIndex) ImgBackIndex->SetSprite(spriteBlue);
}

void SeasonStepUI::SetBottomNavbar(bool _isActive) {
    engine::GameObject* bar = BottomNavar.get();
    if (!bar) return;
    const SeasonPassData* season = Definition();
    if (data && season && data->Index == season->fullCountStep) return;
    if (_isActive) SetPriceNextStep();
    if (bar->activeSelf() != _isActive) bar->SetActive(_isActive);
}

void SeasonStepUI::SetPriceNextStep() {
    const SeasonPassData* season = Definition();
    if (txtNeedPriceGoNextStep && season)
        txtNeedPriceGoNextStep->SetText(std::to_string(season->openStepGem) + " <size=70%><sprite=2>");
}

void SeasonStepUI::GoToNextStep() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    const SeasonPassData* season = Definition();
    TopMenu* wallet = Wallet();
    // This check uses the local wallet; the server can still answer "gemNeed", which OnOpenStep
    // handles with the same prompt.
    if (wallet && season && wallet->CheckGem(season->openStepGem)) RequestNextStep();
    else if (wallet) wallet->ShowMsgNotGem();
}

void SeasonStepUI::RequestNextStep() {
    PrizeClaim::Loading(true);
    // The handler is static and reaches the hub and screen through their globals, so the answer
    // does not depend on this row still existing.
    PrizeClaim::Send("battlePassOpenStep", engine::Json::MakeObject(), &SeasonStepUI::OnOpenStep);
}

void SeasonStepUI::OnOpenStep(const engine::HttpResponse& response) {
    // Done before any return, so that every outcome ends the loading state begun in
    // RequestNextStep.
    PrizeClaim::Loading(false);
    MsgCTRL* box = UiCtrl::ins ? UiCtrl::ins->msgCTRL.get() : nullptr;
    // The two plain-text answers are matched before parsing, as they are not JSON records.
    if (response.status == 200 && response.body == "ended") {
        Toast(kEndedToast);
        return;
    }
    if (response.status == 200 && response.body == "gemNeed") {
        if (TopMenu* wallet = Wallet()) wallet->ShowMsgNotGem();
        return;
    }
    std::optional<engine::Json> record;
    if (response.status == 200) {
        record = engine::Json::Parse(response.body);
        // A body that is no record would wipe the player's pass record: it is refused like a
        // failed call.
        if (record && !record->IsObject()) record.reset();
        if (!record) engine::Log::Error("battlePassOpenStep: the answer is no pass record; nothing changed");
    }
    // Covers both a status other than 200 and a refused body, since record stays empty in each
    // case.
    if (!record) {
        if (box) box->Init("Title", response.body, MsgType::question, [](bool) {});
        return;
    }
    const SeasonPassData* season = Definition();
    // Gems are deducted only once a usable record is in hand, and the record is stored before the
    // screen's Init, which would otherwise draw the old step.
    if (TopMenu* wallet = Wallet(); wallet && season) wallet->DecGem(season->openStepGem);
    if (UiCtrl::ins && UiCtrl::ins->roadTrophy) UiCtrl::ins->roadTrophy->SetBattlePass(JsonNode(*record));
    if (SeasonPassCTRL* screen = SeasonPassDataCTRL::SeasonPassCTRL()) screen->Init();
}

}  // namespace game
