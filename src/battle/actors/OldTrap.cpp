/*
 * Holds enemies in place while they overlap its box, and closes after a delay. Init enables the
 * box, empties the list, shows the trap and starts Off, which waits, disables the box and plays
 * the end state. The two trigger callbacks switch the enemy's canMove and keep lsEnemy in step
 * with it.
 */
#include "battle/actors/OldTrap.h"

#include "battle/actors/Enemy.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace game {

void OldTrap::Init(const EffectRecordMap& metadata) {
    if (!box) box = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* b = box.get()) b->setEnabled(true);
    lsEnemy.clear();
    gameObject()->SetActive(true);
    StartCoroutine(Off(EffectRecord::Float(metadata, "trapDur")));
}

void OldTrap::DeActive() { gameObject()->SetActive(false); }

engine::Routine OldTrap::Off(float time) {
    co_await engine::WaitForSeconds(time);
    if (engine::BoxCollider2D* b = box.get()) b->setEnabled(false);
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->Play(kEndState);
}

void OldTrap::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Enemy* enemy = Enemy::EnemyOf(other)) {
        enemy->canMove = false;
        lsEnemy.emplace_back(enemy);
    }
}

void OldTrap::OnTriggerExit2D(engine::Collider2D& other) {
    if (Enemy* enemy = Enemy::EnemyOf(other)) {
        enemy->canMove = true;
        // Removes every entry of this enemy, so one that was entered twice leaves nothing behind.
        std::erase_if(lsEnemy, [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy; });
    }
}

}  // namespace game
