/*
 * Drives a match from one coroutine, Cycle, which StartWave launches: it resets the state, then
 * repeats lead-in, wave time, wave end, boss phase and the step to the next wave. BeginWaveTime
 * starts helper coroutines that run beside it: health ramps write the health fields, while
 * launchers and common loops read them when they spawn. AddEnemyToQueue fills one queue per side,
 * which that side's CommonLoop drains through CreateCommon. isEndTime is the shared gate: while it
 * is true, AddEnemyToQueue and SetHealth do nothing. The helpers do not end with Cycle, so
 * stopping or restarting it means stopping them too.
 */
#include "battle/WaveCTRL.h"

#include <algorithm>
#include <memory>

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/WaveDataCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Boss.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "data/ExtensionMethodsText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/WorldText.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
constexpr float kLeadIn = 5.0f;       // from the boss choice to the music
constexpr float kMusicLead = 2.0f;    // from the music to the enemies
constexpr float kBossLead = 4.0f;     // from the wave end to the bosses
constexpr float kBossPoll = 1.0f;     // between two looks at the bosses
constexpr float kAfterBosses = 0.5f;  // from the bosses' end to the next wave's boss choice

// Keeps an overflowing 64-bit sum at the 32-bit limit instead of wrapping: 2000000000 + 500000000
// gives 2147483647.
int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

// Fills empty references and leaves assigned ones alone. _GameCTRL comes before _enemyAttackCtrl
// because the spawner is read through it. Several methods call this again, which picks up objects
// that have appeared since.
void WaveCTRL::Link() {
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (!_enemyAttackCtrl && _GameCTRL) _enemyAttackCtrl = _GameCTRL->_enemyAttackCtrl;
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    if (!aUDGanerate) aUDGanerate = AUDGanerate::ins;
    if (!waveDataCTRL) waveDataCTRL = WaveDataCTRL::instance;
}

std::optional<Wave> WaveCTRL::LookUpWave(int number) const {
    WaveDataCTRL* table = waveDataCTRL ? waveDataCTRL.get() : WaveDataCTRL::instance;
    if (!table || !table->waveData) return std::nullopt;
    if (const Wave* exact = table->waveData->GetWave(number)) return *exact;
    const Wave* below = nullptr;
    // Takes the highest index below the wanted number, whatever the table's order: with waves 1, 2
    // and 5, number 4 gives 2 and number 9 gives 5, while number 0 finds nothing.
    for (const Wave& w : table->waveData->allWave)
        if (w.Index() < number && (!below || w.Index() > below->Index())) below = &w;
    if (!below) return std::nullopt;
    return *below;
}

// ---- The cycle ---------------------------------------------------------------------------------------

void WaveCTRL::StartWave() {
    isEndTime = false;
    Stop(cycle_);
    cycle_ = StartCoroutine(Cycle());
    timeStarted = static_cast<float>(engine::Time::realtimeSinceStartup());
}

void WaveCTRL::StopWave() {
    isEndTime = true;
    StopCommonLoops();
    Stop(cycle_);
    StopLaunchers();
    StopRamps();
    StopBossClock();
    if (txtCountKillPlayer) txtCountKillPlayer->SetText("0");
    if (txtCountKillOpp) txtCountKillOpp->SetText("0");
}

int32_t WaveCTRL::GetDurationGame() const {
    return static_cast<int32_t>(engine::Time::realtimeSinceStartup() - static_cast<double>(timeStarted));
}

int32_t WaveCTRL::FirstTimerStart() const {
    std::optional<Wave> first = LookUpWave(1);
    return first ? first->TimeLength() : 0;
}

void WaveCTRL::SetEnemyWaveIsFirstWave() {
    std::optional<Wave> first = LookUpWave(1);
    const EnemyWave* common = first ? first->GetEnemyWave(EnemyType::common) : nullptr;
    if (!common) {
        engine::Log::Error("WaveCTRL: wave 1 has no common entry");
        return;
    }
    enemyWaveDataCurrent = *common;
    healthCommon = common->StartHealth();
}

// The pointer comes from waveData_, which Cycle overwrites at each wave change, so callers must
// not keep it across waves.
const EnemyWave* WaveCTRL::GetDataEnemy(EnemyType type) const {
    return waveData_ ? waveData_->GetEnemyWave(type) : nullptr;
}

void WaveCTRL::Reset() {
    Link();
    countKillPlayer = countKillOpp = 0;
    ShowKills();
    _currentWave = 1;
    // A match that ended in a boss phase leaves no boss behind for the next one.
    HasBoss = false;
    bossPlayer_ = nullptr;
    bossOpp_ = nullptr;
    if (_GameCTRL && _GameCTRL->EnemyCollectionHandler) _GameCTRL->EnemyCollectionHandler->Clear();
    if (_OppCTRL && _OppCTRL->EnemyCollectionHandler) _OppCTRL->EnemyCollectionHandler->Clear();
    if (_OppCTRL) _OppCTRL->InitEnemy();
    if (_enemyAttackCtrl) _enemyAttackCtrl->InitEnemy();
    // StartWave stops just the Cycle coroutine; the helpers of an earlier run are separate
    // coroutines and would go on spawning without these calls.
    StopLaunchers();
    StopRamps();
    StopCommonLoops();
    StopBossClock();
}

void WaveCTRL::SetBoss() {
    if (_GameCTRL) _GameCTRL->SetBoss();
}

// For a first wave of 60 s the music starts at 5 s, enemies at 7 s, the wave ends at 67 s and the
// bosses come at 71 s. Their end is noticed at the next 1 s poll; the next round then begins 0.5 s
// later with SetBoss and another 5 s lead-in.
engine::Routine WaveCTRL::Cycle() {
    Reset();
    SetBoss();
    waveData_ = LookUpWave(_currentWave);
    isEndTime = false;
    co_await engine::WaitForSeconds(kLeadIn);
    while (true) {
        // Reached when the table is absent or holds neither this wave nor a lower one; the cycle
        // then ends with the gate closed.
        if (!waveData_) {
            engine::Log::Error("WaveCTRL: the wave table has no wave " + std::to_string(_currentWave));
            isEndTime = true;
            co_return;
        }
        // A copy in the coroutine's own frame, so the steps below work on one unchanging wave
        // across all the waits.
        const Wave wave = *waveData_;
        if (aUDGanerate) aUDGanerate->PlayGamePlay();
        co_await engine::WaitForSeconds(kMusicLead);

        BeginWaveTime(wave);
        co_await engine::WaitForSeconds(static_cast<float>(wave.TimeLength()));

        const auto [sumPlayer, sumOpp] = EndWaveTime(wave);
        co_await engine::WaitForSeconds(kBossLead);

        PlaceBosses(wave, sumPlayer, sumOpp);
        while (!BossesGone()) co_await engine::WaitForSeconds(kBossPoll);
        EndBossTime();
        co_await engine::WaitForSeconds(kAfterBosses);

        ++_currentWave;
        // Must come before isEndTime turns false: a ramp of the old wave may still be sleeping,
        // and on waking with the gate open it would go on raising health and spawning beside the
        // new ramps.
        StopRamps();
        SetBoss();
        waveData_ = LookUpWave(_currentWave);
        isEndTime = false;
        co_await engine::WaitForSeconds(kLeadIn);
    }
}

void WaveCTRL::BeginWaveTime(const Wave& wave) {
    Link();
    if (EnemyAttackCtrl* spawner = _enemyAttackCtrl.get()) {
        // The clock runs on the spawner, not on this object, so it has to be stopped there.
        if (bossClock_) spawner->StopCoroutine(bossClock_);
        bossClock_ = spawner->StartCoroutine(spawner->SetTimeBoss(wave.TimeLength()));
    }
    const EnemyWave* common = wave.GetEnemyWave(EnemyType::common);
    const EnemyWave* faster = wave.GetEnemyWave(EnemyType::faster);
    const EnemyWave* mini = wave.GetEnemyWave(EnemyType::miniBoss);
    // Without a common entry the earlier wave's entry stays, and with it the mana that
    // CreateCommon hands out.
    if (common)
        enemyWaveDataCurrent = *common;
    else
        engine::Log::Error("WaveCTRL: wave " + std::to_string(wave.Index()) + " has no common entry");

    // The ramps start before the launches below because SetHealthEnemy sets healthFaster, which
    // those launches pass on, ahead of its first wait.
    for (const EnemyWave* entry : {mini, faster, common})
        if (entry) ramps_.push_back(StartCoroutine(SetHealthEnemy(*entry)));

    // This also empties both queues. The gate is already open during the lead-in, so enemies
    // queued then are dropped here, before the wave's own first enemies go in.
    StopCommonLoops();
    commonLoopPlayer_ = StartCoroutine(CommonLoop(true));
    commonLoopOpp_ = StartCoroutine(CommonLoop(false));

    // Wave 1 opens with one common and one faster enemy per side. Later waves open with two
    // commons per side, and their first faster enemy waits for the launcher's first interval.
    if (_currentWave == 1) {
        AddEnemyToQueue(true);
        AddEnemyToQueue(false);
        if (faster) {
            Launch(EnemyType::faster, true, healthFaster, faster->Mana());
            Launch(EnemyType::faster, false, healthFaster, faster->Mana());
        } else {
            engine::Log::Error("WaveCTRL: wave 1 has no faster entry");
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            AddEnemyToQueue(true);
            AddEnemyToQueue(false);
        }
    }

    if (faster) fasterLauncher_ = StartCoroutine(Launcher(*faster));
    if (mini) miniLauncher_ = StartCoroutine(Launcher(*mini));
}

std::pair<int32_t, int32_t> WaveCTRL::EndWaveTime(const Wave& wave) {
    // Spawning stops and the gate closes before the routes are cleared, so none of these
    // coroutines can add an enemy after the health has been summed. Ramps are left to notice
    // isEndTime or to be stopped by Cycle.
    StopCommonLoops();
    StopLaunchers();
    isEndTime = true;
    int32_t sumPlayer = 0, sumOpp = 0;
    if (EnemyAttackCtrl* spawner = _enemyAttackCtrl.get()) {
        sumPlayer = spawner->DestroyAllEnemy(true);
        sumOpp = spawner->DestroyAllEnemy(false);
    }
    ShowBossHealth(wave.Health(), sumPlayer, sumOpp);
    BossTime(true);
    engine::Log::Debug("Player Health: " + std::to_string(sumPlayer));
    engine::Log::Debug("Opp Health: " + std::to_string(sumOpp));
    return {sumPlayer, sumOpp};
}

void WaveCTRL::PlaceBosses(const Wave& wave, int32_t sumPlayer, int32_t sumOpp) {
    engine::Log::Debug("HP Boss: " + std::to_string(wave.Health()));
    HasBoss = true;
    bossPlayer_ = _enemyAttackCtrl ? _enemyAttackCtrl->CreateBoss(wave.Health(), wave.Mana(), sumPlayer) : nullptr;
    bossOpp_ = _OppCTRL ? _OppCTRL->CreateBossOpp(wave.Health(), wave.Mana(), sumOpp) : nullptr;
}

bool WaveCTRL::BossesGone() const {
    // A boss that could not be placed counts as gone, so the cycle never waits on it.
    auto gone = [](const engine::Ref<Boss>& boss) { return !boss || boss->IsDead; };
    return gone(bossPlayer_) && gone(bossOpp_);
}

void WaveCTRL::EndBossTime() {
    BossTime(false);
    HasBoss = false;
    // The skills are switched off while the references still exist; clearing them first would
    // leave nothing to call.
    if (Boss* boss = bossPlayer_.get()) boss->DeActiveSkill();
    if (Boss* boss = bossOpp_.get()) boss->DeActiveSkill();
    bossPlayer_ = nullptr;
    bossOpp_ = nullptr;
}

// Only the start of the boss phase changes the music here; the wave music returns with
// PlayGamePlay in the next round of Cycle.
void WaveCTRL::BossTime(bool on) {
    if (on && aUDGanerate) aUDGanerate->PlayBossGamePlay();
    if (_GameCTRL)
        _GameCTRL->BossTime(on);  // both sides
    else if (_OppCTRL)
        _OppCTRL->BossTime(on);
}

void WaveCTRL::ShowBossHealth(int32_t health, int32_t sumPlayer, int32_t sumOpp) {
    struct Side {
        engine::Ref<engine::WorldText> label;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::GameObject> effect;
        int32_t sum;
    };
    for (const Side& side : {Side{txtIncHealth, animPlayer, objEffect, sumPlayer},
                             Side{txtIncOppHealth, animOpp, objEffectOpp, sumOpp}}) {
        engine::Ref<engine::Animator> animator = side.animator;
        // The animator stays off while the label scales up for 1 s and then counts for 1 s; replay
        // turns it back on at the end. The callbacks capture copies because they run after this
        // method has returned.
        if (animator) animator->setEnabled(false);
        if (engine::GameObject* effect = side.effect.get()) effect->SetActive(true);
        auto replay = [animator] {
            if (engine::Animator* a = animator.get()) {
                a->setEnabled(true);
                a->Play("anim", 0);
            }
        };
        engine::WorldText* label = side.label.get();
        // With no label there is no tween to wait for, so the animation plays at once.
        if (!label) {
            replay();
            continue;
        }
        label->SetText(ExtensionMethods::ToSymbolic(health));
        label->transform().SetLocalScale({0, 0, 0});
        const float from = static_cast<float>(health);
        // Boss health 1000 with a side sum of 250 counts from 1000 to 1250; the OutBack ease
        // briefly overshoots before it settles.
        const float to = static_cast<float>(Clamp32(static_cast<int64_t>(health) + side.sum));
        engine::Ref<engine::WorldText> ref = side.label;
        engine::DOScale(label->transform(), 1.0f, 1.0f)
            .SetEase(engine::Ease::OutElastic)
            .OnComplete([ref, from, to, replay] {
                engine::WorldText* text = ref.get();
                if (!text) return;
                // The getter and setter are separate lambdas that outlive this callback, so they
                // share the running value through the heap.
                auto shown = std::make_shared<float>(from);
                engine::Tweens::To(
                    text, [shown] { return *shown; },
                    [shown, text](float v) {
                        *shown = v;
                        text->SetText(ExtensionMethods::ToSymbolic(static_cast<int32_t>(v)));
                    },
                    to, 1.0f)
                    .SetEase(engine::Ease::OutBack)
                    .OnComplete(replay);
            });
    }
}

void WaveCTRL::ShowKills() {
    if (txtCountKillPlayer) txtCountKillPlayer->SetText(std::to_string(countKillPlayer));
    if (txtCountKillOpp) txtCountKillOpp->SetText(std::to_string(countKillOpp));
}

// ---- Enemies -----------------------------------------------------------------------------------------

Enemy* WaveCTRL::FromCommonPool(bool isPlayer) {
    // AddEnemyToQueue gets here without calling Link, hence the fallback to the static instance.
    ObjectPooler* pooler = objectPooler ? objectPooler.get() : ObjectPooler::ins;
    if (!pooler) return nullptr;
    engine::GameObject* object = pooler->SpawnFromPool(isPlayer ? "Playercommon" : "Oppcommon", engine::Vector3{});
    Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
    if (enemy) enemy->SetDefult();
    return enemy;
}

void WaveCTRL::AddEnemyToQueue(bool isPlayer) {
    if (isEndTime) return;
    if (Enemy* enemy = FromCommonPool(isPlayer)) Queue(isPlayer).emplace_back(enemy);
}

void WaveCTRL::AddToCountKill(bool isPlayer) {
    ++(isPlayer ? countKillPlayer : countKillOpp);
    ShowKills();
}

Enemy* WaveCTRL::TakeQueued(bool isPlayer) {
    auto& queue = Queue(isPlayer);
    if (queue.empty()) return nullptr;
    Enemy* enemy = queue.front().get();
    queue.pop_front();
    // The entry is already popped, so a stale one is used up just once. The result can still be
    // null when the pool yields nothing, and CreateCommon then gives up.
    if (!enemy || !enemy->gameObject() || enemy->gameObject()->activeSelf()) enemy = FromCommonPool(isPlayer);
    return enemy;
}

void WaveCTRL::CreateCommon(bool isPlayer) {
    Link();
    // After the wave time AddEnemyToQueue adds nothing, so an empty queue stays empty and no enemy
    // is launched.
    if (Queue(isPlayer).empty()) AddEnemyToQueue(isPlayer);
    Enemy* enemy = TakeQueued(isPlayer);
    if (!enemy) return;
    const int32_t mana = enemyWaveDataCurrent ? enemyWaveDataCurrent->Mana() : 0;
    if (isPlayer) {
        if (_enemyAttackCtrl) _enemyAttackCtrl->CreateEnemy(enemy, EnemyType::common, healthCommon, mana);
    } else if (_OppCTRL) {
        _OppCTRL->CreateEnemy(enemy, EnemyType::common, healthCommon, mana);
    }
}

int32_t WaveCTRL::HealthOf(EnemyType type) const {
    switch (type) {
        case EnemyType::common: return healthCommon;
        case EnemyType::faster: return healthFaster;
        case EnemyType::miniBoss: return healthMini;
        default: return 0;
    }
}

void WaveCTRL::Launch(EnemyType type, bool isPlayer, int32_t health, int32_t mana) {
    Link();
    if (isPlayer) {
        if (_enemyAttackCtrl) _enemyAttackCtrl->CreateEnemy(type, health, mana);
    } else if (_OppCTRL) {
        _OppCTRL->CreateEnemy(type, health, mana);
    }
}

bool WaveCTRL::CreateDemonEnemy(Enemy* enemy, bool isPlayer, Decimal factorIncHealth, Decimal factorIncMana) {
    const EnemyDate* record = EnemyDataCTRL::ins ? EnemyDataCTRL::ins->_enemyData->GetData(EnemyType::Demon) : nullptr;
    if (!enemy || !record) {
        if (!record) engine::Log::Error("WaveCTRL: the enemy table has no record of kind Demon");
        return false;
    }
    const int32_t mana = enemyWaveDataCurrent ? enemyWaveDataCurrent->Mana() : 0;
    // With healthCommon 150 and a factor of 1.5 the Demon gets 225; mana 5 with a factor of 0.5
    // gives 2.5, cut to 2.
    const int32_t health = (Decimal(healthCommon) * factorIncHealth).ToInt32();
    enemy->Init(*record, isPlayer, health, (Decimal(mana) * factorIncMana).ToInt32());
    return true;
}

Enemy* WaveCTRL::CreateEnemyJostPlayer(EnemyType type, int32_t health, int32_t mana) {
    Link();
    return _enemyAttackCtrl ? _enemyAttackCtrl->CreateEnemy(type, health, mana, false) : nullptr;
}

void WaveCTRL::SetHealth(EnemyType type, int32_t value, bool canCreate) {
    if (isEndTime) return;
    switch (type) {
        case EnemyType::miniBoss: healthMini = value; break;
        case EnemyType::faster: healthFaster = value; break;
        case EnemyType::common:
            healthCommon = value;
            // The new health is stored first, so these four enemies already carry it. CreateCommon
            // takes waiting entries before making new ones: a side with three queued enemies has
            // one left afterwards.
            if (canCreate)
                for (int i = 0; i < 2; ++i) {
                    CreateCommon(true);
                    CreateCommon(false);
                }
            break;
        default: break;
    }
}

// ---- Routines ----------------------------------------------------------------------------------------

engine::Routine WaveCTRL::CommonLoop(bool isPlayer) {
    while (true) {
        // Waiting a frame on each pass keeps an empty queue from spinning this loop forever. Three
        // queued enemies leave about 0.5 s apart, the first on the next frame.
        co_await engine::NextFrame();
        if (Queue(isPlayer).empty()) continue;
        CreateCommon(isPlayer);
        co_await engine::WaitForSeconds(delayForNextSpawn);
    }
}

engine::Routine WaveCTRL::Launcher(EnemyWave entry) {
    const EnemyType type = entry.Type();
    if (type != EnemyType::faster && type != EnemyType::miniBoss && type != EnemyType::common) co_return;
    while (true) {
        // The wait comes first, so an interval of 10 s launches at 10, 20 and 30 s. The gate is
        // tested again after it because the wave may have ended meanwhile.
        co_await engine::WaitForSeconds(entry.TimePlant());
        if (isEndTime) co_return;
        // Read at each launch, so enemies pick up whatever the ramp has reached by then.
        const int32_t health = HealthOf(type);
        Launch(type, true, health, entry.Mana());
        Launch(type, false, health, entry.Mana());
    }
}

engine::Routine WaveCTRL::SetHealthEnemy(EnemyWave entry) {
    const EnemyType type = entry.Type();
    int32_t h = entry.StartHealth();
    if (!isEndTime) {
        if (type == EnemyType::miniBoss) healthMini = h;
        if (type == EnemyType::faster) healthFaster = h;
        if (type == EnemyType::common) healthCommon = h;
    }
    const std::vector<int32_t>& steps = entry.NextStepTimeIncHealth();
    const std::vector<int32_t>& amounts = entry.IncAmountHealth();
    if (steps.empty() || amounts.empty()) co_return;  // the start health holds for the whole wave
    // The two lists wrap independently and may differ in length. From 100 with steps {10, 20} and
    // amounts {5, 7}, health is 105 after 10 s, 112 after 30 s and 117 after 40 s.
    size_t i = 0, j = 0;
    while (!isEndTime) {
        co_await engine::WaitForSeconds(static_cast<float>(steps[i]));
        // The ramp counts from its own h, not from the shared field, so a value set elsewhere
        // through SetHealth lasts until the next step overwrites it.
        h = Clamp32(static_cast<int64_t>(h) + amounts[j]);
        SetHealth(type, h, true);
        i = (i + 1) % steps.size();
        j = (j + 1) % amounts.size();
    }
}

void WaveCTRL::Stop(engine::Coroutine& routine) {
    if (routine) StopCoroutine(routine);
    // Clearing the handle makes a second stop do nothing.
    routine = {};
}

void WaveCTRL::StopCommonLoops() {
    Stop(commonLoopPlayer_);
    Stop(commonLoopOpp_);
    enemyCollectionPlayer.clear();
    enemyCollectionOPP.clear();
}

void WaveCTRL::StopLaunchers() {
    Stop(fasterLauncher_);
    Stop(miniLauncher_);
}

void WaveCTRL::StopRamps() {
    for (engine::Coroutine& ramp : ramps_) Stop(ramp);
    ramps_.clear();
}

void WaveCTRL::StopBossClock() {
    if (!bossClock_) return;
    if (EnemyAttackCtrl* spawner = _enemyAttackCtrl.get()) spawner->StopCoroutine(bossClock_);
    bossClock_ = {};
}

}  // namespace game
