// The match controller: the player's quest counters of a match, the quest deltas they give at its
// end, and the analytics events of a match.
#include <cstdio>
#include <string>

#include "ai/AICTRL.h"
#include "backend/ABTestHndlr.h"
#include "backend/Eventcategory.h"
#include "backend/OrvexBackEnd.h"
#include "backend/initFlurry.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/Hero.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "progression/Quest.h"
#include "progression/QuestController.h"
#include "shell/Authorization.h"

namespace game {

namespace {
// Counts what the player does during a match and turns it into quest progress and analytics.
// SetQuestForStart must run first: it records which quests are open and zeroes the counters, the
// AddTo methods then count only for open quests, and GetQuestData converts the counters into
// deltas for the end report or the killed-match snapshot. The event senders read the play count at
// different moments, so their place around its increase decides which number they carry.
profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }
int32_t PlayCount() {
    const profile* user = User();
    return user ? user->myMetaData.PlayCount() : 0;
}
const char* WinText(bool isWin) { return isWin ? "Win" : "Loss"; }
// Without the test handler the event is dropped silently, so callers need no check of their own.
void DesignEvent(const std::string& name) {
    if (ABTestHndlr* tests = ABTestHndlr::ins) tests->SendAllTest_DesignEvent(name);
}
void LogEvent(const std::string& name, const initFlurry::Parameters& parameters) {
    if (initFlurry* log = initFlurry::Instance) log->SendLog(name, parameters);
}
}  // namespace

// ---- Quest counters -------------------------------------------------------------------------------

void GameCTRL::SetQuestForStart() {
    if (!questController)
        if (engine::Scene* scene = engine::Scene::Current()) questController = scene->FindObjectOfType<QuestController>(true);
    QuestController* quests = questController.get();
    // With no quest controller this yields false for every kind, and the counters below stay at
    // zero.
    auto can = [quests](QuestVar goal) { return quests && quests->CanAddQuest(goal); };
    isQuestKillCommon = can(QuestVar::KillCommonEnemy);
    isQuestKillFaster = can(QuestVar::KillFastEnemy);
    isQuestKillMiniBoss = can(QuestVar::KillMiniBossEnemy);
    isQuestKillBoss = can(QuestVar::KillBossEnemy);
    isQuestSpawnUnit = can(QuestVar::SpawnUnit);
    isQuestMergeAll = can(QuestVar::MergingRankAll);
    isQuestMergeTo2 = can(QuestVar::MergingRank2);
    isQuestMergeTo3 = can(QuestVar::MergingRank3);
    isQuestMergeTo4 = can(QuestVar::MergingRank4);
    isQuestMergeTo5 = can(QuestVar::MergingRank5);
    isQuestMergeTo6 = can(QuestVar::MergingRank6);
    isQuestMergeTo7 = can(QuestVar::MergingRank7);
    isQuestPowerupAll = can(QuestVar::PowerUpManaAll);
    isQuestPowerup2 = can(QuestVar::PowerUpMana2);
    isQuestPowerup3 = can(QuestVar::PowerUpMana3);
    isQuestPowerup4 = can(QuestVar::PowerUpMana4);
    isQuestPowerup5 = can(QuestVar::PowerUpMana5);
    // The same controller object can serve several matches, so counts left from the previous one
    // would otherwise be reported again.
    CountKillCommon = CountKillFaster = CountKillMiniBoss = CountKillBoss = 0;
    countSpawnUnit = countMergeAll = 0;
    countMergeTo2 = countMergeTo3 = countMergeTo4 = countMergeTo5 = countMergeTo6 = countMergeTo7 = 0;
    countPowerupAll = countPowerup2 = countPowerup3 = countPowerup4 = countPowerup5 = 0;
    // The kill record to beat, fixed at the start of the match. GetQuestData compares against this
    // value, not against the profile at the end.
    lastCountKill = Authorization::Instance ? Authorization::Instance->user.KZD_KillLeaderBoard : 0;
}

// Counts a kill under its kind if a quest wants it. Both boss types share one counter, and other
// enemy types are ignored.
void GameCTRL::AddToCountKill(EnemyType enemyType) {
    switch (enemyType) {
        case EnemyType::common:
            if (isQuestKillCommon) ++CountKillCommon;
            break;
        case EnemyType::faster:
            if (isQuestKillFaster) ++CountKillFaster;
            break;
        case EnemyType::miniBoss:
            if (isQuestKillMiniBoss) ++CountKillMiniBoss;
            break;
        case EnemyType::BossDiv:
        case EnemyType::BossTribunal:
            if (isQuestKillBoss) ++CountKillBoss;
            break;
        default: break;
    }
}

// mergeLvl is one below the rank it leads to: 1 counts for rank 2, and 3 reads ranks[2], which is
// rank 4. The overall counter goes up for any level, including those outside 1 to 6.
void GameCTRL::AddToCountMerging(int32_t mergeLvl) {
    if (isQuestMergeAll) ++countMergeAll;
    // The entries hold references, so the increment below reaches the member counters and not a
    // copy.
    struct Rank {
        bool& flag;
        int32_t& count;
    };
    Rank ranks[6] = {{isQuestMergeTo2, countMergeTo2}, {isQuestMergeTo3, countMergeTo3},
                     {isQuestMergeTo4, countMergeTo4}, {isQuestMergeTo5, countMergeTo5},
                     {isQuestMergeTo6, countMergeTo6}, {isQuestMergeTo7, countMergeTo7}};
    if (mergeLvl >= 1 && mergeLvl <= 6 && ranks[mergeLvl - 1].flag) ++ranks[mergeLvl - 1].count;
}

void GameCTRL::AddToSPawn() {
    if (isQuestSpawnUnit) ++countSpawnUnit;
}


// Works like the merge counter with four levels: powerup 1 counts for PowerUpMana2 and 4 for
// PowerUpMana5. Other values reach only the overall counter.
void GameCTRL::AddToCountPowerup(int32_t powerup) {
    if (isQuestPowerupAll) ++countPowerupAll;
    struct Level {
        bool& flag;
        int32_t& count;
    };
    Level levels[4] = {{isQuestPowerup2, countPowerup2}, {isQuestPowerup3, countPowerup3},
                       {isQuestPowerup4, countPowerup4}, {isQuestPowerup5, countPowerup5}};
    // The range test has to stand before the array access, since a value of 0 or 5 would index
    // outside the table.
    if (powerup >= 1 && powerup <= 4 && levels[powerup - 1].flag) ++levels[powerup - 1].count;
}

// Builds the deltas without resetting any counter, so it can run for a snapshot and again at the
// real end with the full counts. isWin only adds the quests that need a win. Without a quest
// controller the result is empty.
QuestDeltas GameCTRL::GetQuestData(bool isWin) {
    QuestDeltas out;
    if (!questController)
        if (engine::Scene* scene = engine::Scene::Current()) questController = scene->FindObjectOfType<QuestController>(true);
    const QuestController* quests = questController.get();
    if (!quests) return out;
    // Every quest of the kind gets the full amount; it is not shared out. If quests 4 and 9 both
    // want common kills and 12 fell, both receive 12.
    auto each = [&](QuestVar kind, int32_t amount) {
        for (int32_t id : quests->GetId(kind)) out.AddToData(QuestDataAddedValue(id, amount));
    };
    struct Counter {
        QuestVar kind;
        bool flag;
        int32_t count;
    };
    const Counter counters[] = {
        {QuestVar::KillCommonEnemy, isQuestKillCommon, CountKillCommon},
        {QuestVar::KillFastEnemy, isQuestKillFaster, CountKillFaster},
        {QuestVar::KillMiniBossEnemy, isQuestKillMiniBoss, CountKillMiniBoss},
        {QuestVar::KillBossEnemy, isQuestKillBoss, CountKillBoss},
        {QuestVar::MergingRankAll, isQuestMergeAll, countMergeAll},
        {QuestVar::MergingRank2, isQuestMergeTo2, countMergeTo2},
        {QuestVar::MergingRank3, isQuestMergeTo3, countMergeTo3},
        {QuestVar::MergingRank4, isQuestMergeTo4, countMergeTo4},
        {QuestVar::MergingRank5, isQuestMergeTo5, countMergeTo5},
        {QuestVar::MergingRank6, isQuestMergeTo6, countMergeTo6},
        {QuestVar::MergingRank7, isQuestMergeTo7, countMergeTo7},
        {QuestVar::PowerUpManaAll, isQuestPowerupAll, countPowerupAll},
        {QuestVar::PowerUpMana2, isQuestPowerup2, countPowerup2},
        {QuestVar::PowerUpMana3, isQuestPowerup3, countPowerup3},
        {QuestVar::PowerUpMana4, isQuestPowerup4, countPowerup4},
        {QuestVar::PowerUpMana5, isQuestPowerup5, countPowerup5},
    };
    // Zero counts are left out, so the report names only quests that moved.
    for (const Counter& c : counters)
        if (c.flag && c.count != 0) each(c.kind, c.count);
    // From here on the controller is asked directly, as these kinds have no flag taken at the
    // start.
    if (isWin && quests->CanAddQuest(QuestVar::WinGame)) each(QuestVar::WinGame, 1);
    if (quests->CanAddQuest(QuestVar::PlayCount)) each(QuestVar::PlayCount, 1);
    const int32_t heroUses = myHero ? myHero->CountUse : 0;
    if (quests->CanAddQuest(QuestVar::UseHero) && heroUses != 0) each(QuestVar::UseHero, heroUses);
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    const int32_t wave = waveCTRL ? waveCTRL->CurrentWave() : 0;
    // Every threshold passed adds its own delta. Ending in wave 3 gives EnterWave2 and EnterWave3
    // but not EnterWave4; without a wave controller the wave is 0 and none applies.
    if (quests->CanAddQuest(QuestVar::EnterWave2) && wave > 1) each(QuestVar::EnterWave2, 1);
    if (quests->CanAddQuest(QuestVar::EnterWave3) && wave > 2) each(QuestVar::EnterWave3, 1);
    if (quests->CanAddQuest(QuestVar::EnterWave4) && wave > 3) each(QuestVar::EnterWave4, 1);
    profile* user = User();
    std::shared_ptr<Deck> deck = user ? user->GetActiveDeck() : nullptr;
    // For quests tied to one unit, whose name is in the quest's data. The quest advances by 1 if
    // that unit is in the active deck; with no deck or an unknown quest id nothing is added.
    auto withDeckKind = [&](QuestVar kind) {
        for (int32_t id : quests->GetId(kind)) {
            std::optional<Quest> quest = quests->GetQuest(id);
            if (!quest || !deck) continue;
            const UnitName unit = ExtensionMethods::ToEnum(quest->Data(), UnitName::None);
            if (deck->HasUnit(unit)) out.AddToData(QuestDataAddedValue(id, 1));
        }
    };
    if (quests->CanAddQuest(QuestVar::PlayWithCharecter)) withDeckKind(QuestVar::PlayWithCharecter);
    if (isWin && quests->CanAddQuest(QuestVar::WinWithCharecter)) withDeckKind(QuestVar::WinWithCharecter);
    if (isQuestSpawnUnit && countSpawnUnit != 0) each(QuestVar::SpawnUnit, countSpawnUnit);
    const int32_t kills = waveCTRL ? waveCTRL->GetCountKill(true) : 0;
    // The delta is the whole kill count, not the amount above the record. With a record of 40, 52
    // kills send 52, while exactly 40 send nothing.
    if (kills > lastCountKill) each(QuestVar::RecordCountKill, kills);
    return out;
}

// ---- Analytics of a match -------------------------------------------------------------------------

void GameCTRL::SendMatchStartEvent() {
    const int32_t plays = PlayCount();
    initFlurry::Parameters p{{PARAM_STATE, "Start"}};
    // Only play counts 0 to 9, a player's first ten matches, are tracked by number. Later matches
    // still log the general event but send no numbered design event.
    if (plays <= 9) p[PARAM_PLAY_COUNT] = std::to_string(plays);
    LogEvent(EVENT_MATCH, p);
    if (plays <= 9) DesignEvent("Match:Start:" + std::to_string(plays));
}

// The answer handlers call this before they raise the play count, so that start and end of a match
// carry the same number. Bot details are added only if a bot actually ran.
void GameCTRL::SendMatchEndEvent(bool isWin) {
    const int32_t plays = PlayCount();
    const OppCTRL* opp = _OppCTRL ? _OppCTRL.get() : OppCTRL::ins;
    const AICTRL* bot = opp ? opp->_AICTRL.get() : nullptr;
    const bool botRan = bot && bot->IsRunBot;
    initFlurry::Parameters p{{PARAM_STATE, "End"}};
    if (botRan) p[PARAM_BOT_MODE] = EnumText::Name(difficultyAI);
    if (plays <= 9) p[PARAM_PLAY_COUNT] = std::to_string(plays);
    p[PARAM_WIN_STATE] = WinText(isWin);
    LogEvent(EVENT_MATCH, p);
    if (botRan) DesignEvent("BotMatch:End:" + EnumText::Name(difficultyAI) + ":" + WinText(isWin));
    if (plays <= 9) DesignEvent("Match:End:" + std::to_string(plays) + ":" + WinText(isWin));
}

// Called after the play count went up, so the figure includes the match just finished. Wave and
// duration come from the wave controller, which CheckToStartedGame fills with stored values for a
// killed match.
void GameCTRL::SendMatchResultEvent(bool isWin) {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) return;
    const profile* user = User();
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    engine::Json data = engine::Json::MakeObject();
    data.Set("DifficultyAI", EnumText::Name(difficultyAI));
    data.Set("PlayCount", PlayCount());
    data.Set("Level", user ? user->userLevel : 0);
    data.Set("Status", WinText(isWin));
    data.Set("Day", user ? user->myMetaData.GetDay() : 0);
    data.Set("Wave", waveCTRL ? waveCTRL->CurrentWave() : 0);
    data.Set("Durration", waveCTRL ? waveCTRL->GetDurationGame() : 0);
    backend->SendAnalyticEvent(Eventcategory::Evnet, data, "MatchResult");
}

// Reports how long the tutorial took and ends tutorial mode. It returns true for 540 seconds or
// less, which makes OnEndMatch stop early, and false for longer runs, which also log an onboarding
// event.
bool GameCTRL::SendTutorialEvents() {
    const float seconds = static_cast<float>(engine::Time::realtimeSinceStartup()) - TimeStartedTutorial;
    // From here on the field holds the elapsed seconds and no longer a start time. Clearing
    // isTutorial below keeps OnEndMatch from calling this again and subtracting the wrong value.
    TimeStartedTutorial = seconds;
    const int32_t whole = static_cast<int32_t>(seconds);
    DesignEvent("Tutorial:ValueTime:" + std::to_string(whole));
    isTutorial = false;
    if (seconds <= 540) {
        // Minutes are numbered from 1: 59 seconds give 1, and 130 seconds give 130 / 60 = 2 whole
        // minutes plus 1, so 3. Exactly 540 gives 10, the same number all longer runs share.
        DesignEvent("Tutorial:Time:" + std::to_string(static_cast<int32_t>(seconds / 60) + 1));
        return true;
    }
    DesignEvent("Tutorial:Time:10");
    char minutes[32];
    // Minutes are written with two decimals, so 600 seconds become "10.00".
    std::snprintf(minutes, sizeof minutes, "%.2f", seconds / 60);
    LogEvent(EVENT_ONBOARDING, {{PARAM_TIME_SECEND, std::to_string(whole)}, {PARAM_TIME_MINUTE, minutes}});
    return false;
}

}  // namespace game
