// The hard bot's dynamic unit weights (from the bot's board and the wave) and the weighted draw
// of a unit kind that both sides' spawners share.
#include <gtest/gtest.h>

#include <map>

#include "ai/AIStratejyAttack.h"
#include "ai/AIUnitsDynamicWeight.h"
#include "battle/BoardFixture.h"
#include "engine/Random.h"

using namespace game;

namespace {

class DynamicWeightTest : public test::BoardFixture {};

TEST_F(DynamicWeightTest, SortsTheDeckBySpawnWeightWithTheExchangeSort) {
    // Spawn weights depend on the wave, so it is set before sorting.
    waves->_currentWave = 1;
    AIUnitsDynamicWeight weights({});
    std::vector<UnitName> deck = {UnitName::archer, UnitName::Catapult, UnitName::engineer, UnitName::Kurd,
                                  UnitName::Mime};
    // The flag selects high to low. The expected lists fix the order of equal weights as well, so
    // a different sorting algorithm can fail here even when it sorts correctly.
    EXPECT_EQ(weights.SortUnitsBySpawnWeight(deck, true),
              (std::vector<UnitName>{UnitName::engineer, UnitName::Kurd, UnitName::archer, UnitName::Catapult,
                                     UnitName::Mime}));
    // Low to high: Mime 0, then the equal 20s in the order the swaps leave them.
    EXPECT_EQ(weights.SortUnitsBySpawnWeight(deck, false),
              (std::vector<UnitName>{UnitName::Mime, UnitName::Catapult, UnitName::archer, UnitName::Kurd,
                                     UnitName::engineer}));
}

TEST_F(DynamicWeightTest, EqualWeightsFollowTheSwaps) {
    // Spawn weights in deck order 5, 5, 10 (Thunderer, Pyrotechnic, archer after the first wave).
    waves->_currentWave = 2;
    AIUnitsDynamicWeight weights({});
    // Comparing the first slot with each later one, Thunderer (5) ties with Pyrotechnic and stays,
    // then swaps with archer (10), which lands it last. A stable sort would leave Thunderer ahead
    // of Pyrotechnic.
    EXPECT_EQ(weights.SortUnitsBySpawnWeight({UnitName::Thunderer, UnitName::Pyrotechnic, UnitName::archer}, true),
              (std::vector<UnitName>{UnitName::archer, UnitName::Pyrotechnic, UnitName::Thunderer}));
}

TEST_F(DynamicWeightTest, RulesFollowTheBotsBoardAndTheWave) {
    StartPlayer(kDeck);
    StartOpp({UnitName::archer, UnitName::engineer, UnitName::Stasis, UnitName::Monk, UnitName::portalKeeper});
    // Made once and queried throughout: each call reads the current wave and board, so later
    // changes show without rebuilding it.
    AIUnitsDynamicWeight weights({});
    waves->_currentWave = 0;
    EXPECT_EQ(weights.GetWeightByUnit(UnitName::Stasis)->SpawnWeight, 0);
    EXPECT_EQ(weights.GetWeightByUnit(UnitName::archer)->SpawnWeight, 20);
    waves->_currentWave = 3;
    EXPECT_EQ(weights.GetWeightByUnit(UnitName::Stasis)->SpawnWeight, 10);
    EXPECT_EQ(weights.GetWeightByUnit(UnitName::archer)->SpawnWeight, 10);
    // Weights may be negative, and a kind outside the bot's deck still gets an answer.
    EXPECT_EQ(weights.GetWeightByUnit(UnitName::coldMage)->SpawnWeight, -5);

    // The player's own units never count.
    for (int c : {1, 2, 3}) Spawn(UnitName::archer, c);
    // Three archers on the player's side leave the merge weight at 5; the same three on the bot's
    // side raise it to 15.
    EXPECT_EQ(weights.GetWeightByUnit(UnitName::archer)->MergeWeight, 5);
    for (int c : {1, 2, 3}) SpawnOpp(UnitName::archer, c);
    EXPECT_EQ(weights.GetWeightByUnit(UnitName::archer)->MergeWeight, 15);
    // Cells 1 to 3 already hold the bot's archers, so each later group takes the next free cells.
    for (int c : {4, 5, 6}) SpawnOpp(UnitName::portalKeeper, c);
    // Copied out of the returned optional, so both checks below read one result.
    UnitDynamicWeight keeper = *weights.GetWeightByUnit(UnitName::portalKeeper);
    EXPECT_EQ(keeper.SpawnWeight, -15);
    EXPECT_EQ(keeper.MergeWeight, 25);
    for (int c : {7, 8, 9, 10, 11}) SpawnOpp(UnitName::engineer, c);
    EXPECT_EQ(weights.GetWeightByUnit(UnitName::engineer)->SpawnWeight, 15);
}

TEST_F(DynamicWeightTest, EveryKindHasOneRuleAndSomeHaveNoWeights) {
    AIUnitsDynamicWeight weights({});
    std::vector<UnitDynamicWeight> all = weights.GetUnitDynamicPowerWeight();
    // An ASSERT, because the index check below means nothing on a table of the wrong size.
    ASSERT_EQ(all.size(), 37u);
    // The table is in enum order starting at value 1: entry 0 is kind 1 and entry 36 is kind 37. A
    // new kind needs its rule at the matching place.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(static_cast<int>(all[i].Unit), static_cast<int>(i) + 1);
    // These kinds do have a rule, with all three weights at zero; None has no rule at all and
    // gives an empty optional.
    for (UnitName k : {UnitName::Mime, UnitName::Daryad, UnitName::Shaman, UnitName::Vampire}) {
        UnitDynamicWeight w = *weights.GetWeightByUnit(k);
        EXPECT_EQ(w.SpawnWeight, 0);
        EXPECT_EQ(w.MergeWeight, 0);
        EXPECT_EQ(w.PowerupWeight, 0);
    }
    EXPECT_FALSE(weights.GetWeightByUnit(UnitName::None).has_value());
    EXPECT_EQ(weights.SortUnitsByPowerupWeight({UnitName::archer, UnitName::Monk, UnitName::Kurd}),
              (std::vector<UnitName>{UnitName::Monk, UnitName::Kurd, UnitName::archer}));
    EXPECT_EQ(weights.SortUnitsByMergeWeight({UnitName::archer, UnitName::coldMage, UnitName::fireMage}, true),
              (std::vector<UnitName>{UnitName::coldMage, UnitName::fireMage, UnitName::archer}));
}

TEST(WeightlyRandomUnitProcessTest, DrawsInProportionToTheCounts) {
    engine::Random::InitState(7);
    AIStratejyAttack draw;
    // The counts add up to 100, so each reads as a percentage: archer and Kurd together 90, Hex 4.
    std::vector<UnitInfo> list = {{UnitName::archer, 45}, {UnitName::Kurd, 45}, {UnitName::Hex, 4},
                                  {UnitName::Mime, 3},    {UnitName::Monk, 3}};
    std::map<UnitName, int> seen;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++seen[draw.WeightlyRandomUnitProcess(list)];
    // The standard deviation of this share over 20000 draws is about 0.002, so 0.01 leaves more
    // than four of them. Fewer draws would need a wider tolerance.
    EXPECT_NEAR((seen[UnitName::archer] + seen[UnitName::Kurd]) / double(n), 0.90, 0.01);
    EXPECT_NEAR(seen[UnitName::Hex] / double(n), 0.04, 0.006);

    // One kind in two entries adds their counts.
    std::vector<UnitInfo> twice = {{UnitName::archer, 45}, {UnitName::archer, 45}, {UnitName::Hex, 10}};
    int archers = 0;
    // The comparison adds 1 for each archer; the two entries of 45 out of 100 should give 90
    // percent.
    for (int i = 0; i < n; ++i) archers += draw.WeightlyRandomUnitProcess(twice) == UnitName::archer;
    EXPECT_NEAR(archers / double(n), 0.90, 0.01);
}

// A missing, zero or negative count must neither be drawn nor change the total: counting the -4
// would make the sum of this list -3.
TEST(WeightlyRandomUnitProcessTest, EntriesWithoutAPositiveCountTakeNoPart) {
    engine::Random::InitState(3);
    AIStratejyAttack draw;
    std::vector<UnitInfo> list = {{UnitName::Hex, std::nullopt}, {UnitName::Mime, 0}, {UnitName::Monk, -4},
                                  {UnitName::archer, 1}};
    // Archer holds the only positive count, so every draw must return it whatever the seed.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(draw.WeightlyRandomUnitProcess(list), UnitName::archer);
    // With nothing left to draw from, the result is None, which callers have to expect.
    EXPECT_EQ(draw.WeightlyRandomUnitProcess({{UnitName::Hex, std::nullopt}}), UnitName::None);
}

}  // namespace
