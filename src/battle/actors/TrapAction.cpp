/*
 * Gives each enemy in a trap's area a timer and acts on those that are due. A fixed step refreshes
 * enemyCollection from the area, matches TimeEnemyCollection to it, then calls the overridable
 * OnExitAction and OnAction. Init empties the timers first, because a reused trap would otherwise
 * start with those of its last run.
 */
#include "battle/actors/TrapAction.h"

#include <exception>

#include "battle/actors/Enemy.h"
#include "engine/Log.h"

namespace game {

void TrapAction::Init(bool isPlayer, float seconds) {
    TimeEnemyCollection.clear();
    Trap::Init(isPlayer, seconds);
}

void TrapAction::FixedUpdate() {
    // Acting comes before the end check, so the step in which the time runs out still acts.
    Action();
    if (CheckEndDuration()) DeActive();
}

void TrapAction::UpdateEnemyOnArea() {
    enemyCollection.clear();
    for (Enemy* e : GetAreaToCollision()) enemyCollection.emplace_back(e);
}

NodeTimeEnemy* TrapAction::Find(const Enemy* enemy) {
    for (NodeTimeEnemy& n : TimeEnemyCollection)
        if (n.Target.get() == enemy) return &n;
    return nullptr;
}

bool TrapAction::InArea(const Enemy* enemy) const {
    for (const auto& e : enemyCollection)
        if (e.get() == enemy) return true;
    return false;
}

void TrapAction::UpdateTimeEnemy() {
    for (const auto& ref : enemyCollection) {
        Enemy* enemy = ref.get();
        if (!enemy) continue;
        // A new enemy gets a timer at -1, the mark for not yet acted on; a timer with another life
        // belongs to an earlier use of the pooled enemy and is replaced.
        NodeTimeEnemy* node = Find(enemy);
        if (!node)
            TimeEnemyCollection.emplace_back(-1.0f, enemy);
        else if (node->life != enemy->Life())
            *node = NodeTimeEnemy(-1.0f, enemy);
    }
}

void TrapAction::Action() {
    UpdateEnemyOnArea();
    UpdateTimeEnemy();
    // Walks a copy, so an action that changes enemyCollection cannot disturb the loop.
    const std::vector<engine::Ref<Enemy>> area = enemyCollection;
    for (const auto& ref : area) {
        Enemy* enemy = ref.get();
        if (!enemy) continue;
        if (HasExitAction)
            for (size_t i = 0; i < TimeEnemyCollection.size(); ++i) {
                if (InArea(TimeEnemyCollection[i].Target.get())) continue;
                size_t before = TimeEnemyCollection.size();
                OnExitAction(TimeEnemyCollection[i]);
                // A removed timer pulls the next one into slot i, so i steps back to visit it; at
                // 0 the unsigned value wraps and ++i returns it to 0.
                if (TimeEnemyCollection.size() < before) --i;
            }
        // Looked up only now, because an erase above can move the timers.
        NodeTimeEnemy* node = Find(enemy);
        if (!node || !node->CanSetAction() || !node->IsEndDelay()) continue;
        try {
            OnAction(*node);
        } catch (const std::exception& e) {
            // One failing action is logged and the remaining enemies still get theirs.
            engine::Log::Warning(std::string("trap action: ") + e.what());
        }
    }
}

void TrapAction::OnAction(NodeTimeEnemy& node) { node.SetTime(Delay); }

void TrapAction::OnExitAction(NodeTimeEnemy& node) {
    const Enemy* target = node.Target.get();
    // A timer whose target is gone matches by address alone. The erase ends the life of the node
    // passed in, so callers must not use it afterwards.
    for (auto it = TimeEnemyCollection.begin(); it != TimeEnemyCollection.end(); ++it)
        if (&*it == &node || (target && it->Target.get() == target)) {
            TimeEnemyCollection.erase(it);
            return;
        }
}

}  // namespace game
