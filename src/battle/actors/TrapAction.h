#pragma once
// A trap that acts on each enemy in its area on a timer of its own: due at once when the enemy is
// first seen, then every `Delay` seconds of real time (as each kind's OnAction decides). A timer
// made for an earlier life of a pooled enemy starts afresh for the enemy's current life.
#include <vector>

#include "battle/actors/NodeTimeEnemy.h"
#include "battle/actors/Trap.h"
#include "engine/Object.h"

namespace game {

class TrapAction : public Trap {
public:
    using Trap::Init;
    // Empties the timers, then the common initialisation.
    void Init(bool isPlayer, float trapDuration) override;
    // Action(), then the end check.
    void FixedUpdate() override;
    virtual void Action();
    virtual void UpdateEnemyOnArea();
    virtual void UpdateTimeEnemy();
    // Base: next action after Delay.
    virtual void OnAction(NodeTimeEnemy& node);
    // Base: the timer leaves the list.
    virtual void OnExitAction(NodeTimeEnemy& node);

    bool HasExitAction = false;
    float Delay = 0.5f;
    std::vector<NodeTimeEnemy> TimeEnemyCollection;
    std::vector<engine::Ref<Enemy>> enemyCollection;

private:
    NodeTimeEnemy* Find(const Enemy* enemy);
    bool InArea(const Enemy* enemy) const;
};

}  // namespace game
