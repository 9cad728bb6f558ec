#pragma once
// The rows of the arena road, declared and registered by name as screens and as object templates:
// the arena block with its unlock row, the reward step, the league step beside it, the trophy bar
// segment, and the unit and hero cards of the unlock row. The trophy road page and the main-menu
// bar copy them.
#include "engine/Prefab.h"

namespace game {

class ArenaRoadTemplates {
public:
    static constexpr const char* kArenaStep = "ArenaStep";
    static constexpr const char* kStepRewardArena = "StepRewardArena";
    static constexpr const char* kArenaLeagueStep = "ArenaLeagueStep";
    static constexpr const char* kArenaStepPreview = "ArenaStepPreview";
    static constexpr const char* kUnlockUnit = "ArenaUnlockUnit";
    static constexpr const char* kUnlockHero = "ArenaUnlockHero";

    // "ArenaStep": the block's head (name, number, cup threshold, icon, both fill bars beside it)
    // over its unlock panel; reward steps stack above the head as they are made.
    static engine::Prefab ArenaStep();
    // "StepRewardArena": threshold, prizes, claimed tick, claim button, both fill bars and the
    // anchor of the league step beside it.
    static engine::Prefab StepRewardArena();
    // "ArenaLeagueStep": number, small prizes in a row, tick, claim button and the flag anchor.
    static engine::Prefab ArenaLeagueStep();
    // "ArenaStepPreview": one segment of the trophy bar with both fill bars.
    static engine::Prefab ArenaStepPreview();
    // The cards of the unlock row.
    static engine::Prefab UnlockUnit();
    static engine::Prefab UnlockHero();

    // Registers every row above and its object template under its name (an earlier one is
    // replaced).
    static void Register();
};

}  // namespace game
