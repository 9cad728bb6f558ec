/*
 * Shows the score: the loss limit sets how many markers RebuildMarkers makes and the losses how
 * many are filled, so limit 3 with 1 loss fills one of three.
 */
#include "progression/TournamentClassicWinLoseStatus.h"

#include <string>

#include "engine/ui/Label.h"
#include "progression/TournamentClassicCTRL.h"

namespace game {

void TournamentClassicWinLoseStatus::Refresh(int32_t wins, int32_t losses, int32_t loseLimit) {
    if (txtWinCount) txtWinCount->SetText(std::to_string(wins));
    TournamentClassicCTRL::RebuildMarkers(loseProgress.get(), loseLimit, losses,
                                          &TournamentClassicCTRL::GetLoseImageIndex, 0);
}

}  // namespace game
