/*
 * Draws a locked card's panel: the arena level the page needs and its top prize, both read from
 * the stored card on each Refresh.
 */
#include "progression/TournamentClassicLock.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicPage.h"

namespace game {

void TournamentClassicLock::Init(TournamentClassicPage* page) { parentData = page; }

void TournamentClassicLock::Refresh(TournamentClassicPage* page) {
    // A null page keeps the card stored earlier; with none stored, the panel is shown but not
    // filled.
    if (page) parentData = page;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    TournamentClassicPage* card = parentData.get();
    if (!card) return;
    if (txtNeedLevel) txtNeedLevel->SetText("میدان نبرد " + std::to_string(card->data.UnlockArenaLevel));
    TournamentClassicCTRL::ShowRewards(itemReward, pivotTopPrize.get(), card->data.GetMaxPrize());
}

}  // namespace game
