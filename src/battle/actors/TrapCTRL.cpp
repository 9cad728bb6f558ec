/*
 * Lays a trap at the first enemy of a side and holds what it catches through ApplyTrap. The +1
 * from OnAction is matched by a -1 in ResetTrap, which runs when the trap deactivates and also
 * when Init finds it still active.
 */
#include "battle/actors/TrapCTRL.h"

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Hero.h"
#include "engine/GameObject.h"

namespace game {

void TrapCTRL::Init(bool side, float seconds) {
    if (!GameCTRL) GameCTRL = game::GameCTRL::ins;
    if (!OppCTRL) OppCTRL = game::OppCTRL::ins;
    // Must come before TrapAction::Init, which empties the timers; the held enemies would
    // otherwise never get their release.
    if (active) ResetTrap();
    isPlayer = side;
    engine::Vector3 at = transform().position();
    if (EnemyCollectionHandler* registry = Hero::SideEnemies(side); registry && registry->GetFirst()) {
        at = registry->GetFirst()->transform().position();
    } else if (game::GameCTRL* match = GameCTRL.get()) {
        // With neither an enemy nor a start point the trap keeps its own x and y.
        const engine::Ref<engine::GameObject>& start = side ? match->startP : match->startPOpp;
        if (start) at = start->transform().position();
    }
    transform().SetPosition({at.x, at.y, 0});
    TrapAction::Init(side, seconds);
    active = true;
}

void TrapCTRL::OnAction(NodeTimeEnemy& node) {
    if (Enemy* enemy = node.Target.get()) enemy->ApplyTrap(+1, node.life);
    node.SetTime(trapDuration + 1, true);
}

void TrapCTRL::ResetTrap() {
    // A time still at -1 means the enemy was seen but not held, so it is passed over. Clearing the
    // list afterwards keeps a second reset from releasing twice.
    for (NodeTimeEnemy& node : TimeEnemyCollection)
        if (Enemy* enemy = node.Target.get(); enemy && node.LastTime != -1) enemy->ApplyTrap(-1, node.life);
    TimeEnemyCollection.clear();
    active = false;
}

}  // namespace game
