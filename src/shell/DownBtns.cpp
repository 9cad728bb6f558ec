/*
 * Turns a tab selection into one pass over the bar: looks, back popups, buttons, names and badges
 * are updated first, then the hub opens the screen. Clicks enter through the one-argument
 * BtnClick, which drops repeats; Init and Refresh call the two-argument form directly, so they can
 * reopen the tab already selected. afterClick links the calls, holding the previous tab until the
 * new one is marked.
 */
#include "shell/DownBtns.h"

#include <string>

#include "backend/ABTestHndlr.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "shell/ButtonClickController.h"
#include "shell/DownController.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

void DesignEvent(const std::string& name) {
    // The event takes one route only: through the A/B test handler when it exists, otherwise
    // straight to analytics.
    if (ABTestHndlr::ins)
        ABTestHndlr::ins->SendAllTest_DesignEvent(name);
    else
        engine::Platform::GameAnalytics()->DesignEvent(name);
}

void ShowName(engine::ui::Label* label, bool show) {
    if (label && label->gameObject()->activeSelf() != show) label->gameObject()->SetActive(show);
}

}  // namespace

void DownBtns::Init() {
    if (!collected_) {
        collected_ = true;
        buttonControllerCollection.clear();
        const engine::Transform& bar = transform();
        // A child without the component still adds an empty entry, so positions in the list keep
        // matching the tab numbers; this is why each use checks for null.
        for (int i = 0; i < bar.childCount(); ++i)
            buttonControllerCollection.emplace_back(bar.GetChild(i)->gameObject()->GetComponent<ButtonClickController>());
        for (const engine::Ref<ButtonClickController>& button : buttonControllerCollection)
            if (button) button->Disable();
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    BtnClick(kMain, false);
}

void DownBtns::BtnClick(int32_t index) {
    if (index == afterClick) return;
    BtnClick(index, true);
}

engine::ui::Label* DownBtns::NameOf(int32_t index) const {
    switch (index) {
        case kShop: return menuShop.get();
        case kCard: return menuCard.get();
        case kMain: return menuMain.get();
        case kTournament: return menuTournament.get();
        default: return nullptr;
    }
}

void DownBtns::BtnClick(int32_t index, bool isClick) {
    // Also catches Refresh before any selection, when afterClick is still -1: it logs and changes
    // nothing.
    if (index < kShop || index > kTournament) {
        engine::Log::Warning("DownBtns: no tab " + std::to_string(index));
        return;
    }
    DownController* look = downController ? downController.get() : DownController::instance;
    if (look) look->ChangeTab(index);
    if (PopUpOnBackCTRL::Instance) PopUpOnBackCTRL::Instance->Init();

    for (const engine::Ref<ButtonClickController>& button : buttonControllerCollection)
        if (button) button->Disable();
    // afterClick still names the old tab here, so this must precede its update. Hiding comes
    // before showing so that reselecting the same tab ends with its name visible. On the first
    // selection -1 gives no label and nothing is hidden.
    ShowName(NameOf(afterClick), false);
    ShowName(NameOf(index), true);
    ShowCountOnTabDownMenu();
    afterClick = index;
    // Runs after the loop that disabled every button, leaving just this one selected.
    if (static_cast<size_t>(index) < buttonControllerCollection.size())
        if (ButtonClickController* selected = buttonControllerCollection[index].get()) selected->Init();

    if (isClick && index != kCard && AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    UiCtrl* hub = UiCtrl::ins;
    switch (index) {
        case kShop:
            if (isClick) DesignEvent("UI:Menu:Shop");
            if (hub) hub->GoShop();
            break;
        case kCard:
            if (isClick) DesignEvent("UI:Menu:Card");
            if (hub) hub->GoCard();
            break;
        case kMain:
            if (hub) hub->GoMain();
            break;
        // The range check above leaves only kTournament for this branch.
        default:
            if (isClick) DesignEvent("UI:Menu:Tournament");
            if (hub) hub->GoTournament();
            break;
    }
}

void DownBtns::ResetCountOnTabDownMenu() { ShowCountOnTabDownMenu(); }

void DownBtns::ShowCountOnTabDownMenu() {
    for (const engine::Ref<ButtonClickController>& button : buttonControllerCollection)
        if (button) button->InitCountOnTabCard();
}

}  // namespace game
