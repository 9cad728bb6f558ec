/*
 * Fills the window's two prize rows from the page the window currently holds. Page() and User()
 * are resolved anew on each call, so the window may change its page without another Init, and a
 * missing window, page or record is passed on as null.
 */
#include "progression/TournamentClassicPrizeStatus.h"

#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicPageStep.h"
#include "progression/WindowTournamentClassic.h"

namespace game {

void TournamentClassicPrizeStatus::Init(WindowTournamentClassic* window) { parentData = window; }

const TournamentClassicPageStep* TournamentClassicPrizeStatus::Page() const {
    const WindowTournamentClassic* window = parentData.get();
    return window ? window->data.get() : nullptr;
}

TournamentClassicUser* TournamentClassicPrizeStatus::User() const {
    const TournamentClassicPageStep* page = Page();
    return page ? page->User() : nullptr;
}

bool TournamentClassicPrizeStatus::IsEnd() const {
    const TournamentClassicPageStep* page = Page();
    const TournamentClassicUser* record = User();
    // Only equality counts: with MaxWin 5, a player with 4 wins still gets the next prize filled
    // in, and one with 5 does not.
    return page && record && record->winCount == page->MaxWin;
}

void TournamentClassicPrizeStatus::Refresh() {
    const TournamentClassicPageStep* page = Page();
    if (!page) return;
    TournamentClassicCTRL::ShowRewards(CurrentItemRewardCollection, currentPrizeParent.get(), page->GetCurrentPrize());
    if (IsEnd()) return;
    TournamentClassicCTRL::ShowRewards(NextItemRewardCollection, nextPrizeParent.get(), page->GetNextPrize());
}

}  // namespace game
