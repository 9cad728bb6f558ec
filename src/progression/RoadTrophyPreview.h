#pragma once
// The main menu's trophy road bar. It decides which arena the player is in by the top bar's
// cups (CurrentArena, read by matchmaking and the prize roll).
#include <cstdint>

#include "engine/Behaviour.h"
#include "progression/ArenaStepData.h"

namespace game {

class RoadTrophyPreview : public engine::Behaviour {
public:
    // Refreshes the bar from the profile and the arena road: the current arena (SetBaseData).
    void Init() { SetBaseData(); }
    // Chooses the current arena: walking the arena road from the last arena back, the first whose
    // NeedCup is at most the top bar's cups (the first arena when the cups are below all of them).
    // TotalNeedCup, the cups at which the bar is full, is the next arena's NeedCup, or for the last
    // arena the NeedCup of its last reward step (its own NeedCup when it has none). Without an
    // arena road nothing changes.
    void SetBaseData();

    ArenaStepData baseData;
    int32_t CurrentArena = 0;
    float TotalNeedCup = 0;
};

}  // namespace game
