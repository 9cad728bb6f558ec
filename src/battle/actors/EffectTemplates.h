#pragma once
// The looks of the battle effects, as object templates: the cell-effect table (a mark for each
// state a unit can be in, a burst for each one-off event, the rising mana text), the pool front's
// decoration objects, and the named templates enemies, bullets and units copy (miss and death
// bursts, shield break, lightning flash, sword gauge, planting burst). Simple particles and
// generated pictures; the sprite addresses are under "Battle/Effect".
#include <vector>

#include "battle/actors/NodeParticleObject.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "engine/Prefab.h"

namespace game {

class EffectTemplates {
public:
    // Names of the registered templates.
    static constexpr const char* kFaild = "Faild";              // a bullet's miss burst
    static constexpr const char* kDieEnemy = "DieEnemy";        // an enemy's death burst
    static constexpr const char* kShieldBreak = "ShieldBreak";  // an enemy's armour breaking
    static constexpr const char* kEffectLight = "EffectLight";  // the lightning flash on an enemy
    static constexpr const char* kHomanaSword = "HomanaSword";  // the Zealot's sword gauge
    static constexpr const char* kPlantingUnit = "PlantingUnit";

    // Registers the named templates above (a template already registered is replaced).
    static void Register();

    // The cell-effect table; AddCharge and UnitEndMatchDie, which nothing shows, have no row.
    static NodeParticleObject EffectTable();
    // The pool front's kinds and templates.
    static std::vector<ObjectGamePlayController::Pair> DecorationPairs();

    static engine::Prefab Faild();
    static engine::Prefab DieEnemy();
    static engine::Prefab ShieldBreak();
    static engine::Prefab Light();
    static engine::Prefab HomanaSword();
    static engine::Prefab Planting();
    static engine::Prefab ManaText(const char* name);
    static engine::Prefab Ghost();
    static engine::Prefab DestroyMarker();
    static engine::Prefab SleepMark();
};

}  // namespace game
