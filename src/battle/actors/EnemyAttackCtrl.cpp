/*
 * Puts enemies and bosses on the player's route, keeps an enemy counter with icons for both
 * routes, clears routes and runs the clock to the next boss. Pools are kept per kind, named by the
 * prefix and the kind's name. An ordinary enemy passes through pool, Init, registry and counter in
 * that order, and a kill in Enemy::Dead undoes the last two. If a counter falls below zero, both
 * are rebuilt from the registries. Those are reached through controllers that Link has to find
 * first.
 */
#include "battle/actors/EnemyAttackCtrl.h"

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/Boss.h"
#include "battle/actors/EffectEnemyGhost.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "data/EnumText.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Show.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
constexpr const char* kGhostPool = "EffectEnemyGhost";

using engine::Show;

// A missing object gives the zero vector, so enemies placed without a spawn point start at the
// origin.
engine::Vector3 PositionOf(engine::GameObject* o) { return o ? o->transform().position() : engine::Vector3{}; }
}  // namespace

void EnemyAttackCtrl::Link() {
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    if (!_enemyData && EnemyDataCTRL::ins) _enemyData = EnemyDataCTRL::ins->_enemyData;
}

void EnemyAttackCtrl::Start() { Link(); }

NodeEnemyData* EnemyAttackCtrl::GetEnemyData() {
    Link();
    return _enemyData.get();
}

EnemyCollectionHandler* EnemyAttackCtrl::Registry(bool isPlayer) const {
    if (isPlayer) return _GameCTRL ? _GameCTRL->EnemyCollectionHandler.get() : nullptr;
    return _OppCTRL ? _OppCTRL->EnemyCollectionHandler.get() : nullptr;
}

void EnemyAttackCtrl::InitEnemy() {
    Link();
    const std::string common = std::string(prefixNameEnemy) + EnumText::Name(EnemyType::common);
    if (objectPooler && !objectPooler->IsHasKey(common) && _enemyData)
        if (const engine::Prefab* t = _enemyData->GetTemplate(EnemyType::common))
            ObjectPooler::CreateObjectPool(common, *t, kPoolSize);
    // The flag lets one ghost request through: for 5 copies if this runs first, for 50 if
    // DestroyAllEnemy does.
    if (!hasGhost) {
        if (ObjectGamePlayController* front = ObjectGamePlayController::Instance)
            front->GetObject(TypeObject::EffectEnemyGhost, 5);
        hasGhost = true;
    }
}

bool EnemyAttackCtrl::EnsurePool(EnemyType type) {
    Link();
    ObjectPooler* pooler = objectPooler.get();
    if (!pooler) return false;
    const std::string name = std::string(prefixNameEnemy) + EnumText::Name(type);
    if (pooler->IsHasKey(name)) return true;
    const engine::Prefab* t = _enemyData ? _enemyData->GetTemplate(type) : nullptr;
    if (!t) {
        engine::Log::Error("EnemyAttackCtrl: the enemy table has no template of kind " + EnumText::Name(type));
        return false;
    }
    ObjectPooler::CreateObjectPool(name, *t, kPoolSize);
    return true;
}

// ---- Placing enemies on the player's route -----------------------------------------------------------

Enemy* EnemyAttackCtrl::TakeFromPool(EnemyType type, engine::GameObject* at) {
    Link();
    ObjectPooler* pooler = objectPooler.get();
    if (!pooler) return nullptr;
    if (!EnsurePool(type)) return nullptr;
    const std::string name = std::string(prefixNameEnemy) + EnumText::Name(type);
    engine::GameObject* object = pooler->SpawnFromPool(name, PositionOf(at));
    return object ? object->GetComponent<Enemy>() : nullptr;
}

Enemy* EnemyAttackCtrl::CreateEnemy(EnemyType type, int32_t health, int32_t mana) {
    Enemy* enemy = TakeFromPool(type, pointSpown.get());
    return enemy ? CreateEnemy(enemy, type, health, mana) : nullptr;
}

Enemy* EnemyAttackCtrl::CreateEnemy(EnemyType type, int32_t health, int32_t mana, bool canCritDmg) {
    Enemy* enemy = CreateEnemy(type, health, mana);
    // Set after creation because Init goes through SetDefult, which turns CanCritDmg back on.
    if (enemy) enemy->CanCritDmg = canCritDmg;
    return enemy;
}

Enemy* EnemyAttackCtrl::CreateEnemy(Enemy* enemy, EnemyType type, int32_t health, int32_t mana) {
    Link();
    const EnemyDate* record = _enemyData ? _enemyData->GetData(type) : nullptr;
    if (!enemy || !record) {
        if (!record) engine::Log::Error("EnemyAttackCtrl: the enemy table has no record of kind " + EnumText::Name(type));
        return nullptr;
    }
    // Placed before Init, which wakes the object, so that an enemy handed in by the caller does
    // not first appear at its old position. A health of 0 makes Init fall back to the record's
    // own.
    enemy->transform().SetPosition(PositionOf(pointSpown.get()));
    enemy->Init(*record, true, health, mana);
    if (EnemyCollectionHandler* registry = Registry(true)) registry->Add(enemy);
    ChangeCountEnemy(true, true);
    return enemy;
}

Enemy* EnemyAttackCtrl::CreateEnemy(Enemy* enemy, EnemyType type, int32_t mana) {
    // The health is read from the enemy's present record before Init replaces that record.
    return enemy ? CreateEnemy(enemy, type, enemy->_enemyDate.Health(), mana) : nullptr;
}

Enemy* EnemyAttackCtrl::CreateEnemy(EnemyType type, Decimal factorInHealth, Decimal factorIncMana) {
    Enemy* enemy = TakeFromPool(type, pointSpown.get());
    WaveCTRL* waves = WaveCTRL::instance;
    if (!enemy || !waves) return nullptr;
    if (!waves->CreateDemonEnemy(enemy, true, factorInHealth, factorIncMana)) return nullptr;
    if (EnemyCollectionHandler* registry = Registry(true)) registry->Add(enemy);
    // From here on a kill of this enemy pays the opponent instead of the player and shows the
    // rising mana text.
    enemy->SetIncManaToOpposite(true);
    return enemy;
}

Boss* EnemyAttackCtrl::CreateBoss(int32_t health, int32_t mana, int32_t addHealth) {
    Link();
    ObjectPooler* pooler = objectPooler.get();
    if (!pooler || !_enemyData) return nullptr;
    const std::string name = std::string(prefixNameEnemy) + EnumText::Name(selectedBoss);
    engine::GameObject* object = nullptr;
    // An existing pool spawns the boss at the match's startP; without one, TakeFromPool makes the
    // pool and places the boss at pointSpown.
    if (pooler->IsHasKey(name)) {
        object = pooler->SpawnFromPool(name, PositionOf(_GameCTRL ? _GameCTRL->startP.get() : nullptr));
    } else if (Enemy* made = TakeFromPool(selectedBoss, pointSpown.get())) {
        object = made->gameObject();
    }
    Boss* boss = object ? object->GetComponent<Boss>() : nullptr;
    const EnemyDate* record = _enemyData->GetData(selectedBoss);
    if (!boss || !record) {
        engine::Log::Error("EnemyAttackCtrl: no boss of kind " + EnumText::Name(selectedBoss));
        return nullptr;
    }
    engine::Log::Debug("HP Player Boss: " + std::to_string(health) + ", Add HP: " + std::to_string(addHealth));
    boss->Init(*record, true, true, health, mana, addHealth);
    // The boss is registered but not added to the counter, which matches Enemy::Dead leaving
    // bosses out when it counts down.
    if (EnemyCollectionHandler* registry = Registry(true)) registry->Add(boss);
    boss->Init(record->Skill(), true);
    return boss;
}

// ---- Clearing routes -----------------------------------------------------------------------------------

int32_t EnemyAttackCtrl::DestroyAllEnemy(bool isPlayer, bool isKillGame) {
    // Returns the health that was left on the route: enemies with 30 and 50 give 80. They leave
    // through Dead(false), so no kill mana, kill count or queued enemy follows.
    Link();
    EnemyCollectionHandler* registry = Registry(isPlayer);
    if (!hasGhost) {
        if (ObjectGamePlayController* front = ObjectGamePlayController::Instance)
            front->GetObject(TypeObject::EffectEnemyGhost, 50);
        hasGhost = true;
    }
    int32_t sum = 0;
    if (registry) {
        engine::GameObject* ghostTarget = (isPlayer ? targetPlayer : targetOpp).get();
        for (Enemy* enemy : registry->EnemyCollection()) {
            const int32_t health = enemy->GetHealth();
            // Checked before Dead, which marks and deactivates the enemy and would leave no ghost
            // for it. With isKillGame set, none is spawned.
            if (!isKillGame && !enemy->IsDead && enemy->gameObject()->activeInHierarchy() && objectPooler)
                if (engine::GameObject* ghost = objectPooler->SpawnFromPool(kGhostPool, enemy->transform().position()))
                    if (EffectEnemyGhost* g = ghost->GetComponent<EffectEnemyGhost>())
                        g->Init(PositionOf(ghostTarget));
            enemy->Dead(false);
            sum += health;
        }
        // Dead(false) does not take enemies out of the registry, so the loop above can walk it and
        // it is emptied here in one go.
        registry->Clear();
    }
    ResEnemyCount(isPlayer);
    return sum;
}

void EnemyAttackCtrl::DestroyAllEnemy() {
    DestroyAllEnemy(true, true);
    DestroyAllEnemy(false, true);
}

void EnemyAttackCtrl::Refresh() {
    DestroyAllEnemy();
    if (_GameCTRL) _GameCTRL->ChangeActiveBossUI(true);
}

// ---- Counters ----------------------------------------------------------------------------------------

void EnemyAttackCtrl::ChangeCountEnemy(bool isAdd, bool isPlayer) {
    // The counter is also the index of the next free icon: with 2 enemies, an add shows icon 2 and
    // then counts 3; a removal counts down to 2 first and then hides icon 2. Enemies beyond the
    // last icon are counted without one.
    int32_t& counter = isPlayer ? countEnemyPlayer : countEnemyOpp;
    auto& icons = isPlayer ? imgEnemyForPlayer : imgEnemyForOPP;
    if (isAdd) {
        if (counter < static_cast<int32_t>(icons.size())) Show(icons[counter], true);
        ++counter;
        return;
    }
    --counter;
    // A count below zero has lost step with the route, so both routes are recounted instead of
    // keeping a negative number.
    if (counter < 0) {
        ExceptionCalc();
        return;
    }
    if (counter < static_cast<int32_t>(icons.size())) Show(icons[counter], false);
}

void EnemyAttackCtrl::ResEnemyCount(bool isPlayer) {
    for (const auto& icon : isPlayer ? imgEnemyForPlayer : imgEnemyForOPP) Show(icon, false);
    (isPlayer ? countEnemyPlayer : countEnemyOpp) = 0;
}

// Rebuilds both counters and icon rows from the registered enemies whose objects are active. With
// 3 active and 5 icons, icons 0 to 2 are shown and 3 and 4 hidden; with more enemies than icons
// the last loop does nothing.
void EnemyAttackCtrl::ExceptionCalc() {
    Link();
    for (bool isPlayer : {true, false}) {
        int32_t& counter = isPlayer ? countEnemyPlayer : countEnemyOpp;
        auto& icons = isPlayer ? imgEnemyForPlayer : imgEnemyForOPP;
        counter = 0;
        if (EnemyCollectionHandler* registry = Registry(isPlayer))
            for (Enemy* enemy : registry->EnemyCollection()) {
                if (!enemy->gameObject()->activeInHierarchy()) continue;
                ++counter;
                if (counter - 1 < static_cast<int32_t>(icons.size())) Show(icons[counter - 1], true);
            }
        for (size_t i = static_cast<size_t>(counter); i < icons.size(); ++i) Show(icons[i], false);
    }
}

// ---- Boss clock --------------------------------------------------------------------------------------

int32_t EnemyAttackCtrl::NowSeconds() { return static_cast<int32_t>(engine::Time::realtimeSinceStartup()); }

// Turns negative once the time has passed: with the boss due at second 130, this gives 30 at
// second 100 and -3 at second 133.
int32_t EnemyAttackCtrl::GetTimeForNextBoss() const { return nextBossComing - NowSeconds(); }

engine::Routine EnemyAttackCtrl::SetTimeBoss(int32_t seconds) {
    Link();
    if (engine::ui::Label* label = timeBoss.get()) {
        label->gameObject()->SetActive(true);
        label->SetText(ExtensionMethods::ShortTimeClock(seconds));
    }
    timeStartGame = NowSeconds();
    // An absolute deadline, so waits that run longer than a second do not add up: the label is
    // recomputed from the clock after each one.
    nextBossComing = timeStartGame + seconds;
    while (true) {
        co_await engine::WaitForSeconds(1);
        const int32_t now = NowSeconds();
        if (engine::ui::Label* label = timeBoss.get()) label->SetText(ExtensionMethods::ShortTimeClock(nextBossComing - now));
        // Not a test for equality, because a late wake-up can skip the exact second. The check
        // follows a wait, so even a time of 0 keeps the label up for about a second.
        if (now >= nextBossComing) {
            if (engine::ui::Label* label = timeBoss.get()) label->gameObject()->SetActive(false);
            co_return;
        }
    }
}

}  // namespace game
