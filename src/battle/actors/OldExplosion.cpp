/*
 * Deals one burst of damage and stun to the enemies overlapping a circle trigger. The Init forms
 * clear the previous run through Refresh, store a record or a plain damage, note a spared enemy
 * and then open the area. OnTriggerEnter2D hits enemies and flags the contact, and the next
 * FixedUpdate sees the flag and closes the area. The hit list doubles as the list of spared
 * enemies.
 */
#include "battle/actors/OldExplosion.h"

#include <algorithm>

#include "battle/actors/Enemy.h"
#include "engine/CircleCollider2D.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace game {

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
OldExplosion::~OldExplosion() = default;

void OldExplosion::Refresh() {
    enemyIsHitCollection.clear();
    damage = 0;
    contact_ = false;
    if (!myCollider) myCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
}

void OldExplosion::Open() {
    gameObject()->SetActive(true);
    if (engine::CircleCollider2D* area = myCollider.get())
        if (!area->isActiveAndEnabled()) area->setEnabled(true);
}

void OldExplosion::Init(const EffectRecordMap& metadata) {
    Refresh();
    metaData = metadata;
    Open();
}

void OldExplosion::Init(int32_t dmg, Enemy* enemy) {
    Refresh();
    // Refresh leaves the record alone, so without this a reused explosion would apply its previous
    // one too.
    metaData.reset();
    damage = dmg;
    // Must follow Refresh, which empties the list that the spared enemy goes into.
    if (enemy) IgnoreEnemy(enemy);
    Open();
}

void OldExplosion::Init(const EffectRecordMap& metadata, engine::GameObject* enemyObject) {
    Refresh();
    metaData = metadata;
    if (enemyObject)
        if (Enemy* enemy = enemyObject->GetComponent<Enemy>()) IgnoreEnemy(enemy);
    Open();
}

void OldExplosion::DeActive() { gameObject()->SetActive(false); }

bool OldExplosion::CanHit(const Enemy* enemy) const {
    return std::none_of(enemyIsHitCollection.begin(), enemyIsHitCollection.end(),
                        [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy; });
}

void OldExplosion::IgnoreEnemy(Enemy* enemy) { enemyIsHitCollection.emplace_back(enemy); }

void OldExplosion::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* o = other.gameObject();
    if (!o || !(o->CompareTag("Enemy") || o->CompareTag("Boss"))) return;
    Enemy* enemy = o->GetComponent<Enemy>();
    if (!enemy) return;
    // Every overlap of this step still counts; the area closes before the next one.
    contact_ = true;
    if (!CanHit(enemy)) return;
    IgnoreEnemy(enemy);
    if (metaData) {
        if (EffectRecord::Has(*metaData, "areaDmg")) enemy->Hit(EffectRecord::Int(*metaData, "areaDmg"));
        if (EffectRecord::Has(*metaData, "stunDur")) enemy->stun(EffectRecord::Float(*metaData, "stunDur"), true);
    }
    // Refresh zeroes this, so after a record Init it adds a hit only if the field was set from
    // elsewhere.
    if (damage != 0) enemy->Hit(damage);
}

void OldExplosion::FixedUpdate() {
    if (!contact_) return;
    contact_ = false;
    if (engine::CircleCollider2D* area = myCollider.get()) area->setEnabled(false);
}

}  // namespace game
