// The bot's merge choice: the threshold from its damage and its free cells, the base desirability
// from the tuning, the candidate pairs, the ordering, and the kind rules of normal difficulty.
#include <gtest/gtest.h>

#include "ai/BotFixture.h"
#include "battle/actors/UnitBuf.h"

using namespace game;

namespace {

// Factors of 1 would halve the weights; these keep the arithmetic plain.
constexpr const char* kTuning = R"({"data_AI": {
    "merge": {"atk": 0.5, "noAtk": 2, "sup": 1, "crit_Atk": 0.25, "crit_noAtk": 1.5, "crit_sup": 3,
              "weight_CountOfUnits": [{"weight": 2}, {"weight": 4}, {"weight": 7}],
              "mergeLevelTarget": [{"lvlTarget": 2}, {"lvlTarget": 2}, {"lvlTarget": 3}]},
    "DPS": {}, "desirbility": {"factor": 10, "disiblityMerge": 12}}})";

class MergeChoiceTest : public test::BotFixture {
protected:
    void SetUp() override {
        BotFixture::SetUp();
        Configure(kTuning);
        StartOpp(kDeck);
        ai->Init(false);  // links, no routine
        ai->difficulty = Difficulty::normal;
        waves->_currentWave = 1;
        waves->healthCommon = 10000;  // the bot's units are weak: damage term 10
    }
    Unit* Bot(UnitName kind, int cell, int lvlMerge = 0) { return SpawnOpp(kind, cell, lvlMerge); }
    void Clear() {
        opp->DestroyUnitAll();
        oppBoard->ResCell();  // as a new match does: no buffs left behind
        scene.Step(0.02f);    // the objects go at the end of the frame
    }
    std::shared_ptr<Task> Pair(Unit* a, Unit* b, float desirability = 0) {
        return std::make_shared<Task>(AiTask::merge, a, b, desirability);
    }
    // The priorities, then the penalties, on a one-candidate list; its desirability after each.
    std::pair<float, float> Rules(Unit* a, Unit* b) {
        AICTRL::TaskList list = {Pair(a, b)};
        ai->CalcPriorityMerge(list);
        const float priority = list[0]->desirbility;
        ai->DicDesirbilityMerge(list);
        return {priority, list[0]->desirbility};
    }
};

TEST_F(MergeChoiceTest, TheThresholdIsTheSmallerOfTheDamageAndFreeCellTerms) {
    // No damage at all: the ratio clamps to 0.5, the damage term is its lowest, 10.
    EXPECT_EQ(ai->Culc_DPS(), 10);
    for (int c = 1; c <= 3; ++c) Bot(UnitName::archer, c);  // 3 x 100 damage per second
    struct Damage {
        int32_t health, term;
    };
    for (Damage d : {Damage{10000, 10}, Damage{600, 10}, Damage{300, 36}, Damage{150, 89}, Damage{25, 89}, Damage{0, 89}})
        EXPECT_EQ((waves->healthCommon = d.health, ai->Culc_DPS()), d.term) << "health " << d.health;

    // Bounds given the wrong way round fall back to 0.5 and 2.
    Configure(R"({"data_AI": {"merge": {}, "DPS": {"minClamp": 3, "maxClamp": 1}}})");
    waves->healthCommon = 300;
    EXPECT_EQ(ai->Culc_DPS(), 36);
    waves->healthCommon = 5;
    EXPECT_EQ(ai->Culc_DPS(), 89);

    // The free-cell term by the entries of the unit list, halved again at noob and easy.
    waves->healthCommon = 5;  // damage term 89
    struct Cells {
        int units;
        float normal, easy;
    };
    int placed = 3;
    for (Cells c : {Cells{3, 89, 50}, Cells{5, 89, 50}, Cells{6, 89, 22}, Cells{8, 70, 17}, Cells{12, 30, 7},
                    Cells{13, 10, 5}, Cells{15, 10, 5}}) {
        while (placed < c.units) Bot(UnitName::coldMage, ++placed);
        ai->difficulty = Difficulty::normal;
        EXPECT_FLOAT_EQ(ai->Tu_Culc(), c.normal) << c.units << " units";
        ai->difficulty = Difficulty::hard;
        EXPECT_FLOAT_EQ(ai->Tu_Culc(), c.normal) << c.units << " units";
        for (Difficulty d : {Difficulty::noob, Difficulty::easy}) {
            ai->difficulty = d;
            EXPECT_FLOAT_EQ(ai->Tu_Culc(), c.easy) << c.units << " units";
        }
    }
}

TEST_F(MergeChoiceTest, BaseDesirabilityFromCopiesRoleBalanceAndTargetLevel) {
    Unit* lone = Bot(UnitName::fireMage, 1);
    EXPECT_FLOAT_EQ(ai->DesirabilityMerge(lone), 0) << "a single unit of a kind gains nothing";
    Unit* a = Bot(UnitName::archer, 2);
    Bot(UnitName::archer, 3);
    // Two copies: the first weight; the units are weak (balance 2): the plain factor; one level to go
    // below target 2: factor x 1.
    EXPECT_FLOAT_EQ(ai->DesirabilityMerge(a), 0.5f * 2 * 10);
    waves->healthCommon = 50;  // 40 damage per second and more: balance below 1.5, strong: the crit factor
    EXPECT_FLOAT_EQ(ai->DesirabilityMerge(a), 0.25f * 2 * 10);

    Unit* high = Bot(UnitName::archer, 4, 1);  // three archers: the second weight
    waves->healthCommon = 10000;
    EXPECT_FLOAT_EQ(ai->DesirabilityMerge(high), 0.5f * 4 * 12) << "one level below the target";
    waves->_currentWave = 3;  // target 3
    EXPECT_FLOAT_EQ(ai->DesirabilityMerge(a), 0.5f * 4 * 10 * 2);
    Unit* top = Bot(UnitName::archer, 5, 3);
    EXPECT_FLOAT_EQ(ai->DesirabilityMerge(top), 0.5f * 7 * 10 * -1) << "at the target the score turns negative";

    // A role factor of exactly 1 halves the weight, truncated: 7 becomes 3.
    waves->_currentWave = 1;
    Unit* cold = nullptr;
    for (int c = 6; c <= 9; ++c) cold = Bot(UnitName::coldMage, c);
    EXPECT_FLOAT_EQ(ai->DesirabilityMerge(cold), 1.0f * 3 * 10);

    // Without lists the weight and the target read as 0.
    Configure(R"({"data_AI": {"merge": {"atk": 0.5}}})");
    EXPECT_FLOAT_EQ(ai->DesirabilityMerge(a), 0);
}

TEST_F(MergeChoiceTest, CandidatesOrderingAndTheThreshold) {
    Unit* a = Bot(UnitName::archer, 1);
    Unit* b = Bot(UnitName::archer, 2);
    Unit* keeper = Bot(UnitName::portalKeeper, 3);
    Unit* other = Bot(UnitName::archer, 4, 1);
    AICTRL::TaskList plain = ai->Possible_Merge(false, true);
    ASSERT_EQ(plain.size(), 2u) << "the pair either way; the keeper never with another kind";
    EXPECT_EQ(plain[0]->id.get(), a);
    EXPECT_EQ(plain[0]->unitSelect.get(), b);
    EXPECT_EQ(plain[1]->id.get(), b);
    EXPECT_TRUE(plain[0]->isUnitSelected);
    EXPECT_FLOAT_EQ(plain[0]->desirbility, 0.5f * 4 * 10);
    EXPECT_FLOAT_EQ(ai->Possible_Merge(false, false)[0]->desirbility, 0);
    AICTRL::TaskList ability = ai->Possible_Merge(true, true);
    ASSERT_EQ(ability.size(), 3u);
    for (const auto& t : ability) EXPECT_EQ(t->id.get(), keeper);
    Bot(UnitName::portalKeeper, 5);
    EXPECT_EQ(ai->Possible_Merge(false, false).size(), 4u) << "two keepers pair like any two units";

    // Descending; among equals the earlier stays first.
    AICTRL::TaskList list = {Pair(a, b, 5), Pair(b, a, 9), Pair(other, a, 9), Pair(a, other, 1), Pair(keeper, a, 9)};
    AICTRL::Sort_List(list);
    EXPECT_EQ(list[0]->id.get(), b);
    EXPECT_EQ(list[1]->id.get(), other);
    EXPECT_EQ(list[2]->id.get(), keeper);
    EXPECT_FLOAT_EQ(list[3]->desirbility, 5);
    EXPECT_FLOAT_EQ(list[4]->desirbility, 1);
}

TEST_F(MergeChoiceTest, ABestCandidateMergesWhenItReachesTheThreshold) {
    // Three units and weak damage: the threshold is the damage term, 10.
    Bot(UnitName::archer, 1);
    Bot(UnitName::archer, 2);
    Bot(UnitName::fireMage, 3);
    ASSERT_FLOAT_EQ(ai->Tu_Culc(), 10);
    Configure(R"({"data_AI": {"merge": {"atk": 0.5, "crit_Atk": 0.5, "weight_CountOfUnits": [{"weight": 2}],
                  "mergeLevelTarget": [{"lvlTarget": 2}]}, "desirbility": {"factor": 10}}})");
    const std::shared_ptr<Task> merge = ai->CalcMerge();
    ASSERT_NE(merge, nullptr);
    EXPECT_FLOAT_EQ(merge->desirbility, 10);
    Configure(R"({"data_AI": {"merge": {"atk": 0.495, "crit_Atk": 0.495, "weight_CountOfUnits": [{"weight": 2}],
                  "mergeLevelTarget": [{"lvlTarget": 2}]}, "desirbility": {"factor": 10}}})");
    EXPECT_EQ(ai->CalcMerge(), nullptr) << "9.9 stays below 10";
}

TEST_F(MergeChoiceTest, KindPrioritiesAndPenalties) {
    Configure(R"({"data_AI": {"merge": {}}})");  // base desirability 0
    struct Case {
        const char* what;
        float priority, penalty;
    };
    auto check = [&](Case c, std::pair<float, float> got) {
        EXPECT_FLOAT_EQ(got.first, c.priority) << c.what;
        EXPECT_FLOAT_EQ(got.second, c.penalty) << c.what;
    };

    // Stasis: three give 0 + 150 and the penalty sets -1; four give 100 + 200 and no penalty.
    Unit* s1 = Bot(UnitName::Stasis, 1);
    Unit* s2 = Bot(UnitName::Stasis, 2);
    Bot(UnitName::Stasis, 3);
    check({"three Stasis", 150, -1}, Rules(s1, s2));
    Bot(UnitName::Stasis, 4);
    check({"four Stasis", 300, 300}, Rules(s1, s2));
    Clear();

    // A Vampire pair beside three Sentries, A at level 2: 80 / 2; two Vampires: - (15 x 2 + 1).
    for (int c : {1, 2, 3}) Bot(UnitName::Sentry, c);
    Unit* v1 = Bot(UnitName::Vampire, 7, 2);
    Unit* v2 = Bot(UnitName::Vampire, 13, 2);
    check({"Vampires", 40, 9}, Rules(v1, v2));
    Clear();

    // Drums with nobody attacking beside them: three, A in a corner: 85 + 80; two: nothing.
    Unit* d1 = Bot(UnitName::drum, 1);
    Unit* d2 = Bot(UnitName::drum, 15);
    check({"two drums", 0, 0}, Rules(d1, d2));
    Bot(UnitName::drum, 8);
    check({"three drums", 165, 165}, Rules(d1, d2));
    // An archer beside A: F fails, the corner step needs B's side quiet only.
    Bot(UnitName::archer, 2);
    check({"drum beside an archer", 85, 75}, Rules(d1, d2));
    Clear();

    // An active Monk is never merged: set to -1.
    Unit* m1 = Bot(UnitName::Monk, 1);
    Unit* m2 = Bot(UnitName::Monk, 5);
    m1->IsActiveAbility = true;
    check({"active Monk", 0, -1}, Rules(m1, m2));
    Clear();

    // An attacker merged into a unit a buffer stands beside: + 15.
    Bot(UnitName::drum, 10);
    Unit* a1 = Bot(UnitName::archer, 3);
    Unit* a2 = Bot(UnitName::archer, 11);
    check({"into a buffed archer", 15, 15}, Rules(a1, a2));
    check({"out of a buffed archer", 0, 0}, Rules(a2, a1));
}

TEST_F(MergeChoiceTest, AStopRuleCandidateSparesTheRestOfTheListItsPenalties) {
    Configure(R"({"data_AI": {"merge": {}}})");
    Unit* p1 = Bot(UnitName::Pyrotechnic, 1);
    Unit* p2 = Bot(UnitName::Pyrotechnic, 2);
    Unit* s1 = Bot(UnitName::Stasis, 4);
    Unit* s2 = Bot(UnitName::Stasis, 5);
    p1->IsDestroyWithTime = true;  // timed, two Pyrotechnics (2 - 1 is odd), B below level 2
    AICTRL::TaskList list = {Pair(p1, p2, 7), Pair(s1, s2, 7)};
    ai->DicDesirbilityMerge(list);
    EXPECT_FLOAT_EQ(list[0]->desirbility, 7);
    EXPECT_FLOAT_EQ(list[1]->desirbility, 7) << "two Stasis would have been set to -1";
    p1->IsDestroyWithTime = false;
    ai->DicDesirbilityMerge(list);
    EXPECT_FLOAT_EQ(list[1]->desirbility, -1);
}

TEST_F(MergeChoiceTest, AFavouredPortalKeeperPairIsListedTwiceWithBothBonuses) {
    Configure(R"({"data_AI": {"merge": {}}})");
    StartOpp({UnitName::portalKeeper, UnitName::Ninja, UnitName::drum, UnitName::archer, UnitName::coldMage});
    Unit* keeper = Bot(UnitName::portalKeeper, 5);
    Bot(UnitName::drum, 4);  // a buffer beside the keeper
    Unit* ninja = Bot(UnitName::Ninja, 13);  // nothing beside it
    AICTRL::TaskList list;
    ai->PortalKeeper(list);
    ASSERT_EQ(list.size(), 2u) << "the Ninja pair with its +50, then as the favoured pair";
    EXPECT_EQ(list[0], list[1]);
    EXPECT_EQ(list[0]->id.get(), keeper);
    EXPECT_EQ(list[0]->unitSelect.get(), ninja);
    EXPECT_FLOAT_EQ(list[0]->desirbility, 150);

    // Without a keeper in the deck the rule adds nothing.
    StartOpp(kDeck);
    AICTRL::TaskList none;
    ai->PortalKeeper(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
