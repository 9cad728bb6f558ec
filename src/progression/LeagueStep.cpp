/*
 * Draws one step of the trophy road and starts the claim of its prize. Init copies the step,
 * chooses the background, then asks LeagueController whether the prize is claimed and whether this
 * is the claimable pair. A press on the button goes through CollectPrize to the controller, and a
 * granted claim asks the road to refresh.
 */
#include "progression/LeagueStep.h"

#include <string>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Show.h"
#include "engine/SpriteLibrary.h"
#include "engine/TweenTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/LeagueController.h"
#include "progression/RoadTrophy.h"
#include "shell/UiCtrl.h"
#include "shop/PrizeHandler.h"

namespace game {
namespace {

using engine::Show;

RoadTrophy* Road() { return UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr; }

}  // namespace

void LeagueStep::Awake() {
    if (!btnCollectPrize) return;
    // The listener holds a Ref, so a press that comes after the item is gone does nothing.
    if (auto* button = btnCollectPrize->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([self = engine::Ref<LeagueStep>(this)] {
            if (LeagueStep* item = self.get()) item->CollectPrize();
        });
}

bool LeagueStep::IsReached() const {
    return LeagueController::Instance && LeagueController::Instance->IsReached(nodeLeagueStep.League, nodeLeagueStep.Index);
}

void LeagueStep::Init(const NodeLeagueStep& step, int32_t numberStep, bool _isSmall) {
    nodeLeagueStep = step;
    isSmall = _isSmall;
    if (txtIndexStep) txtIndexStep->SetText(std::to_string(numberStep));
    const RoadTrophy* road = Road();
    // Comparing the index alone is enough, since step indices are unique across the leagues.
    IsActive = road && road->Seasion && road->Seasion->Step == step.Index;

    if (imgBackGround && DataController::instance && DataController::instance->CoreDataUi) {
        const CoreRoadTrophy& sprites = DataController::instance->CoreDataUi->CoreRoadTrophy;
        // Two choices give four sprites: active or not, then gold for a step with CanSave and
        // stone without. A CanSave step that is not the player's current one gets
        // StepGoldDeActive.
        const std::string& name = IsActive ? (step.CanSave ? sprites.StepGoldActive : sprites.StepStoneActive)
                                           : (step.CanSave ? sprites.StepGoldDeActive : sprites.StepStoneDeActive);
        if (!name.empty()) {
            engine::SpritePtr sprite = engine::SpriteLibrary::Resolve(name);
            if (imgBackGround->sprite() != sprite) imgBackGround->SetSprite(std::move(sprite));
        }
    }

    LeagueController* controller = LeagueController::Instance;
    isTaked = controller && controller->IsTaked(step.League, step.Index);
    const bool hasPrize = !step.PrizeCollection.empty();
    if (hasPrize) Show(objTick, isTaked);
    // CanTakePrize alone is not enough: the claimable pair can be a step the player has not
    // reached yet.
    Show(btnCollectPrize, !isTaked && IsReached() && controller && controller->CanTakePrize(step.League, step.Index));

    if (hasPrize) {
        if (!prizeHandler) prizeHandler = std::make_shared<PrizeHandler>();
        engine::Transform* parent = parentPrize ? &parentPrize->transform() : &transform();
        if (isSmall) prizeHandler->InitSmallPrize(step.PrizeCollection, parent);
        else prizeHandler->InitPrize(step.PrizeCollection, parent);
        if (isTaked) prizeHandler->HidePrize();
    }
}

bool LeagueStep::CanTake() const { return !nodeLeagueStep.PrizeCollection.empty() && !isTaked && IsReached(); }

void LeagueStep::CollectPrize() {
    LeagueController* controller = LeagueController::Instance;
    if (!controller || !IsReached()) return;
    // The button can be out of date when another claim has moved the pair on; the road is then
    // refreshed and nothing is claimed.
    if (!controller->CanTakePrize(nodeLeagueStep.League, nodeLeagueStep.Index)) {
        if (RoadTrophy* road = Road()) road->Refresh();
        return;
    }
    controller->TakedPrize(nodeLeagueStep.League, nodeLeagueStep.Index, nodeLeagueStep.PrizeCollection,
                           [self = engine::Ref<LeagueStep>(this)](bool ok) {
                               if (!ok) return;
                               // Set before the refresh, so CanTake already answers false for this
                               // step. The item may be gone by now, and the road is refreshed even
                               // then.
                               if (LeagueStep* item = self.get()) item->isTaked = true;
                               if (RoadTrophy* road = Road()) road->Refresh();
                           });
}

void LeagueStep::SetFlag(engine::GameObject& flag, float duration) {
    engine::Transform* anchor = pivotCup ? &pivotCup->transform() : &transform();
    flag.transform().SetParent(anchor, true);
    // The flag is now a child of the anchor, so local zero is the anchor's own position.
    if (duration == 0) flag.transform().SetLocalPosition({0, 0, 0});
    else engine::DOLocalMove(flag.transform(), {0, 0, 0}, duration).SetEase(engine::Ease::OutBack);
}

}  // namespace game
