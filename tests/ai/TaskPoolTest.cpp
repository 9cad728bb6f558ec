// The bot's kept tasks: a task is reused only once nobody holds it, and a reused task carries
// nothing over from its last use, so deciding again gives the choices a fresh task would.
#include <gtest/gtest.h>

#include "ai/BotFixture.h"
#include "ai/TaskPool.h"

using namespace game;

namespace {

TEST(TaskPoolTest, AHeldTaskIsNeverHandedOutAgainAndAFreedOneIsReusedWhole) {
    TaskPool pool;
    std::shared_ptr<Task> held = pool.Take(Task(AiTask::lvlup, UnitName::Monk));
    std::shared_ptr<Task> merge = pool.Take(Task(AiTask::merge, nullptr, nullptr, 7.5f, false));
    ASSERT_NE(held, merge);
    const Task* freed = merge.get();
    merge.reset();

    // The freed task comes back, overwritten in every field; the held one is left alone.
    const std::shared_ptr<Task> spawn = pool.Take(Task(AiTask::spown));
    EXPECT_EQ(spawn.get(), freed);
    EXPECT_EQ(spawn->aiTask, AiTask::spown);
    EXPECT_FLOAT_EQ(spawn->desirbility, 0);
    EXPECT_FALSE(spawn->isUnitSelected);
    EXPECT_EQ(held->aiTask, AiTask::lvlup);
    EXPECT_EQ(held->_unitType, UnitName::Monk);

    // With every task held a new one is made.
    const std::shared_ptr<Task> third = pool.Take(Task(AiTask::powerHero));
    EXPECT_NE(third, held);
    EXPECT_NE(third, spawn);
    EXPECT_EQ(pool.size(), 3u);

    pool.Reserve(5);
    EXPECT_EQ(pool.size(), 5u);
    EXPECT_EQ(held->_unitType, UnitName::Monk) << "making tasks ahead leaves the kept ones as they are";
}

constexpr const char* kTuning = R"({"data_AI": {
    "merge": {"atk": 0.5, "noAtk": 2, "sup": 1, "crit_Atk": 0.5, "crit_noAtk": 2, "crit_sup": 1,
              "weight_CountOfUnits": [{"weight": 2}, {"weight": 4}, {"weight": 7}],
              "mergeLevelTarget": [{"lvlTarget": 3}, {"lvlTarget": 3}, {"lvlTarget": 3}]},
    "DPS": {}, "desirbility": {"factor": 10, "disiblityMerge": 12}}})";

class KeptMergeListTest : public test::BotFixture {
protected:
    void SetUp() override {
        BotFixture::SetUp();
        Configure(kTuning);
        StartOpp(kDeck);
        ai->Init(false);
        ai->difficulty = Difficulty::normal;
        waves->_currentWave = 1;
        waves->healthCommon = 10000;
    }
    struct Choice {
        Unit* moved;
        Unit* into;
        float desirability;
        bool operator==(const Choice&) const = default;
    };
    static Choice Of(const std::shared_ptr<Task>& t) {
        return t ? Choice{t->id.get(), t->unitSelect.get(), t->desirbility} : Choice{nullptr, nullptr, 0};
    }
    // The choice the merge step makes from lists built afresh.
    Choice Fresh() {
        AICTRL::TaskList list = ai->Possible_Merge(false, true);
        ai->CalcPriorityMerge(list);
        ai->DicDesirbilityMerge(list);
        ai->PortalKeeper(list);
        AICTRL::Sort_List(list);
        if (list.empty() || ai->Tu_Culc() > list.front()->desirbility) return {nullptr, nullptr, 0};
        return Of(list.front());
    }
};

TEST_F(KeptMergeListTest, DecidingAgainChoosesAsFreshListsDoWhileAnEarlierChoiceIsHeld) {
    SpawnOpp(UnitName::archer, 1);
    SpawnOpp(UnitName::archer, 2);
    SpawnOpp(UnitName::fireMage, 4, 1);
    SpawnOpp(UnitName::fireMage, 5, 1);
    const Choice fresh = Fresh();
    ASSERT_NE(fresh.moved, nullptr);

    // A chosen merge waits in its routine, holding its task, while the bot decides again.
    const std::shared_ptr<Task> first = ai->CalcMerge();
    EXPECT_EQ(Of(first), fresh);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Of(ai->CalcMerge()), fresh) << "decision " << i;

    // A board that now scores another pair highest: the kept lists follow it, and the held task
    // still names the pair it was chosen for.
    SpawnOpp(UnitName::archer, 3);
    SpawnOpp(UnitName::archer, 6);
    const Choice changed = Fresh();
    ASSERT_NE(changed, fresh);
    EXPECT_EQ(Of(ai->CalcMerge()), changed);
    EXPECT_EQ(Of(first), fresh);
}

}  // namespace
