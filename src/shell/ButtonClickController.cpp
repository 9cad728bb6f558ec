/*
 * Drives the icon and badge of one tab. Init and Disable send the icon to fixed places, each
 * ending the earlier move first, and Disable also recounts the badge. Counts are not stored here
 * but asked from the card and booster components at each recount.
 */
#include "shell/ButtonClickController.h"

#include "cards/CardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "progression/FactionBlessingPreviewController.h"
#include "shell/AlarmController.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

// The icon's earlier move stops where it is, so a quick change of tabs ends at the new place.
void MoveIcon(engine::ui::RectTransform* icon, engine::Vector2 to, float seconds) {
    engine::Tweens::Kill(engine::TweenTarget(icon));
    engine::Tweens::ToMember(icon, &engine::ui::RectTransform::anchoredPosition,
                             &engine::ui::RectTransform::SetAnchoredPosition, to, seconds);
}

// Without a hub or card controller the count is 0, so the caller can add it untested.
int32_t UpgradableCards() {
    CardCtrl* cards = UiCtrl::ins ? UiCtrl::ins->cardCtrl.get() : nullptr;
    return cards ? cards->GetCountCardCanUpdate() : 0;
}

// The null test comes first because the later questions are asked of the controller itself.
bool BoosterPopupWaits() {
    FactionBlessingPreviewController* booster = UiCtrl::ins ? UiCtrl::ins->FactionBlessingPreviewController.get() : nullptr;
    return booster && booster->IsUnlock() && booster->IsActive() && booster->HasPopup();
}

}  // namespace

void ButtonClickController::InitCountOnTabCard() {
    AlarmController* badge = alarmController.get();
    if (!badge) return;
    if (typeNumber == TypeNumber::None) {
        badge->Init(false);
        return;
    }
    int32_t count = 0;
    // CanShowPopupBooster adds up all three sources: 2 new cards, 3 that can be upgraded and a
    // waiting popup show 6, while NewCard would show 2.
    if (typeNumber == TypeNumber::NewCard || typeNumber == TypeNumber::CanShowPopupBooster)
        if (GaveNewCardUntilFirstClick::Instance) count += GaveNewCardUntilFirstClick::Instance->GetCountNewCard();
    if (typeNumber == TypeNumber::UpgradeCard || typeNumber == TypeNumber::CanShowPopupBooster) count += UpgradableCards();
    if (typeNumber == TypeNumber::CanShowPopupBooster && BoosterPopupWaits()) count += 1;
    if (count > 0)
        badge->Init(true, count);
    else
        badge->Init(false);
}

void ButtonClickController::Init() {
    engine::ui::RectTransform* rect = icon.get();
    if (!rect) return;
    MoveIcon(rect, MoveToTarget, durationToTarget);
    engine::DOLocalRotate(rect->transform(), {0, 0, -360}, kTurnSeconds, engine::RotateMode::Shortest);
}

void ButtonClickController::Disable() {
    if (engine::ui::RectTransform* rect = icon.get()) MoveIcon(rect, defultPosition, durationToDefult);
    // Outside the icon test, so a tab without an icon still gets its badge refreshed.
    InitCountOnTabCard();
}

}  // namespace game
