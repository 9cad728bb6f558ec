#pragma once
// The faction booster's window, and the booster service the battle asks when a unit leaves the
// board: whether the booster runs, the faction it favours (both from the booster preview, the one
// holder of the current booster) and the mana given back per merge level ("BoosterCashBack").
// The window shows a countdown to the booster's end and a strip of 50 faction pictures that
// scrolls to the boosted faction near its end.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/Grouping.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "progression/FactionBooster.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class ClockController;
class FactionBlessingPreviewController;
class FactionBoosterItem;
class FactionGroupItem;

class FactionBlessingWindowController : public engine::Behaviour {
public:
    static constexpr const char* CONFIG_CASHBACK = "BoosterCashBack";
    static constexpr int kFactionStripCount = 50;
    static constexpr int kBoosterStripCount = 20;
    // The strip scrolls to its target within this many seconds.
    static constexpr float kScrollDuration = 2.0f;
    // The scroll target leaves at least this many items after it.
    static constexpr int kTargetTail = 5;

    // The scene's booster window (the screen hub's one); the battle's units read it.
    static inline FactionBlessingWindowController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // ---- The booster, as the battle reads it ----------------------------------------------------
    // Refreshes the preview (Init(false)) and tells whether the booster still runs.
    bool IsActive();
    // The faction and the kind of the current booster.
    game::Grouping Grouping() const;
    game::FactionBooster FactionBooster() const;
    // The entry at `lvlMerge` (clamped to the list) of the remote list "BoosterCashBack", read on
    // the first call and kept; 0 while the list is empty.
    int32_t GetManaCashBack(int lvlMerge);
    // Reads "BoosterCashBack" into CashManaBack (not before the remote configuration exists); an
    // empty list is logged once and gives 0.
    void GetDataCashBack();

    // ---- The window -----------------------------------------------------------------------------
    // Shows the window, builds the faction strip once, starts the detailed countdown to the end and
    // scrolls the strip's scroll view (two levels above the strip) to the target item.
    void Init();
    // The strip item to scroll to: the last one at or before position count - 5 whose faction is
    // the booster's; item 0 when none is; null for an empty strip.
    FactionGroupItem* GetFactionGrouping() const;
    // The same rule over a strip's factions: the position to scroll to (0 when none matches).
    static int TargetIndex(const std::vector<game::Grouping>& strip, game::Grouping grouping);
    // The faction of strip item `index`: Past, Present, Future, Myth by index mod 5, and a
    // uniformly drawn one of the four at every multiple of 5.
    static game::Grouping StripFaction(int index);
    // Fills the faction strip with 50 items while it is empty and settles its layout.
    void InstantiateFactionGroup();
    // Fills the booster strip with 20 CashBack items while it is empty.
    void InstantiateFactionBooster();

    // The preview that holds the booster; the screen hub's when not set.
    engine::Ref<FactionBlessingPreviewController> preview;

    engine::Prefab prf_FactionGroupItemCollection;
    std::vector<engine::Ref<FactionGroupItem>> factionGroupItemCollection;
    engine::Ref<engine::ui::RectTransform> pivotFactionGroup;
    engine::Prefab prf_FactionBoosterItemCollection;
    std::vector<engine::Ref<FactionBoosterItem>> factionBoosterItemCollection;
    engine::Ref<engine::ui::RectTransform> pivotFactionBooster;
    engine::Ref<ClockController> clockController;
    std::optional<std::vector<int32_t>> CashManaBack;

private:
    FactionBlessingPreviewController* Preview();
    const FactionBlessingPreviewController* Preview() const;
};

}  // namespace game
