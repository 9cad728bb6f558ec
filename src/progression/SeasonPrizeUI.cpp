#include "progression/SeasonPrizeUI.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/BattelePassUser.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonStepUI.h"
#include "shop/ItemReward.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void SeasonPrizeUI::Init(const SeasonPrizeUIData& _data, SeasonStepUI* _parent) {
    data = _data;
    parentStep = _parent;
    if (ItemReward* tile = prizeController.get()) {
        tile->Init(data.prize);
        // Cards of the season pass are not opened from here.
        if (tile->btnSelf) tile->btnSelf->SetInteractable(false);
    }
    RefreshPartical();
    Refresh();
}

void SeasonPrizeUI::RefreshPartical() {
    const Prize& p = data.prize;
    const std::string kind = p.Data();
    const bool glow = (p.Type() == PrizeType::Chest && kind == "Gold") || kind == "Legend" ||
                      kind == "BattlePassLegendery" || p.Type() == PrizeType::Crystal ||
                      p.Type() == PrizeType::Sticker || data.havePartical;
    Show(particalPlayObject.get(), glow);
}

void SeasonPrizeUI::Clear() {
    if (btnSelf) Show(btnSelf->gameObject(), false);
    if (imgLockOrChecked) imgLockOrChecked->setEnabled(true);
}

void SeasonPrizeUI::Refresh() {
    Clear();
    engine::ui::Image* mark = imgLockOrChecked.get();
    if (isTaked()) {
        if (mark) mark->SetSprite(sprChecked);
    } else if (IsInStep()) {
        if (mark) mark->setEnabled(false);
        if (btnSelf) Show(btnSelf->gameObject(), CanTakeIt());
    } else if (mark) {
        mark->SetSprite(sprLock);
    }
    if (data.prizeType == SeasonPassPrizeType::Premium) Show(imgDoubeX2.get(), IsUserDoubeX2() && !isTaked());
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
    engine::Ref<SeasonPassCTRL> screenRef(screen);
    screen->RequestTakedPrize(step, !premium, prize, [screenRef, step, track] {
        if (SeasonPassCTRL* s = screenRef.get()) {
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
