/*
 * Drives a projectile in one of two modes picked by Init: following an enemy, or flying to a
 * point. A followed enemy is hit through the trigger callback, while a point is reached by the
 * position test in FixedUpdate. Both endings may start the chain lightning, leave the landing
 * template and hide the bullet, but only contact deals the direct hit. The effect record given at
 * launch is kept until then and decides which of these effects happen. Init also prepares pools
 * that the endings draw from by name.
 */
#include "battle/actors/Bullets.h"

#include <algorithm>
#include <cmath>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/FaildController.h"
#include "battle/actors/LightningEffect.h"
#include "battle/actors/OldTrap.h"
#include "battle/actors/ParticleControllerExplosion.h"
#include "battle/actors/Venome.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace game {

void Bullets::Awake() {
    gameCTRL = GameCTRL::ins;
    AUDGanerate = game::AUDGanerate::ins;
    objectPooler = ObjectPooler::ins;
}

// A pool already registered under the name is kept as it is, whatever template or count is passed,
// so the first caller decides both.
void Bullets::EnsurePool(const std::string& name, const engine::Prefab& prefab, int32_t count) {
    if (!prefab.valid()) return;
    if (ObjectPooler* pools = ObjectPooler::ins; pools && !pools->IsHasKey(name))
        ObjectPooler::CreateObjectPool(name, prefab, count);
}

engine::GameObject* Bullets::FromPool(const std::string& name, engine::Vector3 at) {
    // Awake may have run before the pool manager existed, so an empty reference is fetched again.
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    ObjectPooler* pools = objectPooler.get();
    if (!pools || !pools->IsHasKey(name)) return nullptr;
    return pools->SpawnFromPool(name, at);
}

void Bullets::Hide() { gameObject()->SetActive(false); }

void Bullets::RotateToTarget(engine::Vector3 point) {
    const engine::Vector3 p = transform().position();
    // Degrees counterclockwise from the right: a point straight above gives 90, one straight to
    // the left 180.
    const float angle = std::atan2(point.y - p.y, point.x - p.x) * 180.0f / 3.14159265358979f;
    transform().SetEulerAngles({0, 0, angle});
}

void Bullets::Init(int32_t pwr, engine::Vector3 point, const EffectRecordMap& metadata, bool aoe, bool /*canFiald*/) {
    gameObject()->SetActive(true);
    RotateToTarget(point);
    // Both references are cleared because FixedUpdate prefers a target to posTarget; one left from
    // an earlier flight would pull the bullet off course.
    target = {};
    tergetEnemy = {};
    power = pwr;
    posTarget = point;
    metaData = metadata;
    isAoE = aoe;
    EnsurePool(effectCollision.name(), effectCollision, kEffectPool);
    // Made regardless of aoe, since a point flight always calls HitPosition; the enemy flight
    // needs this pool only with isAoE.
    EnsurePool(obj.name(), obj, kLandingPool);
}

void Bullets::Init(int32_t pwr, Enemy* enemy, const EffectRecordMap& metadata, bool aoe, bool canFiald) {
    if (!enemy) {
        // Nothing of the previous flight is changed on this path, and Faild acts only if the
        // bullet is already active.
        if (canFiald) Faild();
        return;
    }
    RotateToTarget(enemy->transform().position());
    gameObject()->SetActive(true);
    power = pwr;
    target = enemy->gameObject();
    metaData = metadata;
    isAoE = aoe;
    EnsurePool(effectCollision.name(), effectCollision, kEffectPool);
    if (isAoE) EnsurePool(obj.name(), obj, kLandingPool);
    tergetEnemy = enemy;
}

// Leaves isAoE and the pools as they were too, so a full Init is expected to have set them.
void Bullets::Init(Enemy* enemy, const EffectRecordMap& metadata) {
    if (!enemy) return;
    RotateToTarget(enemy->transform().position());
    target = enemy->gameObject();
    metaData = metadata;
    tergetEnemy = enemy;
}

void Bullets::FixedUpdate() {
    const float step = speed * engine::Time::fixedDeltaTime();
    const engine::Vector3 p = transform().position();
    // Following has no arrival test: the bullet keeps closing in until OnTriggerEnter2D reports
    // contact.
    if (engine::GameObject* t = target.get()) {
        const engine::Vector3 to = t->transform().position();
        engine::Vector3 next = engine::Vector3::MoveTowards(p, {to.x, to.y, 0}, step);
        next.z = 0;
        transform().SetPosition(next);
        return;
    }
    engine::Vector3 next = engine::Vector3::MoveTowards(p, posTarget, step);
    next.z = 0;
    transform().SetPosition(next);
    // Exact comparison works because MoveTowards lands on the destination once it is within one
    // step. At speed 16 and a 0.02 s step that is the last 0.32 units.
    if (next.x == posTarget.x && next.y == posTarget.y) {
        Hide();
        HitTarget3First();
        HitPosition();
    }
}

// Contact with other colliders is ignored, so the bullet passes through enemies that are not its
// target. In a point flight there is no target and nothing triggers.
void Bullets::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* t = target.get();
    if (t && other.gameObject() == t) CollisionToTarget();
}

void Bullets::CollisionToTarget() {
    HitTarget3First();
    if (isAoE) HitPosition();
    Enemy* enemy = tergetEnemy.get();
    // Without positive power the record alone describes the hit.
    if (enemy) {
        if (power <= 0) enemy->Hit(metaData);
        else enemy->Hit(power, metaData);
    }
    // The effect is placed on the target rather than the bullet, and is skipped when the target is
    // gone.
    if (effectCollision.valid())
        if (engine::GameObject* t = target.get())
            if (engine::GameObject* effect = FromPool(effectCollision.name(), t->transform().position())) {
                effect->SetActive(true);
                if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
            }
    Hide();
}

void Bullets::HitPosition() {
    if (!obj.valid()) return;
    engine::GameObject* t = target.get();
    const engine::Vector3 at = t ? t->transform().position() : posTarget;
    engine::GameObject* copy = FromPool(obj.name(), at);
    if (!copy) return;
    // The keys are tried in the order areaDmg, trapDmg, trapDur, and the first whose component is
    // on the copy wins. A key without its component falls through: trapDmg on a template with no
    // Venome goes on to trapDur, and finally to an explosion using plain power.
    if (EffectRecord::Has(metaData, "areaDmg"))
        if (auto* explosion = copy->GetComponent<ParticleControllerExplosion>()) {
            if (t) explosion->Init(metaData, t);
            else explosion->Init(metaData);
            return;
        }
    if (EffectRecord::Has(metaData, "trapDmg"))
        if (auto* puddle = copy->GetComponent<Venome>()) {
            puddle->Init(metaData);
            return;
        }
    if (EffectRecord::Has(metaData, "trapDur"))
        if (auto* trap = copy->GetComponent<OldTrap>()) {
            trap->Init(metaData);
            return;
        }
    if (auto* explosion = copy->GetComponent<ParticleControllerExplosion>()) explosion->Init(power, tergetEnemy.get());
}

void Bullets::Faild() {
    // A hidden bullet has already ended, so it must not burst again.
    if (!gameObject()->activeInHierarchy()) return;
    EnsurePool(FAILD, faildController, kFaildPool);
    if (engine::GameObject* burst = FromPool(FAILD, transform().position()))
        if (auto* miss = burst->GetComponent<FaildController>()) miss->Init();
    Hide();
}

std::vector<Enemy*> Bullets::Target3First(bool isPlayer) {
    allEnemy.clear();
    // The side's live enemies, as its registry holds them.
    std::vector<Enemy*> gathered;
    const EnemyCollectionHandler* registry = nullptr;
    if (isPlayer) registry = GameCTRL::ins ? GameCTRL::ins->EnemyCollectionHandler.get() : nullptr;
    else registry = OppCTRL::ins ? OppCTRL::ins->EnemyCollectionHandler.get() : nullptr;
    // Works on a copy of the list, so the erasing below leaves the registry untouched.
    if (registry)
        for (Enemy* e : registry->EnemyCollection())
            if (e->IsPlayer == isPlayer) gathered.push_back(e);
    std::vector<Enemy*> chain;
    // Each round moves the furthest remaining enemy to the chain. Distances 4, 9, 0 and 7 give 9,
    // 7, 4; with only 4, 9 and 0 the chain stops at two.
    for (int k = 0; k < kChain; ++k) {
        auto best = gathered.end();
        float furthest = 0;
        // The strict comparison from 0 leaves out enemies that have not moved, and on a tie keeps
        // the one listed first.
        for (auto it = gathered.begin(); it != gathered.end(); ++it)
            if ((*it)->distance > furthest) {
                furthest = (*it)->distance;
                best = it;
            }
        if (best == gathered.end()) break;
        chain.push_back(*best);
        gathered.erase(best);
    }
    // The same enemies are also kept as references in allEnemy, which is rebuilt on every call.
    for (Enemy* e : chain) allEnemy.emplace_back(e);
    return chain;
}

void Bullets::HitTarget3First() {
    if (!EffectRecord::Has(metaData, "first3Enemy")) return;
    // The key's presence starts the chain and its value picks the side: false still fires, at the
    // opponent's registry.
    const std::vector<Enemy*> chain = Target3First(EffectRecord::Bool(metaData, "first3Enemy"));
    EnsurePool(keyLightningEffect, lightningEffect, kLightningPool);
    if (engine::GameObject* copy = FromPool(keyLightningEffect, transform().position()))
        if (auto* lightning = copy->GetComponent<LightningEffect>())
            lightning->Init(chain, EffectRecord::Int(metaData, "lightningDmg"));
}

}  // namespace game
