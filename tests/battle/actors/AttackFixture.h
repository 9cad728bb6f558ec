#pragma once
// The enemies' side of a match (EnemyFixture) with what attacks need: standing enemies placed
// where a test wants them, attacking units from the shipped templates, and a bullet or an area
// object taken from its pool as a unit would take it.
#include <string>

#include "battle/actors/EnemyFixture.h"
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace test {

class AttackFixture : public EnemyFixture {
protected:
    // A common enemy of the side that does not walk and takes no critical hits, at `at`.
    game::Enemy* Standing(int32_t health, engine::Vector2 at, bool isPlayer = true,
                          game::EnemyType type = game::EnemyType::common);
    // A player's (or opponent's) unit of the kind on a cell, as an attacker.
    game::UnitAttack* Attacker(game::UnitName kind, int cell, bool isPlayer = true);
    // A copy of the template from its pool (made with 20 copies when missing), active at `at`.
    template <class T>
    T* Take(const engine::Prefab& prefab, engine::Vector2 at) {
        return TakeObject(prefab, at)->GetComponent<T>();
    }
    engine::GameObject* TakeObject(const engine::Prefab& prefab, engine::Vector2 at);
    // Steps frames of 0.02 s until `seconds` of game time have passed since the start.
    void RunUntil(float seconds);
};

}  // namespace test
