/*
 * Draws one prize cell and turns a press of its button into a claim. A step row calls Init, which
 * stores the prize, builds its tile and ends in Refresh; Refresh resets the cell through Clear,
 * then picks claimed, reached or locked from the shared season-pass record. The cell keeps no
 * claim state of its own, so a redraw follows whatever the record says. Take hands the prize to
 * the screen, whose callback records the claim and redraws.
 */
#include "progression/SeasonPrizeUI.h"

#include "shop/DetailPrize.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/Show.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/BattelePassUser.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonStepUI.h"
#include "cards/UnitCard.h"
#include "shell/UiClickScaleAnimation.h"
#include "shell/UiCtrl.h"
#include "shell/UiScaleStartByIndex.h"
#include "shop/DetailPrize.h"
#include "shop/ItemPrizeController.h"

namespace game {
namespace {

using engine::Show;

}  // namespace

void SeasonPrizeUI::Init(const SeasonPrizeUIData& _data, SeasonStepUI* _parent) {
    data = _data;
    // Set before Refresh runs, because Step() reads the step number through this row and the lock,
    // claimed and turn checks depend on it.
    parentStep = _parent;
    engine::Transform* root = RootPrize ? &RootPrize->transform() : &gameObject()->transform();
    prizeHandler.InitPrize({data.prize}, root, ItemPrizeType, 0);
    prizeHandler.FixedBattlePrize();
    // Looked up after InitPrize has built the tile; CardClickableOff below works on this reference
    // and does nothing when the tile has no unit card.
    prizeController = gameObject()->GetComponentInChildren<ItemPrizeController>(true);
    RefreshPartical();
    CardClickableOff();
    Refresh();
}

void SeasonPrizeUI::CardClickableOff() {
    ItemPrizeController* tile = prizeController.get();
    UnitCard* card = tile ? tile->unitCard.get() : nullptr;
    if (!card) return;
    engine::GameObject* object = card->gameObject();
    if (auto* press = object->GetComponentInChildren<UiClickScaleAnimation>(true)) press->isActive = false;
    if (auto* pop = object->GetComponentInChildren<UiScaleStartByIndex>(true)) pop->isActive = false;
    // The card's button may be held in btnSelect or sit on the card's own object, so both places
    // are switched off.
    if (engine::ui::Button* button = card->btnSelect.get()) button->SetInteractable(false);
    if (auto* own = object->GetComponent<engine::ui::Button>()) own->SetInteractable(false);
}

void SeasonPrizeUI::PlayPartical(bool play) { Show(particalPlayObject.get(), play); }

void SeasonPrizeUI::OnClick_ShowPrize() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    // The click above happens for every prize type, but only a chest goes on to the popup.
    if (data.prize.Type() != PrizeType::Chest) return;
    // The chest detail popup of the hub previews the chest named by the prize, in the cell's look.
    if (DetailPrize* popup = UiCtrl::ins ? UiCtrl::ins->DetailPrize.get() : nullptr)
        popup->Init(data.prizeType == SeasonPassPrizeType::Premium, data.prize);
}

void SeasonPrizeUI::RefreshPartical() {
    const Prize& p = data.prize;
    const std::string kind = p.Data();
    // "Gold" counts only for a chest, while "Legend" and "BattlePassLegendery" glow whatever the
    // prize type.
    const bool glow = (p.Type() == PrizeType::Chest && kind == "Gold") || kind == "Legend" ||
                      kind == "BattlePassLegendery" || p.Type() == PrizeType::Crystal ||
                      p.Type() == PrizeType::Sticker || data.havePartical;
    PlayPartical(glow);
}

void SeasonPrizeUI::Clear() {
    if (btnSelf) Show(btnSelf->gameObject(), false);
    if (imgLockOrChecked) imgLockOrChecked->setEnabled(true);
}

void SeasonPrizeUI::Refresh() {
    Clear();
    if (data.prizeType == SeasonPassPrizeType::Premium) RefreshPremium();
    else RefreshFree();
}

void SeasonPrizeUI::Mark(const engine::SpritePtr& sprite, bool resize) {
    engine::ui::Image* mark = imgLockOrChecked.get();
    if (!mark) return;
    // Compared before SetSprite replaces the old sprite; a refresh that sets the same sprite again
    // keeps the current size.
    const bool changes = mark->sprite() != sprite;
    mark->SetSprite(sprite);
    if (resize && changes) mark->SetNativeSize();
}

void SeasonPrizeUI::RefreshFree() {
    if (CheckTakenIt(false)) {
        Mark(sprChecked, true);
    } else if (IsInStep()) {
        // Reached but unclaimed: with currentStep 5 and NextClaim giving 3, step 3 gets the
        // button, while unclaimed steps 4 and 5 show neither mark nor button.
        if (imgLockOrChecked) imgLockOrChecked->setEnabled(false);
        if (btnSelf) Show(btnSelf->gameObject(), CanTakeIt());
    } else {
        Mark(sprLock, true);
    }
}

void SeasonPrizeUI::RefreshPremium() {
    const bool taken = CheckTakenIt(true);
    if (taken) {
        Mark(sprChecked, false);
    } else if (IsInStep()) {
        if (imgLockOrChecked) imgLockOrChecked->setEnabled(false);
        if (btnSelf) Show(btnSelf->gameObject(), CanTakeIt());
    } else {
        Mark(sprLock, false);
    }
    // Clear leaves the badge alone, so it is set here in both directions on every pass; a still
    // locked cell of a doubling record shows it too.
    Show(imgDoubeX2.get(), IsUserDoubeX2() && !taken);
}

void SeasonPrizeUI::Take() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    SeasonPassCTRL* screen = gameObject()->GetComponentInParent<SeasonPassCTRL>();
    if (!screen) screen = SeasonPassDataCTRL::SeasonPassCTRL();
    if (!screen) return;
    const bool premium = data.prizeType == SeasonPassPrizeType::Premium;
    const Prize& prize = premium && IsUserDoubeX2() ? data.prizeX2 : data.prize;
    const int32_t step = Step();
    const SeasonPassPrizeType track = data.prizeType;
    // The callback captures the screen reference, step and track by value and not the cell, so it
    // still works if the row is gone when the answer arrives; a screen that is gone by then is
    // skipped.
    engine::Ref<SeasonPassCTRL> screenRef(screen);
    screen->RequestTakedPrize(step, !premium, prize, [screenRef, step, track] {
        if (SeasonPassCTRL* s = screenRef.get()) {
            // The claim is recorded first, since Refresh redraws the cells from the record.
            s->TakePrize(step, track);
            s->Refresh();
        }
    });
}

int32_t SeasonPrizeUI::Step() const {
    const SeasonStepUI* row = parentStep.get();
    return row && row->data ? row->data->Index : 0;
}

bool SeasonPrizeUI::IsInStep() const {
    const BattelePassUser* user = SeasonPassDataCTRL::SeasonPassUser();
    // Inclusive: a currentStep of 4 reaches steps 1 to 4. Without a record nothing is reached and
    // the cell shows its lock.
    return user && user->currentStep >= Step();
}

bool SeasonPrizeUI::IsTurnToCollect(SeasonPassPrizeType type) const {
    return Step() == SeasonPassDataCTRL::NextClaim(SeasonPassDataCTRL::SeasonPassUser(), type);
}

bool SeasonPrizeUI::CheckTakenIt(bool premium) const {
    const BattelePassUser* user = SeasonPassDataCTRL::SeasonPassUser();
    return user && user->CheckTakedPrize(Step(), premium);
}

bool SeasonPrizeUI::IsUserDoubeX2() const {
    const BattelePassUser* user = SeasonPassDataCTRL::SeasonPassUser();
    return user && user->isUserDoubeX2;
}

}  // namespace game
