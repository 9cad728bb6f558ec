/*
 * Runs the faction booster's window and answers questions about the running booster. The booster's
 * state lives in the preview controller, taken from the window's own link or else from the screen
 * hub, so the active flag, faction and kind are read through that holder. The mana given back
 * comes from a remote list that is read once and then kept. Opening the window goes in a fixed
 * order: activate the object, build the faction strip, start the countdown, then scroll to an item
 * of the boosted faction. The scroll needs the built strip with its layout already worked out.
 */
#include "progression/FactionBlessingWindowController.h"

#include "backend/RemoteConfig.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/FactionBoosterItem.h"
#include "progression/FactionGroupItem.h"
#include "shell/ClockController.h"
#include "shell/ScrollToTarget.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

// The factions of the strip, by value 1 to 4.
constexpr game::Grouping kStripFactions[] = {game::Grouping::Past, game::Grouping::Present, game::Grouping::Future,
                                             game::Grouping::Myth};

// Switches a component off and on again, so its layout is worked out afresh.
void Toggle(engine::Behaviour* component) {
    // The off and on pair assumes the component may end up enabled: one that was disabled before
    // the call is enabled after it. A template without the component passes null here and is left
    // alone.
    if (!component) return;
    component->setEnabled(false);
    component->setEnabled(true);
}

}  // namespace

// ---- The booster, as the battle reads it ----------------------------------------------------------

FactionBlessingPreviewController* FactionBlessingWindowController::Preview() {
    // The hub's holder is kept after the first lookup. While neither the link nor the hub exists
    // the result is null, and the next call looks again.
    if (!preview && UiCtrl::ins) preview = UiCtrl::ins->FactionBlessingPreviewController;
    return preview.get();
}

// The const form cannot store what it finds, so it asks the hub on each call until the link is
// set.
const FactionBlessingPreviewController* FactionBlessingWindowController::Preview() const {
    if (preview) return preview.get();
    return UiCtrl::ins ? UiCtrl::ins->FactionBlessingPreviewController.get() : nullptr;
}

// Sets the holder up before reading it, so the answer does not depend on the preview having been
// opened earlier. Passing false keeps a mere question from asking for the popup.
bool FactionBlessingWindowController::IsActive() {
    FactionBlessingPreviewController* holder = Preview();
    if (!holder) return false;
    holder->Init(false);
    return holder->IsActive();
}

game::Grouping FactionBlessingWindowController::Grouping() const {
    const FactionBlessingPreviewController* holder = Preview();
    return holder ? holder->Grouping() : game::Grouping::None;
}

game::FactionBooster FactionBlessingWindowController::FactionBooster() const {
    const FactionBlessingPreviewController* holder = Preview();
    return holder ? holder->FactionBooster() : game::FactionBooster::None;
}

void FactionBlessingWindowController::GetDataCashBack() {
    // Returning here leaves the optional unset, which is what makes the next call try again. A
    // list that was read but is empty counts as set, so its error is logged once and not on each
    // merge.
    if (!RemoteConfig::ins) return;  // not fetched yet: asked again next time
    CashManaBack = RemoteConfig::ins->FindConfig_intList(CONFIG_CASHBACK);
    if (CashManaBack->empty())
        engine::Log::Error("FactionBlessingWindowController: \"BoosterCashBack\" is empty; a booster gives no mana back");
}

int32_t FactionBlessingWindowController::GetManaCashBack(int lvlMerge) {
    if (!CashManaBack) GetDataCashBack();
    // Covers both the unset and the empty list before an entry is picked, since an empty list has
    // no entry to clamp to.
    if (!CashManaBack || CashManaBack->empty()) return 0;
    return ExtensionMethods::Pick(*CashManaBack, lvlMerge);
}

// ---- The window -------------------------------------------------------------------------------------

void FactionBlessingWindowController::Init() {
    // Activates the object first, so the layout passes and the scroll below work on an active
    // strip.
    if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    InstantiateFactionGroup();
    if (const FactionBlessingPreviewController* holder = Preview(); holder && clockController)
        clockController->Init(holder->saveLastFactionBooster.EndUnix, true);

    // Climbs from the strip's container to the viewport and on to the scroll view, which carries
    // the ScrollToTarget. The template's nesting must keep these two levels; with another depth
    // the lookup gives null and the window opens unscrolled.
    FactionGroupItem* target = GetFactionGrouping();
    engine::Transform* strip = pivotFactionGroup ? &pivotFactionGroup->transform() : nullptr;
    engine::Transform* viewport = strip ? strip->parent() : nullptr;
    engine::Transform* view = viewport ? viewport->parent() : nullptr;
    ScrollToTarget* scroll = view ? view->gameObject()->GetComponent<ScrollToTarget>() : nullptr;
    if (target && scroll) scroll->Init(target->gameObject(), kScrollDuration, TypeScroller::Horizontal);
}

int FactionBlessingWindowController::TargetIndex(const std::vector<game::Grouping>& strip, game::Grouping grouping) {
    // Walks backwards from kTargetTail places before the end, so the match is the last one that
    // still has items to its right. With ten items and a tail of three the search starts at index
    // 7 and ignores 8 and 9. A strip shorter than the tail, or one without the faction, gives
    // index 0.
    for (int i = static_cast<int>(strip.size()) - kTargetTail; i >= 0; --i)
        if (strip[static_cast<size_t>(i)] == grouping) return i;
    return 0;
}

FactionGroupItem* FactionBlessingWindowController::GetFactionGrouping() const {
    std::vector<game::Grouping> strip;
    strip.reserve(factionGroupItemCollection.size());
    // A lost item still gets an entry, as None, so indices in this list stay equal to those in the
    // collection.
    for (const auto& item : factionGroupItemCollection)
        strip.push_back(item ? item->Grouping : game::Grouping::None);
    if (strip.empty()) return nullptr;
    return factionGroupItemCollection[static_cast<size_t>(TargetIndex(strip, Grouping()))].get();
}

game::Grouping FactionBlessingWindowController::StripFaction(int index) {
    // Positions repeat in fives: index 0 draws a random faction, 1 to 4 give Past, Present, Future
    // and Myth, and 5 draws again. Each full run of five therefore holds every faction at least
    // once.
    const int value = index % 5;
    if (value == 0) return kStripFactions[engine::Random::Range(0, 4)];
    return kStripFactions[value - 1];
}

void FactionBlessingWindowController::InstantiateFactionGroup() {
    // The strip is built once and reused, so the random picks stay the same on later openings.
    if (!factionGroupItemCollection.empty()) return;
    if (!prf_FactionGroupItemCollection.valid() || !pivotFactionGroup) {
        engine::Log::Error("FactionBlessingWindowController: no faction strip template or container");
        return;
    }
    engine::Transform* strip = &pivotFactionGroup->transform();
    for (int i = 0; i < kFactionStripCount; ++i) {
        engine::GameObject* object = prf_FactionGroupItemCollection.Instantiate(strip);
        FactionGroupItem* item = object ? object->GetComponent<FactionGroupItem>() : nullptr;
        if (!item) {
            engine::Log::Error("FactionBlessingWindowController: the faction strip template has no FactionGroupItem");
            return;
        }
        item->Init(StripFaction(i));
        factionGroupItemCollection.emplace_back(item);
    }
    // The items have just been added, so the canvases are updated, the layout group and then the
    // size fitter are restarted, and the canvases are updated again. Without this the scroll that
    // follows could measure old positions and widths.
    engine::ui::Canvas::ForceUpdateCanvases();
    Toggle(pivotFactionGroup->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>());
    Toggle(pivotFactionGroup->gameObject()->GetComponent<engine::ui::ContentSizeFitter>());
    engine::ui::Canvas::ForceUpdateCanvases();
}

// Fills the booster strip once with kBoosterStripCount items, all of the CashBack kind. A missing
// template or container leaves the strip empty without an error.
void FactionBlessingWindowController::InstantiateFactionBooster() {
    if (!factionBoosterItemCollection.empty()) return;
    if (!prf_FactionBoosterItemCollection.valid() || !pivotFactionBooster) return;
    for (int i = 0; i < kBoosterStripCount; ++i) {
        engine::GameObject* object = prf_FactionBoosterItemCollection.Instantiate(&pivotFactionBooster->transform());
        FactionBoosterItem* item = object ? object->GetComponent<FactionBoosterItem>() : nullptr;
        if (!item) return;
        item->Init(game::FactionBooster::CashBack);
        factionBoosterItemCollection.emplace_back(item);
    }
}

}  // namespace game
