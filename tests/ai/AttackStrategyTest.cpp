// The hard bot's attack strategy: the board classes, the weighted spawn and merge-result draws,
// the choice of merges and power-ups by the dynamic weights, and the cycle of states with its
// waits, driven through the bot controller's task runner.
#include <gtest/gtest.h>

#include <map>

#include "ai/AIUnitsDynamicWeight.h"
#include "ai/BotFixture.h"
#include "battle/UnitMana.h"
#include "engine/Random.h"
#include "engine/Time.h"

using namespace game;
using T = TaskNwtworkType;
using F = FuzzyMembership;

namespace {

// Holds the strategy and the fuzzy classifier that BotFixture::SetUp built. Tests of a single
// choice call the strategy's methods directly and fill CurrentDeckSortedByPower by hand where they
// need it. Tests of the running cycle call Prepare, place their units and then call Start, so the
// board is complete before the strategy gets its deck.
class AttackStrategyTest : public test::BotFixture {
protected:
    void SetUp() override {
        BotFixture::SetUp();
        strategy = bot.strategy;
        classifier = bot.classifier;
    }
    // The bot's side with this deck, linked but not started; the test places its units.
    void Prepare(const std::vector<UnitName>& deck) {
        StartOpp(deck);
        opp->difficulty = Difficulty::hard;
        ai->Init(false);
    }
    // The strategy on its own, with the deck in this order and this much mana.
    void Start(const std::vector<UnitName>& deck, int32_t mana) {
        oppMana->Set(mana);
        strategy->Init(deck);
    }
    AIStratejyAttack* strategy = nullptr;
    FuzzySystem* classifier = nullptr;
};

TEST_F(AttackStrategyTest, TheLargestDegreeNamesTheClassAndTiesGoUp) {
    // A constant curve gives the same degree for every input, so the 3 passed below has no
    // influence and only the comparison of the three degrees is tested.
    auto flat = [](float v) { return engine::AnimationCurve::Constant(0, 100, v); };
    struct Case {
        float few, normal, lot;
        F unit, enemy, mana;
    };
    // Degrees (0.5, 0.5, 0) give the normal class, and (0.5, 0, 0.5) give the lot class although
    // the tied degrees are not neighbours. In the last row few wins with 0.6, because the tie at
    // 0.5 lies below the maximum.
    for (Case c : {Case{1, 0, 0, F::FewUnit, F::FewEnemy, F::LowMana},
                   Case{0.5f, 0.5f, 0, F::NormalUnit, F::NormalEnemy, F::NormalMana},
                   Case{0.2f, 0.5f, 0.5f, F::LotUnit, F::LotEnemy, F::HighMana},
                   Case{0.5f, 0, 0.5f, F::LotUnit, F::LotEnemy, F::HighMana},
                   Case{0.6f, 0.5f, 0.5f, F::FewUnit, F::FewEnemy, F::LowMana}}) {
        // A separate system for each row leaves the shipped curves in classifier unchanged for the
        // checks after the loop.
        FuzzySystem s;
        s.Curve_UnitCountFew = s.Curve_EnemyCountFew = s.Curve_ManaStateLow = flat(c.few);
        s.Curve_UnitCountNormal = s.Curve_EnemyCountNormal = s.Curve_ManaStateOk = flat(c.normal);
        s.Curve_UnitCountLot = s.Curve_EnemyCountLot = s.Curve_ManaStateMore = flat(c.lot);
        EXPECT_EQ(s.CalcUnitDesirability(3), c.unit);
        EXPECT_EQ(s.CalcEnemyDesirability(3), c.enemy);
        EXPECT_EQ(s.CalcManaDesirability(3), c.mana);
    }
    // The shipped curves over a board of 0 to 15 units, the enemies and the mana.
    EXPECT_EQ(classifier->CalcUnitDesirability(0), F::FewUnit);
    EXPECT_EQ(classifier->CalcUnitDesirability(7), F::NormalUnit);
    EXPECT_EQ(classifier->CalcUnitDesirability(15), F::LotUnit);
    EXPECT_EQ(classifier->CalcEnemyDesirability(2), F::FewEnemy);
    EXPECT_EQ(classifier->CalcEnemyDesirability(40), F::LotEnemy);
    EXPECT_EQ(classifier->CalcManaDesirability(0), F::LowMana);
    EXPECT_EQ(classifier->CalcManaDesirability(5000), F::HighMana);
}

TEST_F(AttackStrategyTest, WeightedDrawsOverTheDeckOrder) {
    // The same kind in the first and third place adds 40 and 15 of 90.
    strategy->CurrentDeckSortedByPower = {UnitName::archer, UnitName::coldMage, UnitName::archer, UnitName::fireMage,
                                          UnitName::poisoner};
    // The weight belongs to the place in the deck, not to the kind: 40, 20, 15, 10 and 5. Archer
    // therefore expects 9000 * 55 / 90 = 5500 draws, coldMage 2000 and poisoner 500. A kind that
    // is never drawn reads as 0 from the map and fails its check.
    std::map<UnitName, int> drawn;
    constexpr int kDraws = 9000;
    for (int i = 0; i < kDraws; ++i) ++drawn[strategy->GetWeightlyRandomUnitToSpawn()];
    // Each tolerance is more than four standard deviations; for archer one deviation is about 46
    // draws against the 250 allowed.
    EXPECT_NEAR(drawn[UnitName::archer], kDraws * 55 / 90, 250);
    EXPECT_NEAR(drawn[UnitName::coldMage], kDraws * 20 / 90, 200);
    EXPECT_NEAR(drawn[UnitName::poisoner], kDraws * 5 / 90, 100);

    // Merge results: the deck by spawn weight now, 45, 45, 4, 3, 3.
    waves->_currentWave = 1;
    // The deck goes in unsorted: engineer and Kurd must move from third and fourth place to the
    // front, while archer, Catapult and Mime keep their relative order. The expected counts add up
    // to 100.
    const std::vector<UnitInfo> entries = strategy->GetManualPossibility(
        {UnitName::archer, UnitName::Catapult, UnitName::engineer, UnitName::Kurd, UnitName::Mime});
    // The loop below indexes five entries, so a wrong size has to end the test here.
    ASSERT_EQ(entries.size(), 5u);
    const std::vector<UnitName> order = {UnitName::engineer, UnitName::Kurd, UnitName::archer, UnitName::Catapult,
                                         UnitName::Mime};
    const std::vector<int32_t> counts = {45, 45, 4, 3, 3};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(entries[i].Unit, order[i]);
        EXPECT_EQ(entries[i].Count, counts[i]);
    }
}

TEST_F(AttackStrategyTest, MergesOfTheTopMergeKindsInListOrderAndPowerUpsByWeight) {
    // Merge weights: coldMage 20, reaper 20, poisoner 16, fireMage 15, archer 5.
    const std::vector<UnitName> deck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::poisoner,
                                        UnitName::reaper};
    Prepare(deck);
    // Filled by hand because strategy->Init is not called in this test; the choices are checked
    // without starting the cycle.
    strategy->CurrentDeckSortedByPower = deck;
    for (int c : {1, 2}) SpawnOpp(UnitName::archer, c);
    EXPECT_EQ(strategy->GetBestValidToMerge(), nullptr) << "archers are not among the top three";
    Unit* p = SpawnOpp(UnitName::poisoner, 3);
    SpawnOpp(UnitName::poisoner, 4);
    SpawnOpp(UnitName::coldMage, 5);
    SpawnOpp(UnitName::coldMage, 6);
    // Two pairs now qualify. The coldMages weigh 20 against 16, yet the poisoners were placed
    // first, so weight only decides which kinds are admitted, not which pair is taken.
    const std::shared_ptr<Task> merge = strategy->GetBestValidToMerge();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->id.get(), p) << "the poisoners come first in the list, before the higher-ranked coldMages";

    // Power-ups: the highest power-up weight with more than 2 units, a level below the target and
    // the mana for it.
    oppMana->Set(1000);
    EXPECT_EQ(strategy->GetBestValidToPowerup(3), UnitName::None) << "two archers only";
    SpawnOpp(UnitName::archer, 7);
    // Set again so that the third archer is the only difference from the check before.
    oppMana->Set(1000);
    EXPECT_EQ(strategy->GetBestValidToPowerup(3), UnitName::archer);
    // Level 3 is not below the target of 3, so no kind is chosen, while CanManaupUnit, which takes
    // no target, still agrees. At level 4 it refuses as well.
    opp->GetCardMana(UnitName::archer)->currentLvl = 3;
    EXPECT_EQ(strategy->GetBestValidToPowerup(3), UnitName::None);
    EXPECT_TRUE(strategy->CanManaupUnit(UnitName::archer));
    opp->GetCardMana(UnitName::archer)->currentLvl = 4;
    EXPECT_FALSE(strategy->CanManaupUnit(UnitName::archer));
    // With the level back at 0 and three archers on the board, mana is the one condition left to
    // fail.
    opp->GetCardMana(UnitName::archer)->currentLvl = 0;
    oppMana->Set(50);
    EXPECT_EQ(strategy->GetBestValidToPowerup(3), UnitName::None) << "not enough mana";
}

TEST_F(AttackStrategyTest, AFullBoardStopsTheSpawnsButNotTheMerges) {
    const std::vector<UnitName> deck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::poisoner,
                                        UnitName::lightningMage};
    Prepare(deck);
    // Fills cells 1 to 15 with three units of each kind, starting with coldMage in cell 1, since 1
    // % 5 picks the second deck entry.
    for (int c = 1; c <= 15; ++c) SpawnOpp(deck[static_cast<size_t>(c % 5)], c);
    Start(deck, 100000);
    Run(10);
    const std::vector<float> merges = SentAt(T::UnitMergeSetType);
    const std::vector<float> spawns = SentAt(T::UnitSpawn);
    // Both lists must be non-empty before front() is called on them below, so these checks end the
    // test on failure.
    ASSERT_FALSE(merges.empty()) << "merges go on, their result drawn by weight";
    ASSERT_FALSE(spawns.empty()) << "a merge freed a cell";
    EXPECT_GT(spawns.front(), merges.front());
}

TEST_F(AttackStrategyTest, PowerUpsWaitForUnitsAndEnemies) {
    const std::vector<UnitName> deck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::poisoner,
                                        UnitName::lightningMage};
    Prepare(deck);
    for (int c = 1; c <= 8; ++c) SpawnOpp(UnitName::archer, c);  // NormalUnit
    Start(deck, 100000);
    Run(8);
    EXPECT_TRUE(Sent(T::UnitPowerup).empty()) << "few enemies: no power-up state";
    // The same match goes on with its units and mana; the twelve added enemies are what should
    // open the power-up state.
    for (int i = 0; i < 12; ++i) Place(Record(EnemyType::common, "0", 1000), false)->MoveCtrl(false);
    Run(5);
    ASSERT_FALSE(Sent(T::UnitPowerup).empty());
    EXPECT_EQ(Sent(T::UnitPowerup)[0].Data(), "archer");
}

TEST_F(AttackStrategyTest, TheHeroWaitsWhileTheBossIsTwentySecondsAway) {
    const std::vector<UnitName> deck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::poisoner,
                                        UnitName::lightningMage};
    Prepare(deck);
    for (int c = 1; c <= 8; ++c) SpawnOpp(UnitName::archer, c);
    Start(deck, 0);  // no spawns or power-ups
    // One above the limit: DecisionLoopTest shows that CalcHero declines at 10 enemies and agrees
    // at 11.
    spawner->countEnemyOpp = 11;  // a crowd: the hero decision says yes
    // Steps the scene while keeping the boss a fixed time away. The arrival is rewritten before
    // each step, because a value set once would draw nearer as time passes. The cast drops the
    // fraction: at 12.7 s with 20 asked, the arrival is 32, which is 19.3 s away.
    auto holdBoss = [&](int32_t seconds, float duration) {
        const float end = engine::Time::time() + duration;
        while (engine::Time::time() < end) {
            spawner->nextBossComing = static_cast<int32_t>(engine::Time::realtimeSinceStartup()) + seconds;
            scene.Step(0.02f);
        }
    };
    holdBoss(20, 6);
    EXPECT_TRUE(Sent(T::UseHeroAbility).empty());
    // One second more is the only change, so a record within these 3 s places the limit between
    // the two values.
    holdBoss(21, 3);
    EXPECT_FALSE(Sent(T::UseHeroAbility).empty());
}

}  // namespace
