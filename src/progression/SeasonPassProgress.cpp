/*
 * Reads the next step and the player's points anew on each Refresh and writes them to the widgets
 * that are bound. No value is kept, so Refresh has to run again after points or steps change.
 */
#include "progression/SeasonPassProgress.h"

#include <string>

#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/BattelePassUser.h"
#include "progression/SeasonPassDataCTRL.h"

namespace game {

void SeasonPassProgress::Refresh() {
    const SeasonPassDataCTRL* pass = SeasonPassDataCTRL::Instance;
    const SeasonStepUIData* next = pass ? pass->GetNextStep() : nullptr;
    if (!next) {
        End();
        return;
    }
    // An earlier End may have hidden the widget.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    const BattelePassUser* user = SeasonPassDataCTRL::SeasonPassUser();
    const int32_t p = user ? user->point : 0;
    // 30 points toward a step of 120 fill the bar to 0.25.
    if (imgProgress) imgProgress->SetFillAmount(ExtensionMethods::ToNormalize(static_cast<float>(p), next->point));
    if (txtValue) txtValue->SetText(std::to_string(p) + " / " + std::to_string(next->point));
    if (txtDay) txtDay->SetText(std::to_string(next->Index));
}

void SeasonPassProgress::End() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
