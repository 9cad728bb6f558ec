// The bot's decision loop and task runner: the opening spawns, the waits that follow each kind of
// action, the records and their running ids, the hero decision, the reset between matches, and
// the hand-over to the attack strategy at hard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ai/AIUnitsDynamicWeight.h"
#include "ai/BotFixture.h"
#include "battle/actors/Boss.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/LogAI.h"

using namespace game;
using T = TaskNwtworkType;

namespace {

// Easy: spawns whenever the mana allows, never a power-up; merges scored 0 unless asked for.
constexpr const char* kEasyLoop = R"({
    "easyData": {"delayDefult": 0.5, "delaySpawn": 1, "delayPowerup": 3, "delayMerge": 2,
                 "rulsSpawn": [{"i": [], "res": "VeryGood"}], "rulsPowerup": [{"i": [], "res": "Bad"}]},
    "normalData": {"delaySpawn": 1, "rulsSpawn": [{"i": [], "res": "Bad"}], "rulsPowerup": [{"i": [], "res": "Bad"}]},
    "hardData": {"delaySpawn": 1, "rulsSpawn": [{"i": [], "res": "Bad"}], "rulsPowerup": [{"i": [], "res": "Bad"}]}})";

const std::vector<UnitName> kArchers(5, UnitName::archer);
// A wait ends on the first frame at or after its time: up to a frame late each.
constexpr float Late(int waits) { return 0.02f * static_cast<float>(waits) + 0.005f; }

class DecisionLoopTest : public test::BotFixture {
protected:
    void SetUp() override {
        BotFixture::SetUp();
        Configure(kEasyLoop);
    }
    // Starts the bot, gives it all the mana it wants once the opening spawns are placed.
    void Play(Difficulty d, const std::vector<UnitName>& deck = kDeck) {
        StartBot(d, deck);
        Run(6.5f);  // at most 3 s, then four waits of at most 0.8 s
        ASSERT_EQ(Sent(T::UnitSpawn).size(), 4u);
        oppMana->Set(100000);
    }
    std::shared_ptr<Task> MergeOf(Unit* a, Unit* b) { return std::make_shared<Task>(AiTask::merge, a, b, 1.0f); }
};

TEST_F(DecisionLoopTest, FourOpeningSpawnsUseTheStartingManaAndCarryIdsFromZero) {
    StartBot(Difficulty::easy);
    EXPECT_TRUE(ai->IsRunBot);
    Run(6.5f);
    const std::vector<NetworkData> spawns = Sent(T::UnitSpawn);
    ASSERT_EQ(spawns.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spawns[static_cast<size_t>(i)].Id(), i);
        const std::optional<UnitName> kind = EnumText::FindMember<UnitName>(*spawns[static_cast<size_t>(i)].Data());
        ASSERT_TRUE(kind);
        EXPECT_TRUE(opp->IsCheckUnitInDeck(*kind));
    }
    EXPECT_EQ(OppUnits().size(), 4u);
    EXPECT_EQ(opp->GetEnergy(), 0) << "10 + 20 + 30 + 40";
    EXPECT_EQ(opp->GetEnergyNeedSpawn(), 50);
    EXPECT_FLOAT_EQ(ai->delayTask, 1) << "the spawn delay, before the cycle first waits on it";
}

TEST_F(DecisionLoopTest, IdleWhenNotRun) {
    opp->RunAI(false);
    Run(20);
    EXPECT_FALSE(ai->IsRunBot);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(OppUnits().empty());
}

TEST_F(DecisionLoopTest, WithoutMergesEachCycleIsASpawnAndTwiceItsDelay) {
    // The spawn, its delay, no merge or hero, the delay again at the top of the cycle.
    Configure(R"({"data_AI": {"merge": {"weight_CountOfUnits": [{"weight": 0}], "mergeLevelTarget": [{"lvlTarget": 2}]}}})");
    Play(Difficulty::easy);
    Run(8.1f);
    const std::vector<float> at = SentAt(T::UnitSpawn);
    ASSERT_GE(at.size(), 7u);
    for (size_t i = 5; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 2, Late(2)) << "spawn " << i;
}

TEST_F(DecisionLoopTest, AMergeStepWaitsTheMergeDelay) {
    // Spawn, 1 s, the merge step starts a merge and waits the merge delay, 2 s; then 2 s at the top.
    Play(Difficulty::easy, kArchers);
    Run(20);
    const std::vector<float> at = SentAt(T::UnitSpawn);
    ASSERT_GE(at.size(), 6u);
    EXPECT_NEAR(at[5] - at[4], 5, Late(3));
    for (size_t i = 5; i < at.size(); ++i) {
        const float gap = at[i] - at[i - 1];
        EXPECT_TRUE(std::fabs(gap - 5) < Late(3) || std::fabs(gap - 2) < Late(2)) << "gap " << gap;
    }
    EXPECT_FALSE(Sent(T::UnitMerge).empty());
}

TEST_F(DecisionLoopTest, HeroRecordsCarryIdZeroAndLeaveTheRunningIdAlone) {
    Play(Difficulty::easy);
    spawner->countEnemyOpp = 11;  // more than 10 enemies on the bot's route
    Run(8);
    const std::vector<NetworkData> heroes = Sent(T::UseHeroAbility);
    ASSERT_FALSE(heroes.empty());
    for (const NetworkData& h : heroes) {
        EXPECT_EQ(h.Id(), 0);
        EXPECT_EQ(h.Time(), 0);
        EXPECT_FALSE(h.Data());
    }
    // Spawns and merges number themselves in the order they are sent.
    int32_t next = 0;
    for (const NetworkData& r : records)
        if (r.TaskType != T::UseHeroAbility) EXPECT_EQ(r.Id(), next++);
    EXPECT_EQ(ai->id, next);
}

TEST_F(DecisionLoopTest, TheHeroWaitsForItsBossOrACrowd) {
    StartOpp(kDeck);
    ai->Init(false);
    struct Case {
        int32_t enemies;
        bool bossTime;
        float bossWalked;  // < 0: no boss on the route
        bool uses;
    };
    Boss* boss = nullptr;
    for (Case c : {Case{10, false, -1, false}, Case{11, false, -1, true}, Case{30, true, -1, false},
                   Case{30, true, 9.9f, false}, Case{0, true, 10, true}}) {
        spawner->countEnemyOpp = c.enemies;
        opp->IsBossTime = c.bossTime;
        if (c.bossWalked >= 0 && !boss) {
            boss = dynamic_cast<Boss*>(Place(Record(EnemyType::BossDiv, "0", 2000, 3), false));
            ASSERT_NE(boss, nullptr);
        }
        if (boss) boss->distance = c.bossWalked;
        const std::shared_ptr<Task> task = ai->CalcHero();
        EXPECT_EQ(task != nullptr, c.uses) << c.enemies << " enemies, boss walked " << c.bossWalked;
        if (task) EXPECT_EQ(task->aiTask, AiTask::powerHero);
    }
}

TEST_F(DecisionLoopTest, TheTaskRunnerAndItsRecords) {
    StartOpp(kArchers);
    ai->Init(false);
    ai->DELAY_DEFULT = 0.5f;
    ai->DELAT_SPAWN = 1;
    ai->delayTask = 7;
    EXPECT_FALSE(ai->Run(nullptr));
    EXPECT_FLOAT_EQ(ai->delayTask, 7);
    EXPECT_FALSE(ai->Run(std::make_shared<Task>(AiTask::ChangePos)));
    EXPECT_FLOAT_EQ(ai->delayTask, 0.5f);

    // A named kind is spawned as asked; a full board sends nothing, and the id still advances.
    oppMana->Set(10000);
    EXPECT_TRUE(ai->Run(std::make_shared<Task>(AiTask::spown, UnitName::Monk)));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Data(), "Monk");
    for (int c = 1; c <= 15; ++c)
        if (!opp->FindUnit(c)) SpawnOpp(UnitName::archer, c);
    EXPECT_TRUE(ai->Run(std::make_shared<Task>(AiTask::spown)));
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(ai->id, 2);
    EXPECT_FLOAT_EQ(ai->delayTask, 1);

    // A merge names the cells its units stand on when the record goes, after its wait.
    std::vector<Unit*> archers;
    for (Unit* u : OppUnits())
        if (u->UnitName() == UnitName::archer) archers.push_back(u);
    ASSERT_GE(archers.size(), 4u);
    Unit* a = archers[0];
    Unit* b = archers[1];
    const std::string from = std::to_string(a->CurrentCell->GetNum());
    const std::string to = std::to_string(b->CurrentCell->GetNum());
    ASSERT_TRUE(a->CanMerge(b));
    spawner->countEnemyPlayer = spawner->countEnemyOpp = 4;
    EXPECT_TRUE(ai->Run(MergeOf(a, b)));
    Run(0.48f);
    EXPECT_EQ(records.size(), 1u) << "a merge record waits U(0.5, 3.5) s";
    Run(3.1f);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].TaskType, T::UnitMerge);
    EXPECT_EQ(records[1].Data(), from);
    EXPECT_EQ(records[1].Value(), to);
    EXPECT_EQ(records[1].Id(), 2);
    EXPECT_EQ(opp->FindUnit(std::stoi(to))->lvlMerge, 1);

    // The player's side under less pressure than the bot's: the bot picks an attacker of its deck
    // for the result.
    spawner->countEnemyOpp = 5;
    ai->Run(MergeOf(archers[2], archers[3]));
    Run(3.6f);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].TaskType, T::UnitMergeSetType);
    EXPECT_EQ(records[2].Content(), "archer");

    // A deck without attackers: nothing is sent, the id advances.
    StartOpp({UnitName::coldMage, UnitName::poisoner, UnitName::chemist, UnitName::Vampire, UnitName::Stasis});
    ai->unitCollectionAttacker.reset();
    EXPECT_EQ(ai->GetSelectUnit(), UnitName::None);
    const int32_t id = ai->id;
    ai->Run(MergeOf(archers[2], archers[3]));
    Run(3.6f);
    EXPECT_EQ(records.size(), 3u);
    EXPECT_EQ(ai->id, id + 1);
}

TEST_F(DecisionLoopTest, AResetEndsEveryRoutineAndTheNextMatchStartsAtIdZero) {
    Play(Difficulty::easy, kArchers);
    ai->Run(MergeOf(OppUnits()[0], OppUnits()[1]));
    ai->Res();
    EXPECT_EQ(ai->id, 0);
    const size_t sent = records.size();
    Run(10);
    EXPECT_EQ(records.size(), sent) << "neither the loop nor the waiting merge acts after the reset";

    opp->Refresh();
    opp->Init(false);
    opp->StartGamePlay();
    Run(6.5f);
    ASSERT_GT(records.size(), sent);
    EXPECT_EQ(records[sent].Id(), 0);
}

TEST_F(DecisionLoopTest, AtHardTheStrategyTakesOverAfterTheOpeningSpawns) {
    // Normal with spawn rules that never spawn: nothing after the opening four.
    Play(Difficulty::normal);
    Run(15);
    EXPECT_EQ(Sent(T::UnitSpawn).size(), 4u);

    // Hard with the same rules: the strategy spawns about once a second.
    opp->Refresh();
    records.clear();
    Play(Difficulty::hard);
    ASSERT_NE(ai->AIUnitsDynamicWeight, nullptr);
    Run(1);  // U(0.5, 1) to the hand-over
    EXPECT_EQ(bot.strategy->CurrentDeckSortedByPower, ai->AIUnitsDynamicWeight->SortUnitsBySpawnWeight(kDeck, true));
    Run(10);
    EXPECT_GE(Sent(T::UnitSpawn).size(), 4u + 6u);

    // The reset between matches ends the strategy's routines too.
    ai->Res();
    const size_t sent = records.size();
    Run(10);
    EXPECT_EQ(records.size(), sent);
}

TEST_F(DecisionLoopTest, InDebugModeThePanelShowsTheDecisionValues) {
    auto* panel = scene.CreateObject("LogAI")->AddComponent<LogAI>();
    ai->logAI = panel;
    auto label = [&](const char* name) { return scene.CreateObject(name)->AddComponent<engine::ui::Label>(); };
    panel->txtCulcTU = label("TU");
    panel->txtSpawnFuz = label("Spawn");
    panel->txtManaSpawn = label("ManaSpawn");
    Play(Difficulty::easy);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "shown in debug mode only";
    EXPECT_EQ(panel->txtManaSpawn->text(), "");

    opp->Refresh();
    records.clear();
    match->_isDebugMode = true;
    Play(Difficulty::easy);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->txtManaSpawn->text(), "MN Sp: 50") << "the price after the fourth spawn";
    Run(3);
    EXPECT_EQ(panel->txtSpawnFuz->text().rfind("Spawn:  CU: ", 0), 0u) << panel->txtSpawnFuz->text();
}

}  // namespace
