/*
 * Slows enemies inside a net and remembers how much slow it added to which life. OnAction records
 * that amount in EnemySetSlow; OnExitAction and ResetTrap hand it to RemoveTraperSlow and drop the
 * record. This lets several nets slow one enemy without one taking back another's share.
 */
#include "battle/actors/TrapTrapper.h"

#include <algorithm>

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/NodeAUDGamePlay.h"

namespace game {

void TrapTrapper::Init(bool isPlayer, Decimal slow, Decimal maxSlow, Decimal armorDestruction, float duration,
                       Decimal maxArmorDestruction) {
    TrapAction::Init(isPlayer, duration);
    Slow = slow;
    MaxSlow = maxSlow;
    ArmorDestruction = armorDestruction;
    MaxArmorDestruction = maxArmorDestruction;
    if (!AUDGanerate) AUDGanerate = game::AUDGanerate::ins;
    if (isPlayer)
        if (game::AUDGanerate* aud = AUDGanerate.get(); aud && aud->audSource)
            aud->PlayAnySoundForce(aud->audSource->TrapperBulletDrop);
}

void TrapTrapper::OnAction(NodeTimeEnemy& node) {
    Enemy* enemy = node.Target.get();
    if (!enemy) return;
    const Decimal before = enemy->trapSlow;
    const bool added = enemy->TraperSlow(Slow, MaxSlow, node.life);
    enemy->SetArmorDestruction(ArmorDestruction, MaxArmorDestruction);
    if (!added) return;  // at the cap: the action repeats in the next step
    // Stores the change, not Slow, because the cap can cut it: if Slow is 0.3 but trapSlow only
    // goes from 0.4 to 0.5, 0.1 is recorded.
    EnemySetSlow.push_back({enemy, node.life, enemy->trapSlow - before});
    node.LastTime = 0;
}

void TrapTrapper::OnExitAction(NodeTimeEnemy& node) {
    // Copied first, because the base call erases the timer that holds them.
    const engine::Ref<Enemy> enemy = node.Target;
    const uint32_t life = node.life;
    TrapAction::OnExitAction(node);  // `node` is gone from here on
    auto it = std::find_if(EnemySetSlow.begin(), EnemySetSlow.end(),
                           [&](const Slowed& s) { return s.enemy == enemy && s.life == life; });
    // An enemy that left before any slow took has no record and nothing to give back.
    if (it == EnemySetSlow.end()) return;
    if (Enemy* e = it->enemy.get()) e->RemoveTraperSlow(it->added, it->life);
    EnemySetSlow.erase(it);
}

void TrapTrapper::ResetTrap() {
    for (const Slowed& s : EnemySetSlow)
        if (Enemy* e = s.enemy.get()) e->RemoveTraperSlow(s.added, s.life);
    // Emptied so that a second reset does not give the same slow back twice.
    EnemySetSlow.clear();
}

}  // namespace game
