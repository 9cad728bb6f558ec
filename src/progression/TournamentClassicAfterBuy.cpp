/*
 * Redraws a subscribed card's panel from the card's data: loss markers first, then the current
 * prize. Init must have stored the card, or Refresh only shows the panel.
 */
#include "progression/TournamentClassicAfterBuy.h"

#include "engine/GameObject.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicPage.h"

namespace game {

void TournamentClassicAfterBuy::Init(TournamentClassicPage* page) { parentData = page; }

void TournamentClassicAfterBuy::Refresh() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    TournamentClassicPage* card = parentData.get();
    if (!card) return;
    const TournamentClassicUser* record = card->data.User();
    // Without a player record no marker is filled; with MaxLose 3 and one loss, three are made and
    // the first is filled.
    TournamentClassicCTRL::RebuildMarkers(loseIndex.get(), card->data.MaxLose, record ? record->loseCount : 0,
                                          &TournamentClassicCTRL::GetLoseImageIndexPage, kFilledMarkSize);
    TournamentClassicCTRL::ShowRewards(rewards, pivotCurrentPrize.get(), card->data.GetCurrentPrize());
}

}  // namespace game
