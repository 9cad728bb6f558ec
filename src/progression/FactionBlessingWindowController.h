#pragma once
// The faction-booster service the battle asks when a unit leaves the board: whether the booster
// runs, the faction it favours, and the mana given back per merge level ("BoosterCashBack").
#include <cstdint>
#include <optional>
#include <vector>

#include "data/Grouping.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class FactionBlessingWindowController : public engine::Behaviour {
public:
    // The scene's booster window (the screen hub's one).
    static inline FactionBlessingWindowController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Whether the current booster still runs.
    bool IsActive() const { return boosterRunning; }
    // The faction the current booster favours.
    game::Grouping Grouping() const { return boosterGrouping; }
    // The entry at `lvlMerge` (clamped to the list) of the remote list "BoosterCashBack", read on
    // the first call and kept; 0 while the list is empty.
    int32_t GetManaCashBack(int lvlMerge);

    // The current booster, as the booster preview reads it.
    bool boosterRunning = false;
    game::Grouping boosterGrouping = game::Grouping::None;
    std::optional<std::vector<int32_t>> CashManaBack;
};

}  // namespace game
