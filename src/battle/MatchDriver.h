#pragma once
// A scripted player for headless matches: every `beat` seconds of game time it plays the player's
// side through the player's own operations, in a fixed order: the spawn button while the board
// has room and the mana reaches the price, else the first mergeable pair of units (cells in
// number order), else the first deck button that can be pressed. It reads no address and no
// unordered container, so a seeded match plays the same every run.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class GameCTRL;

class MatchDriver : public engine::Behaviour {
public:
    void Start() override;

    // One move now; false when there was nothing to do.
    bool Move();

    float beat = 0.5f;
    engine::Ref<game::GameCTRL> match;
    int32_t spawns = 0, merges = 0, powerups = 0;

private:
    engine::Routine Play();
    bool TrySpawn();
    bool TryMerge();
    bool TryPowerup();
};

}  // namespace game
