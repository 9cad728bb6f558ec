/*
 * Draws one league step from the player's arena record and claims its prizes. Init copies the
 * step, then sets the tick, claim button, small prizes, number and background; a click runs
 * CollectPrize, which checks the record again and hands the claim to ArenaController. The answer
 * comes through a callback, and on success the whole road is refreshed, not just this item. The
 * click listener and the callback hold a Ref to the item and test it before use.
 */
#include "progression/ArenaLeagueStep.h"

#include <string>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Show.h"
#include "engine/SpriteLibrary.h"
#include "engine/TweenTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/ArenaController.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shop/PrizeHandler.h"

namespace game {
namespace {

using engine::Show;

void RefreshRoad() {
    if (UiCtrl::ins && UiCtrl::ins->roadTrophy) UiCtrl::ins->roadTrophy->Refresh();
}

}  // namespace

void ArenaLeagueStep::Awake() {
    if (!btnCollectPrize) return;
    if (auto* button = btnCollectPrize->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([self = engine::Ref<ArenaLeagueStep>(this)] {
            if (ArenaLeagueStep* item = self.get()) item->CollectPrize();
        });
}

bool ArenaLeagueStep::CanTakePrize() const {
    return Authorization::Instance && Authorization::Instance->user.Arena.CurrentLeagueSteps >= nodeLeagueStep.Index;
}

void ArenaLeagueStep::Init(const NodeArenaLeagueStep& _nodeLeagueStep) {
    nodeLeagueStep = _nodeLeagueStep;
    const ArenaProfile* arena = Authorization::Instance ? &Authorization::Instance->user.Arena : nullptr;
    const RoadTrophy* road = UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr;
    // A missing road page or season counts as no season, the same as a season at Step 0; a season
    // at another step keeps the item from being active.
    const bool noSeason = !road || !road->Seasion || road->Seasion->Step == 0;
    IsActive = arena && arena->CurrentLeagueSteps == nodeLeagueStep.Index && noSeason;

    isTaked = arena && arena->IsLeagueTaked(nodeLeagueStep.Index);
    if (HasPrize()) Show(objTick, isTaked);
    // The button needs three things at once: not claimed, the counter at or past the step, and the
    // cursor on it. With the counter at 5, steps 1 to 5 all pass CanTakePrize, so the cursor has
    // to pick among them.
    const bool atCursor = ArenaController::Instance && ArenaController::Instance->CanTakeLeaguePrize(nodeLeagueStep.Index);
    Show(btnCollectPrize, !isTaked && CanTakePrize() && atCursor);

    if (HasPrize()) {
        if (!prizeHandler) prizeHandler = std::make_shared<PrizeHandler>();
        prizeHandler->InitSmallPrize(nodeLeagueStep.PrizeCollection, parentPrize ? &parentPrize->transform() : &transform());
        if (isTaked) prizeHandler->HidePrize();
        FixedHorizontal();
    }

    if (txtIndexStep) {
        Show(engine::Ref<engine::GameObject>(txtIndexStep->gameObject()), !isTaked);
        if (!isTaked) txtIndexStep->SetText(std::to_string(nodeLeagueStep.Index));
    }

    if (imgBackGround && DataController::instance && DataController::instance->CoreDataUi) {
        const CoreRoadTrophy& sprites = DataController::instance->CoreDataUi->CoreRoadTrophy;
        const std::string& picture = IsActive ? sprites.SmallStepGoldActive : sprites.SmallStepGoldDeActive;
        if (!picture.empty()) imgBackGround->SetSprite(engine::SpriteLibrary::Resolve(picture));
    }
}

void ArenaLeagueStep::FixedHorizontal() {
    engine::ui::Canvas::ForceUpdateCanvases();
    if (engine::ui::HorizontalLayoutGroup* group = horizontalHandler.get()) {
        // Switching the group off and on makes it arrange its children afresh; the forced updates
        // settle the canvas before and after, within this call.
        group->setEnabled(false);
        group->setEnabled(true);
    }
    engine::ui::Canvas::ForceUpdateCanvases();
}

void ArenaLeagueStep::SetFlag(engine::GameObject& _cup, float _duration) {
    engine::Transform* anchor = parentCup ? &parentCup->transform() : &transform();
    // Keeping the world position gives the tween its starting point, so the flag glides over from
    // where it stood.
    _cup.transform().SetParent(anchor, true);
    if (_duration == 0) _cup.transform().SetLocalPosition({0, 0, 0});
    else engine::DOLocalMove(_cup.transform(), {0, 0, 0}, _duration).SetEase(engine::Ease::OutBack);
    FixedHorizontal();
}

void ArenaLeagueStep::CollectPrize() {
    if (!CanTakePrize()) return;
    // The button shows the state of the last Init; if the step has been claimed since, a redraw is
    // enough and no second claim is sent.
    if (Authorization::Instance && Authorization::Instance->user.Arena.IsLeagueTaked(nodeLeagueStep.Index)) {
        RefreshRoad();
        return;
    }
    if (!ArenaController::Instance) return;
    ArenaController::Instance->TakedArenaLeaguePrize(nodeLeagueStep.Index, nodeLeagueStep.PrizeCollection,
                                                     [self = engine::Ref<ArenaLeagueStep>(this)](bool ok) {
                                                         // A failed claim leaves the item as drawn, with
                                                         // isTaked unchanged.
                                                         if (!ok) return;
                                                         if (ArenaLeagueStep* item = self.get()) item->isTaked = true;
                                                         RefreshRoad();
                                                     });
}

}  // namespace game
