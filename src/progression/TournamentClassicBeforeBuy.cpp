/*
 * Fills the purchase panel from the page the caller passes in, taking the top amounts from static
 * helpers of TournamentClassicCTRL, so no list instance is needed.
 */
#include "progression/TournamentClassicBeforeBuy.h"

#include <string>

#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicPageStep.h"

namespace game {

void TournamentClassicBeforeBuy::Refresh(const TournamentClassicPageStep& page) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (txtEnterFee)
        txtEnterFee->SetText(std::to_string(page.EnterFeeCount) + " " +
                             ExtensionMethods::GetSuffixCurrency(page.EnterFeeCurrencyType));
    // The top is the largest single coin line, not a sum: lines of 100 and 250 show 250.
    if (txtTopCoin) txtTopCoin->SetText(std::to_string(TournamentClassicCTRL::GetTopCoin(page.Steps)));
    if (txtTopPrizeCount) txtTopPrizeCount->SetText(std::to_string(TournamentClassicCTRL::GetTopCard(page.Steps)));
}

}  // namespace game
