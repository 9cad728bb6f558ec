/*
 * Draws one step of the arena road and lets the player claim its prize. Init stores the step and
 * sets its text, prizes, claimed tick and button; SetDeffrent then supplies the distances to the
 * neighbouring thresholds, on which both fill bars and IsCurrentStep depend. SetFlag places the
 * flag by the fill navbar already has, so it belongs after SetDeffrent or SetNavbar. A claim goes
 * through ArenaController, and a successful answer refreshes the whole road.
 */
#include "progression/StepRewardArena.h"

#include <algorithm>
#include <string>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Show.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/ArenaController.h"
#include "progression/ArenaStep.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shop/PrizeHandler.h"

namespace game {
namespace {

using engine::Show;

// Writes the fill only when it differs from what the bar already shows.
void SetFill(const engine::Ref<engine::ui::Image>& bar, float fill) {
    if (bar && bar->fillAmount() != fill) bar->SetFillAmount(fill);
}

void RebuildRoad(bool refresh) {
    if (!UiCtrl::ins || !UiCtrl::ins->roadTrophy) return;
    if (refresh) UiCtrl::ins->roadTrophy->Refresh();
    else UiCtrl::ins->roadTrophy->Init();
}

}  // namespace

// Example with n = 100, b = 20, t = 50: 80 cups give 0, 90 give 0.5 * 10 / 20 = 0.25, 100 give
// 0.5, 125 give 0.5 + 0.5 * 25 / 50 = 0.75, and 151 give 1.
float StepRewardArena::Fill(int32_t c, int32_t n, int32_t b, int32_t t) {
    if (c == 0) return 0;
    if (c > n + t) return 1;
    if (c <= n - b) return 0;
    // Here n - b < c < n, so b is at least 2 and the division cannot meet a zero; likewise t is at
    // least 1 on the last line, where n < c <= n + t.
    if (c < n) return 0.5f * std::clamp(static_cast<float>(c + b - n) / static_cast<float>(b), 0.0f, 1.0f);
    if (c == n) return 0.5f;
    return 0.5f + 0.5f * std::clamp(static_cast<float>(c - n) / static_cast<float>(t), 0.0f, 1.0f);
}

void StepRewardArena::Awake() {
    if (!btnCollectPrize) return;
    if (auto* button = btnCollectPrize->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([self = engine::Ref<StepRewardArena>(this)] {
            if (StepRewardArena* item = self.get()) item->CollectPrize();
        });
}

void StepRewardArena::Init(const NodeArenaStep& _nodeArenaStep, int32_t _indexArena) {
    nodeArenaStep = _nodeArenaStep;
    indexArena = _indexArena;
    if (txtNeedCup) txtNeedCup->SetText(std::to_string(nodeArenaStep.NeedCup));
    if (!nodeArenaStep.PrizeCollection.empty()) {
        if (!prizeHandler) prizeHandler = std::make_shared<PrizeHandler>();
        prizeHandler->InitPrize(nodeArenaStep.PrizeCollection, parentPrize ? &parentPrize->transform() : &transform());
    }
    // The claimed state is settled before the button, which needs the step unclaimed, the best
    // cups at the threshold and the claim cursor on this step.
    isTaked = Authorization::Instance && Authorization::Instance->user.Arena.IsTaked(indexArena, nodeArenaStep.Index);
    Show(objTakedPrize, isTaked);
    const bool atCursor = ArenaController::Instance && ArenaController::Instance->CanTakePrize(indexArena, nodeArenaStep.Index);
    Show(btnCollectPrize, !isTaked && CanTakePrize() && atCursor);
    if (background && DataController::instance && DataController::instance->CoreDataUi) {
        const std::string picture = DataController::instance->CoreDataUi->GetBackground(indexArena);
        if (!picture.empty()) background->SetSprite(engine::SpriteLibrary::Resolve(picture));
    }
}

void StepRewardArena::SetDeffrent(int32_t _diffrentBottom, int32_t _diffrentTop) {
    // Both halves must be stored before the fills below read them; a distance of 25 becomes 12.
    diffrentBottom = _diffrentBottom / 2;
    diffrentTop = _diffrentTop / 2;
    SetNavbarMaxCup();
    SetNavbar();
}

bool StepRewardArena::CanTakePrize() const { return BestCups() >= nodeArenaStep.NeedCup; }

// Both ends count: with a need of 100 and halves of 20 and 50, any value from 80 to 150 matches.
bool StepRewardArena::IsCurrentStep() const {
    const int32_t c = TopBarCups(), need = nodeArenaStep.NeedCup;
    return need - diffrentBottom <= c && c <= need + diffrentTop;
}

void StepRewardArena::SetNavbar() {
    SetFill(navbar, Fill(TopBarCups(), nodeArenaStep.NeedCup, diffrentBottom, diffrentTop));
}

void StepRewardArena::SetNavbarMaxCup() {
    SetFill(navbarMaxCup, Fill(BestCups(), nodeArenaStep.NeedCup, diffrentBottom, diffrentTop));
}

void StepRewardArena::SetFlag(engine::GameObject& _flag) {
    if (!navbar) return;
    engine::Transform* parent = navbar->transform().parent();
    _flag.transform().SetParent(parent, false);
    engine::ui::RectTransform* flagRect = engine::ui::RectTransform::Of(&_flag);
    engine::ui::RectTransform* parentRect = parent ? engine::ui::RectTransform::Of(parent->gameObject()) : nullptr;
    engine::ui::RectTransform* own = engine::ui::RectTransform::Of(gameObject());
    _flag.transform().SetLocalPosition(ArenaStep::FlagPosition(flagRect ? flagRect->rect().width : 0,
                                                               parentRect ? parentRect->rect().width : 0,
                                                               navbar->fillAmount(), own ? own->rect().height : 0));
}

void StepRewardArena::CollectPrize() {
    ArenaController* controller = ArenaController::Instance;
    if (!controller || !controller->CanTakePrize(indexArena, nodeArenaStep.Index)) {
        // The cursor is not on this step, so nothing is claimed and the road is built anew to show
        // the present state.
        RebuildRoad(false);
        return;
    }
    controller->TakedPrize(indexArena, nodeArenaStep.Index, nodeArenaStep.PrizeCollection,
                           [self = engine::Ref<StepRewardArena>(this)](bool ok) {
                               if (!ok) return;
                               // The step may be gone when the answer comes; only a live one gets
                               // its tick, but the road is refreshed either way.
                               if (StepRewardArena* item = self.get()) {
                                   item->isTaked = true;
                                   Show(item->objTakedPrize, true);
                               }
                               RebuildRoad(true);
                           });
}

}  // namespace game
