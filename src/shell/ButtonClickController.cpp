#include "shell/ButtonClickController.h"

#include "cards/GaveNewCardUntilFirstClick.h"
#include "shell/AlarmController.h"

namespace game {

void ButtonClickController::InitCountOnTabCard() {
    AlarmController* badge = alarmController.get();
    if (!badge) return;
    if (typeNumber == TypeNumber::None) {
        badge->Init(false);
        return;
    }
    int32_t count = 0;
    if (typeNumber == TypeNumber::NewCard || typeNumber == TypeNumber::CanShowPopupBooster)
        if (GaveNewCardUntilFirstClick::Instance) count += GaveNewCardUntilFirstClick::Instance->GetCountNewCard();
    // The cards that can be levelled up now are counted by the card page, and the booster popup
    // still to show by the booster's preview; neither is in the scene yet, so they count none.
    if (count > 0)
        badge->Init(true, count);
    else
        badge->Init(false);
}

}  // namespace game
