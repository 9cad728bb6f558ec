/*
 * Turns enemies that arrive at this point into lost hearts. The trigger only queues them in
 * lsAllEnemy; Update checks the queue each frame and settles an enemy once its position equals
 * this object's, and Link retries until the controllers exist.
 */
#include "battle/actors/EndPoint.h"

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/Enemy.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace game {

void EndPoint::Link() {
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
}

void EndPoint::Start() { Link(); }

void EndPoint::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* object = other.gameObject();
    if (!object || !(object->CompareTag(strEnemy) || object->CompareTag(strBoss))) return;
    if (Enemy* enemy = object->GetComponentInParent<Enemy>()) lsAllEnemy.emplace_back(enemy);
}

// The enemy's side decides who pays; with no controller for that side it still dies, but no hearts
// are lost.
void EndPoint::ReachEnd(Enemy& enemy) {
    const int32_t hearts = enemy._enemyDate.Damage();
    if (enemy.IsPlayer) {
        if (_GameCTRL) _GameCTRL->DecHeart(hearts);
    } else if (_OppCTRL) {
        _OppCTRL->DecHeart(hearts);
    }
    enemy.Dead(true);
}

void EndPoint::Update() {
    Link();
    const engine::Vector2 end = transform().position();
    // An entry removed during the walk lets the next entry wait until the next frame.
    for (size_t i = 0; i < lsAllEnemy.size(); ++i) {
        Enemy* enemy = lsAllEnemy[i].get();
        if (!enemy || enemy->IsDead) {
            lsAllEnemy.erase(lsAllEnemy.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (engine::Vector2(enemy->transform().position()) != end) continue;
        // Removed before ReachEnd, so the entry is gone whatever Dead does to the enemy.
        lsAllEnemy.erase(lsAllEnemy.begin() + static_cast<std::ptrdiff_t>(i));
        ReachEnd(*enemy);
    }
    // Runs after the walk, so enemies already at the end this frame still count.
    if (_GameCTRL && _GameCTRL->isEndGamePlay && !_GameCTRL->isTutorial) lsAllEnemy.clear();
}

}  // namespace game
