/*
 * Carries a pooled enemy from one life to the next. Init copies the kind's record, clears what the
 * last life left and wakes the object. Direct hits, venom ticks and delayed lightning then all end
 * in the two-argument Hit, which calls Dead once health is zero or less. Dead pays out a kill,
 * stops the timed effects, tells bullets and subscribers, and deactivates the object. IsDead
 * guards the way in: while it is set, hits and new effects return at once, so the point at which
 * Init and Dead change it matters.
 */
#include "battle/actors/Enemy.h"

#include <algorithm>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Bullet.h"
#include "battle/actors/DelTxtHit.h"
#include "battle/actors/EffectLight.h"
#include "battle/actors/EffectTextTween.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/FaildController.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "battle/actors/TrapPoisonPlague.h"
#include "battle/actors/TxtHealthEnemy.h"
#include "data/ChanceV2.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Show.h"

namespace game {

namespace {
// Takes the list out and walks what it held (a call may add to the list or walk it again), then
// hands the emptied storage back for the enemy's next life unless the walk filled the list anew:
// pooled enemies die and come back all match long.
template <class T, class F>
void Drain(std::vector<T>& list, F&& fn) {
    std::vector<T> taken;
    taken.swap(list);
    for (const T& item : taken) fn(item);
    // Entries added during the walk are not called now; they stay in the list for the next drain,
    // and the old storage is dropped.
    if (!list.empty()) return;
    taken.clear();
    list.swap(taken);
}

constexpr float kTextAbove = 0.4f;

using engine::Show;

void StopParticles(const engine::Ref<engine::ParticleSystem>& ps) {
    if (engine::ParticleSystem* p = ps.get()) p->Stop();
}
}  // namespace

// ---- Life ---------------------------------------------------------------------------------------

void Enemy::Link() {
    // Fills only references that are still empty, so repeated calls pick up singletons that did
    // not exist earlier. The attack controller comes last because it is read from the match object
    // found above.
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    if (!OppCTRL) OppCTRL = game::OppCTRL::ins;
    if (!enemyAttackCtrl && _GameCTRL) enemyAttackCtrl = _GameCTRL->_enemyAttackCtrl;
}

// The record is copied before anything reads from the copy: the health below overwrites its own,
// and SetDefult takes the speed from it. With a record health of 80, numHealth 0 and addHealth 20
// give 100, while numHealth 50 and addHealth 20 give 70.
void Enemy::Init(const EnemyDate& record, bool isPlayer, bool /*isBoss*/, int32_t numHealth, int32_t mana,
                 int32_t addHealth) {
    NextLife();
    Link();
    IsPlayer = isPlayer;
    if (TxtHealthEnemy* label = healthUi.get()) label->gameObject()->SetActive(true);
    Show(objBody, true);
    _enemyDate.Clone(record);
    _enemyDate._health = (numHealth != 0 ? numHealth : record.Health()) + addHealth;
    tmpHealth = _enemyDate._health;
    _enemyDate.SetMana(mana);
    curpointindex = 0;
    if (TxtHealthEnemy* label = healthUi.get()) label->init(_enemyDate._health);
    SetDefult();
    trapSlow = Decimal{};  // a new life carries no slow of a trap that held the last one
    IsDead = false;
    Move::Init();
    if (gameObject()) gameObject()->SetActive(true);
}

void Enemy::Init(const EnemyDate& record, bool isPlayer, int32_t numHealth, int32_t mana) {
    Init(record, isPlayer, false, numHealth, mana, 0);
}

void Enemy::Init(const EnemyDate& record, bool isPlayer, bool isBoss, int32_t numHealth, int32_t mana) {
    Init(record, isPlayer, isBoss, numHealth, mana, 0);
}

void Enemy::Init(const EnemyDate& record, bool isPlayer) {
    Init(record, isPlayer, false, record.Health(), record.Mana(), 0);
}

// Stops the last life's mana theft and delayed lightning as well as its venom, so none of them can
// act on the next one. Bullets and subscriber lists are not touched here; Dead empties those.
void Enemy::SetDefult() {
    speed = _enemyDate.Speed();
    metaData.clear();
    StopParticles(PS_Venom);
    Show(breakShield, false);
    Show(objTakeMana, false);
    Show(manaOnHead, false);
    IsTakedMana = false;
    canShowHit = true;
    EndVenom();
    isPoison = false;
    IsFreaz = false;
    CanCritDmg = true;
    IsArmorDestruction = false;
    FactorArmorDestruction = Decimal{};
    StopLifeRoutines();
    if (game::EffectLight* light = lightningEffect.get()) light->EndEffect();
}

Enemy* Enemy::EnemyOf(engine::Collider2D& other) {
    engine::GameObject* o = other.gameObject();
    if (!o || !(o->CompareTag("Enemy") || o->CompareTag("Boss"))) return nullptr;
    return o->GetComponent<Enemy>();
}

engine::Vector3 Enemy::GetPosition() const {
    engine::Vector3 p = transform().position();
    p.z -= 1;
    return p;
}

void Enemy::SetBullet(Bullet* bullet) {
    if (bullet) bullets.emplace_back(bullet);
}

// Removes one entry only, and SetBullet does not check for duplicates, so a bullet added twice
// stays listed after one removal. While Dead drains the bullets the list is already swapped out,
// so a removal then leaves the walk undisturbed.
void Enemy::RemBullet(Bullet* bullet) {
    auto it = std::find_if(bullets.begin(), bullets.end(), [bullet](const auto& b) { return b.get() == bullet; });
    if (it != bullets.end()) bullets.erase(it);
}

Enemy::Enemy() {
    bullets.reserve(16);
    ForBeforDead.reserve(16);
    DeadCallback.reserve(4);
    lifeRoutines_.reserve(8);
}

bool Enemy::EnsurePool(const std::string& name, const engine::Prefab& prefab, int32_t count) {
    Link();
    ObjectPooler* pooler = objectPooler.get();
    if (!pooler || name.empty()) return false;
    if (!pooler->IsHasKey(name)) ObjectPooler::CreateObjectPool(name, prefab, count);
    return pooler->IsHasKey(name);
}

engine::GameObject* Enemy::FromPool(const std::string& name, const engine::Prefab& prefab, int32_t count,
                                    engine::Vector3 at) {
    if (!EnsurePool(name, prefab, count)) return nullptr;
    return objectPooler->SpawnFromPool(name, at);
}

void Enemy::PreparePools() {
    EnsurePool(KEYHITTEXT, txtHit, kHitTextPool);
    EnsurePool(KEYCRITICALHITTEXT, txtHit, kCritTextPool);
    EnsurePool(KEYINSTANCEKILL, InstanceKill, kBurstPool);
    nameFaild = faildController.name();
    EnsurePool(nameFaild, faildController, kBurstPool);
    EnsurePool(keyPoison, objIncPoison, kBurstPool);
    if (ObjectGamePlayController* front = ObjectGamePlayController::Instance)
        front->EnsurePool(TypeObject::IncMana, kBurstPool);
}

EnemyCollectionHandler* Enemy::Registry() const {
    if (IsPlayer) return _GameCTRL ? _GameCTRL->EnemyCollectionHandler.get() : nullptr;
    return OppCTRL ? OppCTRL->EnemyCollectionHandler.get() : nullptr;
}

// ---- Damage -------------------------------------------------------------------------------------

void Enemy::ShowHitText(const char* pool, int32_t count, int32_t amount, bool crit) {
    engine::GameObject* text = FromPool(pool, txtHit, count, transform().position() + engine::Vector3{0, kTextAbove, 0});
    if (!text) return;
    if (DelTxtHit* hit = text->GetComponent<DelTxtHit>()) hit->Init(amount, crit);
}

void Enemy::Hit(int32_t damage) { Hit(damage, ChanceV2::Dice(kCritChance)); }

// The critical bonus comes first and armour destruction then raises the result, so the two
// multiply: a hit of 40 that CritDmg turns into 80 becomes 120 with a factor of 0.5. With
// CanCritDmg off, a rolled critical counts as a normal hit, text included.
void Enemy::Hit(int32_t damage, bool isCritDmg) {
    if (IsDead) return;
    tmpDmg = damage;
    const bool crit = isCritDmg && CanCritDmg;
    if (crit && _GameCTRL) tmpDmg = _GameCTRL->CritDmg(IsPlayer, tmpDmg);
    if (IsArmorDestruction) tmpDmg = (Decimal(tmpDmg) + FactorArmorDestruction * Decimal(tmpDmg)).ToInt32();
    if (crit)
        ShowHitText(KEYCRITICALHITTEXT, kCritTextPool, tmpDmg, true);
    else
        ShowHitText(KEYHITTEXT, kHitTextPool, tmpDmg, false);
    _enemyDate._health -= tmpDmg;
    if (TxtHealthEnemy* label = healthUi.get()) label->SetText(_enemyDate._health);
    if (_enemyDate._health <= 0) Dead(true);
}

// Skips the critical and armour steps: the remaining health is itself the damage shown, so an
// enemy with 35 left shows 35. Health is zero before Dead runs, and callbacks that read it see
// that.
bool Enemy::KillHit() {
    if (IsDead) return false;
    tmpDmg = _enemyDate._health;
    _enemyDate._health = 0;
    ShowHitText(KEYHITTEXT, kHitTextPool, tmpDmg, false);
    if (engine::GameObject* effect = FromPool(KEYINSTANCEKILL, InstanceKill, kBurstPool, transform().position()))
        effect->SetActive(true);
    canShowHit = false;
    Dead(true);
    return true;
}

bool Enemy::isCanKillHit() const { return Type() == EnemyType::common || Type() == EnemyType::faster; }

// ---- Status effects -------------------------------------------------------------------------------

void Enemy::SetVenome(int32_t venomDmg) {
    if (isVenom || IsDead) return;
    isVenom = true;
    Show(objVenom, true);
    if (engine::ParticleSystem* p = PS_Venom.get()) p->Play();
    venomRoutine_ = StartCoroutine(Venom(venomDmg));
}

// Waits before each hit, so the first tick lands 0.45 s after the venom is put on. Ticks go
// through the one-argument Hit and can therefore turn critical and be raised by armour
// destruction.
engine::Routine Enemy::Venom(int32_t venomDmg) {
    while (isVenom) {
        co_await engine::WaitForSeconds(kVenomTick);
        if (!isVenom) break;
        Hit(venomDmg);
    }
}

void Enemy::EndVenom() {
    isVenom = false;
    Show(objVenom, false);
    StopParticles(PS_Venom);
    if (venomRoutine_) StopCoroutine(venomRoutine_);
    venomRoutine_ = {};
}

void Enemy::SetPotion(int32_t dmg, float duration) {
    if (isPoison || IsDead) return;
    poisonDmg = dmg;
    poisonDuration = duration;
    isPoison = true;
}

void Enemy::SetArmorDestruction(Decimal amount) {
    if (!IsArmorDestruction) SetArmorDestruction(amount, amount);
}

// Stacks up to the cap: with amount 0.1 and max 0.25, three calls give 0.1, 0.2 and 0.25, and a
// fourth returns at once. The single-argument form passes the amount as its own cap, so one call
// fills it.
void Enemy::SetArmorDestruction(Decimal amount, Decimal max) {
    if (IsDead || FactorArmorDestruction == max) return;
    if (!IsArmorDestruction) {
        Show(breakShield, true);
        IsArmorDestruction = true;
    }
    FactorArmorDestruction += amount;
    if (FactorArmorDestruction > max) FactorArmorDestruction = max;
}

void Enemy::TakedMana(int32_t valueMana, float plantedDuration) {
    if (IsDead || IsTakedMana) return;
    IsTakedMana = true;
    lifeRoutines_.push_back(StartCoroutine(StealMana(valueMana, plantedDuration)));
}

// The first payment comes right after the opening delay, then one per plantedDuration. Dead ends
// the loop by stopping the routine, not through IsTakedMana, which SetDefult resets.
engine::Routine Enemy::StealMana(int32_t valueMana, float plantedDuration) {
    Show(objTakeMana, true);
    float delay = 0;
    if (_GameCTRL && _GameCTRL->CoreGamePlayData) delay = _GameCTRL->CoreGamePlayData->CoreAnimationData.dilayGiveMana;
    co_await engine::WaitForSeconds(delay);
    Show(objTakeMana, false);
    if (engine::ParticleSystem* p = particleGiveMana.get()) {
        if (!p->gameObject()->activeSelf()) p->gameObject()->SetActive(true);
        p->Play();
    }
    Show(manaOnHead, true);
    while (IsTakedMana) {
        GiveMana(IsPlayer, true, valueMana);
        co_await engine::WaitForSeconds(plantedDuration);
    }
}

void Enemy::EffectLight(EffectType type, int32_t dmg, float delay, bool canStun) {
    if (IsDead) return;
    lifeRoutines_.push_back(StartCoroutine(DelayedLightning(type, dmg, delay, canStun)));
}

engine::Routine Enemy::DelayedLightning(EffectType type, int32_t dmg, float delay, bool canStun) {
    co_await engine::WaitForSeconds(delay);
    if (IsDead) co_return;
    if (game::EffectLight* light = lightningEffect.get()) light->Init(type);
    // The stun goes on before the damage because the hit may kill the enemy and end its life here.
    if (canStun) StunLight();
    Hit(dmg);
}

void Enemy::StopLifeRoutines() {
    for (engine::Coroutine c : lifeRoutines_) StopCoroutine(c);
    lifeRoutines_.clear();
}

void Enemy::GiveMana(bool toPlayer, bool showText, int32_t amount) {
    Link();
    if (toPlayer) {
        if (_GameCTRL) _GameCTRL->IncEnergy(amount);
    } else if (OppCTRL) {
        OppCTRL->IncEnergy(amount);
    }
    if (!showText) return;
    engine::Vector3 at = transform().position();
    engine::GameObject* text = nullptr;
    if (objectPooler && objectPooler->IsHasKey(KEYINCMANA)) {
        text = objectPooler->SpawnFromPool(KEYINCMANA, at);
        if (text) text->SetActive(true);
    } else if (ObjectGamePlayController* front = ObjectGamePlayController::Instance) {
        text = front->GetObject(TypeObject::IncMana, kBurstPool, true);
        if (text) text->transform().SetPosition(at);
    }
    if (!text) return;
    if (EffectTextTween* tween = text->GetComponent<EffectTextTween>()) tween->Init(amount, at);
}

// ---- Death ----------------------------------------------------------------------------------------

void Enemy::Dead(bool isKill) {
    if (IsDead) return;
    Link();
    // Set before payouts and callbacks: if one of them hits this enemy or calls Dead again, that
    // call returns at once and nothing is paid twice.
    IsDead = true;
    distance = 0;
    if (isKill) {
        // Comparing the flags picks the receiver: on the player's route the player is paid with
        // isIncManaToOpposite off and the opponent with it on; on the opponent's route it is the
        // reverse. The rising text appears only for the crossed payment.
        GiveMana(IsPlayer != isIncManaToOpposite, isIncManaToOpposite, _enemyDate.Mana());
        if (waveCTRL) waveCTRL->AddToCountKill(IsPlayer);
        if (IsPlayer && _GameCTRL) _GameCTRL->AddToCountKill(Type());
        // Only a kill leaves the registry here. EnemyAttackCtrl::DestroyAllEnemy calls Dead(false)
        // while walking that same collection and clears it afterwards, so removing in both cases
        // would change the collection under its loop.
        if (EnemyCollectionHandler* registry = Registry()) registry->Remove(this);
        // The enemy is already out of the registry, so a recount triggered here does not include
        // it although its object is still active. Bosses are skipped because CreateBoss does not
        // count them in.
        if (!IsBoss && enemyAttackCtrl) enemyAttackCtrl->ChangeCountEnemy(false, IsPlayer);
        nameFaild = faildController.name();
        if (engine::GameObject* burst = FromPool(nameFaild, faildController, kBurstPool, transform().position()))
            if (FaildController* f = burst->GetComponent<FaildController>()) f->Init();
        if (AUDGanerate* audio = AUDGanerate::ins) audio->SoundKilledEnemy();
        if (waveCTRL) waveCTRL->AddEnemyToQueue(!IsPlayer);
    }
    StopLifeRoutines();
    Drain(bullets, [](const engine::Ref<Bullet>& b) {
        if (Bullet* bullet = b.get())
            if (bullet->gameObject() && bullet->gameObject()->activeSelf()) bullet->Faild();
    });
    ResetUnitAttack();
    Drain(DeadCallback, [](const Listener& l) {
        l();
    });
    canMove = false;
    LeavePoison();
    EndVenom();
    if (gameObject()) gameObject()->SetActive(false);
}

void Enemy::ResetUnitAttack() {
    Drain(ForBeforDead, [](const Listener& l) {
        l();
    });
}

void Enemy::LeavePoison() {
    if (!isPoison) return;
    isPoison = false;
    engine::GameObject* cloud = FromPool(keyPoison, objIncPoison, kBurstPool, transform().position());
    if (!cloud) return;
    TrapPoisonPlague = cloud->GetComponent<game::TrapPoisonPlague>();
    if (TrapPoisonPlague) TrapPoisonPlague->Init(IsPlayer, poisonDuration, poisonDmg);
}

void Enemy::ResetEffect() {
    if (game::TrapPoisonPlague* cloud = TrapPoisonPlague.get())
        if (cloud->gameObject()->activeSelf()) cloud->DeActive();
    isPoison = false;
    EndVenom();
}

bool Enemy::CheckLose() const {
    GameCTRL* match = _GameCTRL ? _GameCTRL.get() : GameCTRL::ins;
    return match && IsPlayer != match->winPlayer;
}

// Not a death: IsDead stays as it is, the object is not deactivated, and no mana, kill count or
// callback follows. The body and health label are hidden while the end particles play.
void Enemy::EffectEndMatchDie() {
    if (!CheckLose()) return;
    canMove = false;
    if (TxtHealthEnemy* label = healthUi.get()) label->gameObject()->SetActive(false);
    Show(objBody, false);
    if (engine::ParticleSystem* p = PS_EndmatchDie.get()) {
        if (!p->gameObject()->activeSelf()) p->gameObject()->SetActive(true);
        p->Play();
    }
    ResetEffect();
}

// ---- Effect records -------------------------------------------------------------------------------

void Enemy::Hit(const EffectRecordMap& record) {
    // Applies effects only, with no damage of its own. Armour is looked at first because it can
    // end the call: a record with armorDestruction 0.5 and slow 0.3 applies both on the first hit
    // and neither on the next.
    if (IsDead) return;
    if (EffectRecord::Has(record, "armorDestruction")) {
        if (IsArmorDestruction) return;  // already broken: the rest of the record is ignored
        SetArmorDestruction(Decimal::FromDouble(EffectRecord::Float(record, "armorDestruction")));
    }
    if (EffectRecord::Has(record, "slow")) {
        IsFreaz = true;
        ColdMageSlow(Decimal::FromDouble(EffectRecord::Float(record, "slow")));
    }
    if (EffectRecord::Has(record, "stun")) stun(EffectRecord::Float(record, "stun"));
    if (EffectRecord::Has(record, "venom")) SetVenome(EffectRecord::Int(record, "venom"));
}

// Stores the record without applying its effect keys. It is stored before the hit, so death
// callbacks can already read it, and it is replaced even when the enemy is dead.
void Enemy::Hit(int32_t damage, const EffectRecordMap& record) {
    metaData = record;
    Hit(damage);
}

}  // namespace game
