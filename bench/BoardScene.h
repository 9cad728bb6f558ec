#pragma once
// The benchmarks' battle scene: both sides' boards with their controllers, mana, spawners and deck
// bars, assembled by the client's own builder (the one place the benchmarks call it), plus the
// few actions the benchmarks drive on it.
#include "data/UnitName.h"
#include "engine/Scene.h"

namespace game {
class EnergyCTRL;
class OppCTRL;
class Unit;
class UnitCreator;
}  // namespace game

namespace bench {

class BoardScene {
public:
    // Builds the board into `scene` (seeded) and steps it until both sides are set up.
    explicit BoardScene(engine::Scene& scene);

    // A player's unit of the kind on cell `cell` (1..15) at merge level `level`, mana topped up.
    game::Unit* Spawn(game::UnitName kind, int cell, int level = 0);
    game::Unit* SpawnOpp(game::UnitName kind, int cell, int level = 0);
    // A unit on every cell of both boards, then lets their arrival animations end.
    void FillBoards();
    // Steps `seconds` of 60 Hz frames.
    void Run(float seconds);

    engine::Scene& scene;
    game::UnitCreator* creator = nullptr;
    game::EnergyCTRL* mana = nullptr;
    game::OppCTRL* opp = nullptr;
    game::EnergyCTRL* oppMana = nullptr;
};

// One frame at 60 Hz.
constexpr float kFrame = 1.0f / 60.0f;

}  // namespace bench
