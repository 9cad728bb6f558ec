/*
 * Fills one arena block: head, reward steps, unlock cards, league steps and the two cup bars. Init
 * with an arena must come first, since it makes the reward steps that the other Init hangs league
 * steps on, and derives Different, the half width of the head's bar in cups. Rows are kept in
 * lists and reused by index, so a repeated Init redraws them in place. The front bar follows the
 * top bar's cups and the one behind it the profile's best cups. SetFlag reads the front bar's
 * fill, so it belongs after the bars are set.
 */
#include "progression/ArenaStep.h"

#include <algorithm>
#include <string>

#include "cards/HeroCard.h"
#include "cards/UnitCard.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/ArenaLeagueStep.h"
#include "progression/StepRewardArena.h"
#include "shell/Authorization.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

using engine::Show;

void SetFill(const engine::Ref<engine::ui::Image>& bar, float fill) {
    if (bar && bar->fillAmount() != fill) bar->SetFillAmount(fill);
}

// Item i of a list that only grows: reused, or made from the template under `parent`.
template <class T>
T* ItemAt(std::vector<engine::Ref<T>>& list, size_t i, const engine::Prefab& prefab, engine::Transform* parent,
          engine::Scene* scene, const char* name) {
    // The slot is made before the item, so an item that could not be made leaves an empty slot,
    // which the next call tries again.
    if (list.size() <= i) list.resize(i + 1);
    if (!list[i]) {
        engine::GameObject* made = prefab.valid() ? prefab.Instantiate(parent) : scene->CreateObject(name, parent);
        if (!made) return nullptr;
        T* item = made->GetComponent<T>();
        list[i] = item ? item : made->AddComponent<T>();
    }
    return list[i].get();
}

}  // namespace

int32_t TopBarCups() {
    return UiCtrl::ins && UiCtrl::ins->topMenu ? UiCtrl::ins->topMenu->cup : 0;
}

int32_t BestCups() { return Authorization::Instance ? Authorization::Instance->user.Arena.MaxCup : 0; }

// The bar spans D cups to either side of N, which lies at its middle. With N 300 and D 50, 275
// cups give (275 - 250) / 100 = 0.25 and 300 cups give 0.5. With D at 0 the two tests before the
// division cover every count, so it is never reached.
float ArenaStep::Fill(int32_t c, int32_t N, float D) {
    if (c == 0) return 0;  // a player without cups sees an empty bar, also on the first arena
    const float top = static_cast<float>(N) + D, bottom = static_cast<float>(N) - D;
    if (static_cast<float>(c) > top) return 1;
    if (static_cast<float>(c) <= bottom) return 0;
    return std::clamp((static_cast<float>(c) - bottom) / (2 * D), 0.0f, 1.0f);
}

// Beside the bar with a gap of 5, at the height of the fill measured from the middle: a fill of
// 0.75 on a height of 520 gives 130 upwards. A flag 80 wide on a bar 40 wide gets x = 40 + 20 + 5
// = 65.
engine::Vector3 ArenaStep::FlagPosition(float flagWidth, float parentWidth, float fill, float h) {
    return {flagWidth / 2 + parentWidth / 2 + 5, fill == 0.5f ? 0.0f : (fill - 0.5f) * h, 0};
}

void ArenaStep::Init(const ArenaStepData& _arenaData) {
    arenaData = _arenaData;
    if (DataController::instance) dsoUi = DataController::instance->CoreDataUi;

    // Head: the designer's record of the arena gives its name and icon.
    const CoreArenaData* record = nullptr;
    if (dsoUi)
        for (const CoreArenaData& item : dsoUi->CoreArenaData)
            if (item.Index == arenaData.Index) { record = &item; break; }
    Write(txtNeecCup, "<sprite=3> " + std::to_string(arenaData.NeedCup));
    Write(txtNameArena, record ? record->Name : "Null");
    Write(txtIndexArena, "میدان نبرد " + std::to_string(arenaData.Index));
    if (iconArena) {
        // Clearing matters for a reused block, which would otherwise keep the icon of the arena it
        // showed before.
        if (!record || record->Icon.empty()) iconArena->SetSprite(nullptr);
        else if (engine::PictureLoader* loader = engine::PictureLoader::Current())
            loader->LoadSprite(record->Icon, [icon = iconArena](engine::SpritePtr sprite) {
                if (engine::ui::Image* image = icon.get()) image->SetSprite(std::move(sprite));
            });
    }

    // Reward steps: each new item becomes the block's first child, so later steps stand above.
    const std::vector<NodeArenaStep>& steps = arenaData.Step;
    engine::Transform* blockParent = parentRewardArena ? &parentRewardArena->transform() : &transform();
    for (size_t i = 0; i < steps.size(); ++i) {
        // Asked before ItemAt fills the slot, for afterwards a new item cannot be told from a
        // reused one.
        const bool made = stepRewardArenaCollection.size() <= i || !stepRewardArenaCollection[i];
        StepRewardArena* item = ItemAt(stepRewardArenaCollection, i, rewardArena, blockParent, gameObject()->scene(),
                                       "StepRewardArena");
        if (!item) continue;
        if (made) item->transform().SetAsFirstSibling();
        item->Init(steps[i], arenaData.Index);
        // The gaps to both neighbours, the first step measuring from the arena's own threshold.
        // With the arena at 300 and steps at 350, 420 and 500, the pairs are 50 and 70, 70 and 80,
        // 80 and 80: the last step has no next one and repeats its lower gap.
        const int32_t bottom = steps[i].NeedCup - (i == 0 ? arenaData.NeedCup : steps[i - 1].NeedCup);
        const int32_t top = i + 1 < steps.size() ? steps[i + 1].NeedCup - steps[i].NeedCup : bottom;
        item->SetDeffrent(bottom, top);
    }

    DrawUnlocks();

    // Without steps there is no gap to spread the front bar over, so it is either empty or full.
    if (steps.empty()) {
        SetNavbar(TopBarCups() < arenaData.NeedCup ? 0.0f : 1.0f);
        return;
    }
    // The halving is done in whole numbers before the cast: a gap of 45 gives 22, not 22.5.
    Different = static_cast<float>((steps[0].NeedCup - arenaData.NeedCup) / 2);
    SetNavbar();
    SetNavbarMaxCup();
}

void ArenaStep::DrawUnlocks() {
    const NodeArenaUnlock& unlock = arenaData.Unlock;
    if (unlock.unitCollection.empty() && unlock.heroCollection.empty()) {
        Show(objUnlock.get(), false);
        return;
    }
    Show(objUnlock.get(), true);
    engine::Transform* units = parentUnitUnlock ? &parentUnitUnlock->transform() : &transform();
    for (size_t i = 0; i < unlock.unitCollection.size(); ++i)
        if (UnitCard* card = ItemAt(unitCardCollection, i, prfUnit, units, gameObject()->scene(), "UnitCard"))
            card->Init(unlock.unitCollection[i], false, true, false, false, false, false);
    Show(objHeroUnlock.get(), !unlock.heroCollection.empty());
    engine::Transform* heroes = parentHeroUnlock ? &parentHeroUnlock->transform() : &transform();
    for (size_t i = 0; i < unlock.heroCollection.size(); ++i)
        if (HeroCard* card = ItemAt(heroCardCollection, i, prfHero, heroes, gameObject()->scene(), "HeroCard"))
            card->Init(unlock.heroCollection[i]);
}

void ArenaStep::Init(const std::vector<std::optional<NodeArenaLeagueStep>>& _nodeArenaLeagueStep) {
    for (size_t i = 0; i < _nodeArenaLeagueStep.size(); ++i) {
        // Entry i belongs to reward step i. An empty entry holds its place, so the later ones
        // still meet their own steps.
        if (!_nodeArenaLeagueStep[i]) continue;
        if (i >= stepRewardArenaCollection.size() || !stepRewardArenaCollection[i]) continue;
        StepRewardArena& reward = *stepRewardArenaCollection[i];
        engine::Transform* anchor = reward.PosArenaLeagueStep ? &reward.PosArenaLeagueStep->transform() : &reward.transform();
        if (ArenaLeagueStep* item = ItemAt(ArenaLeagueStepCollection, i, ref_ArenaLeagueStep, anchor,
                                           gameObject()->scene(), "ArenaLeagueStep"))
            item->Init(*_nodeArenaLeagueStep[i]);
    }
}

bool ArenaStep::IsCurrentStep() const {
    const int32_t c = TopBarCups();
    // Both ends count: with NeedCup 300 and Different 25, the range is 275 to 325.
    return static_cast<int32_t>(arenaData.NeedCup - Different) <= c && c <= static_cast<int32_t>(arenaData.NeedCup + Different);
}

void ArenaStep::SetNavbar() {
    SetNavbar(Fill(TopBarCups(), arenaData.NeedCup, Different));
}

void ArenaStep::SetNavbarMaxCup() {
    SetNavbarMaxCup(Fill(BestCups(), arenaData.NeedCup, Different));
}

void ArenaStep::SetNavbar(float _fillAmount) { SetFill(navbar, _fillAmount); }
void ArenaStep::SetNavbarMaxCup(float _fillAmount) { SetFill(navbarMaxCup, _fillAmount); }

void ArenaStep::SetDifferent(int32_t _different) {
    // Replaces the half gap that Init derived. Both fills are scaled by it, so both bars are
    // filled again.
    Different = static_cast<float>(_different);
    SetNavbar();
    SetNavbarMaxCup();
}

void ArenaStep::SetFlag(engine::GameObject& _flag) {
    if (!navbar) return;
    engine::Transform* parent = navbar->transform().parent();
    // The flag goes under the front bar's parent, whose width FlagPosition needs. Its old position
    // need not be kept, as it is set outright below.
    _flag.transform().SetParent(parent, false);
    const float flagWidth = engine::ui::RectTransform::Of(&_flag) ? engine::ui::RectTransform::Of(&_flag)->rect().width : 0;
    engine::ui::RectTransform* parentRect = parent ? engine::ui::RectTransform::Of(parent->gameObject()) : nullptr;
    // In the arena template the track runs the full height of the head, so this height turns the
    // fill into a distance.
    const float h = PreviewArena ? PreviewArena->rect().height : 0;
    _flag.transform().SetLocalPosition(
        FlagPosition(flagWidth, parentRect ? parentRect->rect().width : 0, navbar->fillAmount(), h));
}

}  // namespace game
