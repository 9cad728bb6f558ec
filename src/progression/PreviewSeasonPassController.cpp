/*
 * Draws the season pass preview in the menu and handles a click on it. Init picks one of four
 * states from the pass data: ended, not yet started, running with a prize to collect, or running
 * without one. Besides showing and hiding parts, it adjusts the pass user's current step to suit
 * the season. OnClick asks the pass data again instead of relying on what Init drew.
 */
#include "progression/PreviewSeasonPassController.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/Show.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "progression/BattelePassUser.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonPassProgress.h"
#include "shell/ClockController.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

using engine::Show;

void SetPicture(engine::ui::Image* image, const std::string& name) { SeasonPassCTRL::SetPicture(image, name); }

}  // namespace

// Leaves the background picture and the clock alone; Init sets those itself.
void PreviewSeasonPassController::HideAll() {
    Show(ObjTicket.get(), false);
    Show(ObjTitle.get(), false);
    Show(ObjCollect.get(), false);
    if (RectMask) RectMask->setEnabled(false);
    Show(Light.get(), false);
    if (SeasonPassProgress) Show(SeasonPassProgress->gameObject(), false);
}

void PreviewSeasonPassController::Init() {
    SeasonPassDataCTRL* pass = SeasonPassDataCTRL::Instance;
    if (!pass) return;
    const SeasonPassData& season = pass->Data();
    // One answer is kept for the whole call, so the banner and the parts shown below agree.
    const bool h = pass->HasPrize();
    SetPicture(back.get(), h ? season.MenuCollectPreviewBanerPass : season.MenuPreviewBanerPass);
    BattelePassUser* user = SeasonPassDataCTRL::SeasonPassUser();
    ClockController* clock = clockController.get();

    // The end is tested before the start, and both branches return, so the code below them handles
    // a running season.
    if (pass->IsEnd()) {
        if (h) {
            Show(ObjCollect.get(), true);
        } else {
            SetPicture(back.get(), season.MenuPreviewBanerPass);
            HideAll();
        }
        return;
    }
    if (pass->IsWillStart()) {
        // Before the start the user stands on step 0, so a leftover step such as 7 is reset here.
        if (user && user->currentStep > 0) user->currentStep = 0;
        HideAll();
        if (clock) {
            Show(clock->gameObject(), true);
            clock->Init(season.startUnix, true);
        }
        return;
    }
    // A running season begins at step 1: 0 becomes 1, while 4 stays 4.
    if (user && user->currentStep <= 0) user->currentStep = 1;
    if (clock) Show(clock->gameObject(), false);
    // The two branches set the same parts to opposite states, because Init can run again on a
    // preview already drawn in the other one. A part added to one branch needs its counterpart in
    // the other.
    if (!h) {
        if (RectMask) RectMask->setEnabled(false);
        Show(Light.get(), false);
        if (SeasonPassProgress) Show(SeasonPassProgress->gameObject(), true);
        Show(ObjCollect.get(), false);
        Show(ObjTitle.get(), true);
        Show(ObjTicket.get(), true);
        if (ticket) ticket->SetSprite(TicketPermium);
        if (SeasonPassProgress) SeasonPassProgress->Init();
    } else {
        if (SeasonPassProgress) Show(SeasonPassProgress->gameObject(), false);
        Show(ObjTicket.get(), false);
        Show(ObjCollect.get(), true);
        Show(ObjTitle.get(), false);
        if (RectMask) RectMask->setEnabled(true);
        Show(Light.get(), true);
    }
}

void PreviewSeasonPassController::OnClick() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    const SeasonPassDataCTRL* pass = SeasonPassDataCTRL::Instance;
    // An uncollected prize opens the screen whatever the season's state. The toast is left for a
    // pass that is neither started nor ended and has no prize, or for no pass at all.
    if (pass && (pass->IsStarted() || pass->IsEnd() || pass->HasPrize())) {
        // The click ends here even when there is no screen, so the toast does not appear for a
        // season that can be opened.
        if (SeasonPassCTRL* screen = SeasonPassDataCTRL::SeasonPassCTRL()) screen->Init();
        return;
    }
    if (UiCtrl::ins && UiCtrl::ins->MsgInfoController) UiCtrl::ins->MsgInfoController->Init(kNotStartedToast);
}

}  // namespace game
