/*
 * Runs an attacking unit as two coroutines that wait, aim and start an animation clip, while the
 * shot itself is made later by the methods the clip's events call. The two halves meet in shared
 * state: an aim stores currentTarget, and the later release reads it together with isDeadTarget,
 * which the target's death notification sets in between. The cycles take their intervals from
 * baseData, so the statistics must be in place before the cycles start. Bullets come from pools
 * keyed by the template's name, made ahead by PreparePools or on the first shot.
 */
#include "battle/actors/UnitAttack.h"

#include <algorithm>
#include <exception>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Bullet.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/NodeAUDGamePlay.h"
#include "data/ChanceV2.h"
#include "data/CoreUnitData.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {
constexpr int32_t kBulletPoolSize = 20;
constexpr float kMinAnimSpeed = 0.75f;
constexpr float kNinjaShotThrottle = 0.3f;

// A missing route object counts as the origin, so the route can be read even when a point is not
// set.
engine::Vector3 PointOf(const engine::Ref<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g ? g->transform().position() : engine::Vector3{};
}
}  // namespace

// ---- Unit operations -----------------------------------------------------------------------------

void UnitAttack::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                      int32_t mana, int32_t merge) {
    // The base initialisation comes first because SetAttack and SetAction read the intervals in
    // baseData to decide whether a cycle runs at all.
    Unit::Init(creator, record, isPlayer, cell, card, mana, merge);
    SetAttack();
    SetAction();
}

void UnitAttack::Init(game::UnitName kind, Cell* cell, game::UnitCreator* creator, int32_t merge) {
    Unit::Init(kind, cell, creator, merge);
    SetAttack();
    SetAction();
}

void UnitAttack::SetData() {
    Unit::SetData();
    // The increase rewrites the intervals that the base call has just set, and ChangeAnimAttack
    // then reads the rewritten ones, so the order of the three steps matters. Applying the
    // increase twice to the same baseData would divide the intervals twice.
    ApplyAtkSpeedInc();
    ChangeAnimAttack();
}

void UnitAttack::SetDefult() {
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    if (!Animator && gameObject()) Animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    Unit::SetDefult();
}

void UnitAttack::DestroyUnit() {
    // The cycles stop and the listener is withdrawn before the base removal, so no later tick can
    // aim and the watched enemy does not keep an entry for a unit that has left the board.
    if (attackCoro) StopCoroutine(attackCoro);
    if (actionCoro) StopCoroutine(actionCoro);
    attackCoro = {};
    actionCoro = {};
    Unlisten();
    Unit::DestroyUnit();
}

void UnitAttack::SetSleeped(bool on) {
    if (on)
        if (engine::Animator* a = Animator.get()) {
            a->setEnabled(false);
            a->setEnabled(true);
            ChangeAnimAttack();  // the restarted animator is back at its default speed
        }
    Unit::SetSleeped(on);
}

// ---- Cycles --------------------------------------------------------------------------------------

void UnitAttack::SetAttack() {
    // The running cycle is stopped first, so a repeated call cannot leave two of them attacking
    // side by side. With a zero interval the handle stays empty and no cycle starts.
    if (attackCoro) StopCoroutine(attackCoro);
    attackCoro = {};
    if (!baseData.AtkInr().IsZero()) attackCoro = StartCoroutine(AttackCycle());
}

void UnitAttack::SetAction() {
    if (actionCoro) StopCoroutine(actionCoro);
    actionCoro = {};
    if (!baseData.ActivationInr().IsZero()) actionCoro = StartCoroutine(ActionCycle());
}

engine::Routine UnitAttack::AttackCycle() {
    for (;;) {
        // The interval is asked for anew on every turn, so changed statistics or a kind's own
        // GetAtkInterval take effect from the next wait, not in the middle of the current one.
        co_await engine::WaitForSeconds(GetAtkInterval());
        // An inactive unit loses this tick but keeps its cycle; the next chance comes a whole
        // interval later.
        if (!IsActive()) continue;
        // The exception is caught inside the loop, because one that escaped would end the
        // coroutine and the unit would stop attacking.
        try {
            Attack();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Attack tick of ") + EnumText::Name(UnitName()) + ": " + e.what());
        }
    }
}

engine::Routine UnitAttack::ActionCycle() {
    for (;;) {
        // Unlike the attack cycle, this wait reads baseData directly, so overriding GetAtkInterval
        // does not change the pace of activations.
        co_await engine::WaitForSeconds(baseData.ActivationInr().ToFloat());
        if (!IsActive()) continue;
        try {
            Action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Activation tick of ") + EnumText::Name(UnitName()) + ": " + e.what());
        }
    }
}

// ---- Intervals and damage ------------------------------------------------------------------------

float UnitAttack::GetAtkInterval() { return baseData.AtkInr().ToFloat(); }

float UnitAttack::GetAtkIntervalIncrese() {
    return ExtensionMethods::GetAttackIntervalIncrese(baseData.AtkInr(), baseData.AtkSpeedInc()).ToFloat();
}

void UnitAttack::ApplyAtkSpeedInc() {
    const Decimal inc = baseData.AtkSpeedInc();
    if (inc.IsZero()) return;
    try {
        // Both results are worked out before either is stored, so a failure in the second division
        // leaves the pair unchanged. An interval of 1.2 with an increase of 0.5 becomes 1.2 / 1.5
        // = 0.8.
        Decimal atk = ExtensionMethods::GetAttackIntervalIncrese(baseData.AtkInr(), inc);
        Decimal activation = ExtensionMethods::GetAttackIntervalIncrese(baseData.ActivationInr(), inc);
        baseData.SetAtkInr(atk);
        baseData.SetActivationInr(activation);
    } catch (const std::exception& e) {
        // An increase of -1 would divide by zero: the intervals stay as they are.
        engine::Log::Error(std::string("Attack-speed increase not applied: ") + e.what());
    }
}

int32_t UnitAttack::GetDamage() { return baseData.Dmg(); }

int32_t UnitAttack::GetDamageIncrese() { return baseData.Dmg() + baseData.DmgInc().ToInt32(); }

void UnitAttack::ChangeAnimAttack() {
    engine::Animator* a = Animator.get();
    if (!a) return;
    // The attack interval decides the ratio, and the activation interval counts only when the unit
    // has no attack interval. A first interval of 1.2 over an effective 0.8 plays the clips at
    // 1.5; over an effective 2.4 it would give 0.5, which the floor raises to 0.75. With both
    // intervals zero the ratio stays 1.
    float ratio = 1;
    const Decimal atk = baseData.AtkInr();
    const Decimal activation = baseData.ActivationInr();
    Decimal firstAtk, firstActivation;
    if (!myUnitData._levelData.empty()) {
        firstAtk = myUnitData._levelData.front().AtkInr();
        firstActivation = myUnitData._levelData.front().ActivationInr();
    }
    try {
        if (!atk.IsZero())
            ratio = (firstAtk / atk).ToFloat();
        else if (!activation.IsZero())
            ratio = (firstActivation / activation).ToFloat();
    } catch (const std::exception&) {
        engine::Log::Debug("AtkSpeed: 1:" + firstAtk.ToString() + ", 2:" + atk.ToString());
        ratio = 1;
    }
    a->SetFloat("speed", std::max(ratio, kMinAnimSpeed));
}

// ---- Ticks ---------------------------------------------------------------------------------------

void UnitAttack::Attack() {
    // AimAttack stands last because it changes currentTarget and the death listener; a blocked or
    // tired unit leaves both as they were.
    if (!canRunAttack || IsTired || !AimAttack()) return;
    RotateToTarget();
    PlayAnimAttack();
    if (IsPlayer) PlayFireSound();
}

void UnitAttack::Action() {
    if (!canRunAction || IsTired) return;
    Enemy* target = Aim();
    if (!target) return;
    currentTarget = target;
    RotateToTarget();
    PlayAnim(keyActivation);
}

void UnitAttack::ActionWork() { ShootBulletAtk(); }

void UnitAttack::PlayAnimAttack() { PlayAnim(keyAttack); }

void UnitAttack::RotateToTarget() {
    if (Enemy* target = currentTarget.get()) Unit::RotateToTarget(target->transform().position());
}

bool UnitAttack::AimAttack() {
    Enemy* target = Aim();
    if (!target) return false;
    // Cleared ahead of the early return below, because the flag belongs to one aim: a death heard
    // since the previous aim must not turn the shot at the target found now into a miss.
    isDeadTarget = false;
    currentTarget = target;
    // Still listening to this enemy in this life: nothing to change. A pooled enemy back in a new
    // life is a new target, whose death this unit has not heard of yet.
    if (listened_.get() == target && listenedLife_ == target->Life()) return true;
    // The unit listens to one enemy at a time. If the old entry stayed, the death of a former
    // target would mark the shot at the new one as a miss, and a pooled enemy in a new life could
    // hold two entries for this unit.
    Unlisten();
    listened_ = target;
    listenedLife_ = target->Life();
    // The first field is the owner that Unlisten searches by. The callback captures nothing and
    // casts the behaviour it is given back to UnitAttack, which holds because the entry refers to
    // this very unit.
    target->ForBeforDead.push_back({this, {}, engine::Ref<engine::Behaviour>(this),
                                    [](engine::Behaviour& unit) { static_cast<UnitAttack&>(unit).SetIsDeadTarget(); }});
    return true;
}

void UnitAttack::Unlisten() {
    Enemy* old = listened_.get();
    // The reference is dropped even when the enemy no longer exists, so the next aim starts
    // without a remembered target.
    listened_ = nullptr;
    if (!old) return;
    auto& list = old->ForBeforDead;
    // Only entries owned by this unit go; those of other units aiming at the same enemy stay, in
    // their order.
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Enemy::Listener& l) { return l.owner == this; }),
               list.end());
}

bool UnitAttack::AimAction() {
    Enemy* target = Aim();
    if (!target) return false;
    currentTarget = target;
    return true;
}

// ---- Targets -------------------------------------------------------------------------------------

EnemyCollectionHandler* UnitAttack::Registry() const {
    // A controller set on the unit is preferred to the global instance. When neither exists the
    // result is null, which the target getters pass on as having no target.
    if (IsPlayer) {
        game::GameCTRL* match = GameCTRL ? GameCTRL.get() : game::GameCTRL::ins;
        return match ? match->EnemyCollectionHandler.get() : nullptr;
    }
    game::OppCTRL* opp = OppCTRL ? OppCTRL.get() : game::OppCTRL::ins;
    return opp ? opp->EnemyCollectionHandler.get() : nullptr;
}

Enemy* UnitAttack::Aim() { return TakeTarget(); }

Enemy* UnitAttack::TakeTarget() {
    // A card with no target rule ends in null, and an attack or activation tick that gets null
    // from Aim does nothing.
    switch (myUnitData._target) {
        case Target::first: return GetFirstTarget();
        case Target::rnd: return GetRandomTarget();
        case Target::MaxHealth: return GetMaxHealth();
        case Target::none: break;
    }
    return nullptr;
}

Enemy* UnitAttack::GetFirstTarget() {
    EnemyCollectionHandler* r = Registry();
    // Of the three rules only this one hands effectUnit to the registry; the random and the
    // highest-health choices do not take it into account.
    return r ? r->GetFirst(effectUnit) : nullptr;
}

Enemy* UnitAttack::GetRandomTarget() {
    EnemyCollectionHandler* r = Registry();
    return r ? r->GetRandom() : nullptr;
}

Enemy* UnitAttack::GetMaxHealth() {
    EnemyCollectionHandler* r = Registry();
    return r ? r->GetMaxHealth() : nullptr;
}

engine::Vector2 UnitAttack::GetRandomPointInMap() {
    game::GameCTRL* match = GameCTRL ? GameCTRL.get() : game::GameCTRL::ins;
    lsRnd.clear();
    if (match) {
        if (IsPlayer)
            lsRnd = {PointOf(match->startP), PointOf(match->p1), PointOf(match->p2), PointOf(match->endP)};
        else
            lsRnd = {PointOf(match->startPOpp), PointOf(match->p1Opp), PointOf(match->p2Opp), PointOf(match->endPOpp)};
    } else {
        // Four equal points keep the indexing below valid without a match, and the result is then
        // the origin.
        lsRnd.assign(4, engine::Vector3{});
    }
    // Four points make three legs, so the draw has to stay within 0 to 2: leg 2 runs from lsRnd[2]
    // to lsRnd[3], and a 3 would read past the end.
    const int leg = engine::Random::Range(0, 3);
    const engine::Vector3 a = lsRnd[static_cast<size_t>(leg)];
    const engine::Vector3 b = lsRnd[static_cast<size_t>(leg) + 1];
    // The first and last legs are vertical, the middle one horizontal.
    if (leg == 1) return {engine::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x)), a.y};
    // A leg may run in either direction, so min and max put the bounds in order: a leg from y = 3
    // down to y = -1 draws between -1 and 3.
    return {a.x, engine::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y))};
}

bool UnitAttack::IsBossKind(const Enemy* enemy) const {
    if (!enemy) return false;
    return CoreUnitData ? CoreUnitData->IsBoss(enemy->Type()) : enemy->IsBoss;
}

bool UnitAttack::CanKillHit() {
    Enemy* target = currentTarget.get();
    // The boss test comes before the roll, so no chance is drawn against a boss or without a
    // target.
    if (!target || IsBossKind(target)) return false;
    return ChanceV2::Dice(baseData.InstantKillChance());
}

// ---- Bullets -------------------------------------------------------------------------------------

void UnitAttack::ShootBulletAtk() { ShootBullet(bullet); }

Bullet* UnitAttack::ShootBullet(const engine::Prefab& prefab) {
    Bullet* shot = CreateBullet<Bullet>(prefab);
    if (!shot) return nullptr;
    // The bullet gets its side, target and damage before the after-shot step marks it as a miss or
    // a kill. The target is read at release time and may be null by then.
    shot->Init(IsPlayer, currentTarget.get(), GetDamage());
    AffterShootBuuletAtk(shot);
    return shot;
}

void UnitAttack::AffterShootBuuletAtk(Bullet* shot) {
    if (!shot) return;
    // A miss ends the step here, so such a bullet gets no instant-kill roll.
    if (isDeadTarget) {
        shot->Faild();
        return;
    }
    // With a zero chance canKillHit is not touched and the boss lookup is spared.
    if (baseData.InstantKillChance().IsZero()) return;
    shot->canKillHit = CanKillHit();
}

void UnitAttack::ShotTemplates(std::vector<const engine::Prefab*>& out) const { out.push_back(&bullet); }

void UnitAttack::PreparePools() {
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!pooler) return;
    ObjectPooler::Ahead ahead(*pooler);
    std::vector<const engine::Prefab*> shots;
    ShotTemplates(shots);
    for (const engine::Prefab* shot : shots) {
        if (!shot || !shot->valid()) continue;
        const std::string& name = shot->name();
        // The name is the key of the pool, so a template listed twice, or shared with another
        // kind, gets one pool and not a second set of copies.
        if (!pooler->IsHasKey(name) && !pooler->IsAhead(name)) ObjectPooler::CreateObjectPool(name, *shot, kBulletPoolSize);
        // The copies in a pool come from one template, so the first one with a Bullet component
        // can prepare the pools for all of them.
        for (engine::GameObject* copy : pooler->Ring(name))
            if (Bullet* b = copy ? copy->GetComponent<Bullet>() : nullptr) {
                b->PreparePools();
                break;
            }
    }
}

engine::GameObject* UnitAttack::TakeBullet(const engine::Prefab& prefab) {
    // Covers a unit whose SetDefult ran before the pool manager existed, or has not run at all.
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    ObjectPooler* pooler = objectPooler.get();
    if (!pooler || !prefab.valid()) {
        engine::Log::Error("No bullet for " + EnumText::Name(UnitName()) + (pooler ? ": no template" : ": no pools"));
        return nullptr;
    }
    const std::string& name = prefab.name();
    // Reached when the template was not prepared ahead. Two different templates with the same name
    // would share the pool of whichever came first.
    if (!pooler->IsHasKey(name)) ObjectPooler::CreateObjectPool(name, prefab, kBulletPoolSize);
    engine::GameObject* muzzle = Gun.get();
    // A unit without a muzzle fires from its own position.
    engine::Vector3 at = muzzle ? muzzle->transform().position() : transform().position();
    engine::GameObject* o = pooler->SpawnFromPool(name, at);
    if (o) o->SetActive(true);
    return o;
}

void UnitAttack::WrongBullet(engine::GameObject& o) {
    engine::Log::Error("Bullet template \"" + o.name() + "\" is not of the kind " + EnumText::Name(UnitName()) +
                       " fires");
    // The copy is already active at the muzzle, so it is switched off again; otherwise it would
    // stay visible there without ever being initialised as a shot.
    o.SetActive(false);
}

// ---- Sound and animation -------------------------------------------------------------------------

void UnitAttack::PlayFireSound() {
    AUDGanerate* aud = Audio();
    if (!aud) return;
    // This kind plays its own clip and passes a throttle with it; the others share the general
    // fire sound.
    if (UnitName() == game::UnitName::Ninja) {
        if (aud->audSource) aud->PlayAnySound(aud->audSource->NinjaBullet, kNinjaShotThrottle);
    } else {
        aud->SoundFire1();
    }
}

void UnitAttack::PlayAnim(const std::string& key) {
    engine::Animator* a = Animator.get();
    if (!a) return;
    // Built in a kept string: a unit plays a state at every attack.
    stateName_.assign("Base Layer.");
    // With the key "attack" the name becomes "Base Layer.attack", played on layer 0.
    stateName_ += key;
    a->Play(stateName_, 0);
}

void UnitAttack::SetAnimBool(const std::string& name, bool value) {
    if (engine::Animator* a = Animator.get()) a->SetBool(name, value);
}

void UnitAttack::SetAnimTrigger(const std::string& name) {
    if (engine::Animator* a = Animator.get()) a->SetTrigger(name);
}

void UnitAttack::SetAnimFloat(const std::string& name, float value) {
    if (engine::Animator* a = Animator.get()) a->SetFloat(name, value);
}

}  // namespace game
