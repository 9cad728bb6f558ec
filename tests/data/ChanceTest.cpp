// The chance bag: after shaking, its slots still hold the true counts of each outcome.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/Chance.h"
#include "data/ChanceV2.h"
#include "data/Decimal.h"
#include "engine/Random.h"

using namespace game;

namespace {

// Replays the draws ChanceV2::Dice makes for one seed, so each roll can be checked against the
// rule "the integer drawn from 0..1000 is at most chance x 1000".
std::vector<int> DrawsFor(uint64_t seed, int n) {
    engine::Random::InitState(seed);
    std::vector<int> r;
    for (int i = 0; i < n; ++i) r.push_back(engine::Random::Range(0, 1001));
    return r;
}

TEST(ChanceV2Test, RollSucceedsWhenTheDrawIsAtMostTheChanceTimesAThousand) {
    struct Case {
        const char* chance;
        int threshold;  // the largest draw that succeeds; -1: none does
    };
    const Case cases[] = {{"0", 0}, {"0.0005", 0}, {"0.001", 1}, {"0.5", 500}, {"0.2505", 250},
                          {"1", 1000}, {"2", 1000}, {"-0.1", -1}, {"79228162514264337593543950335", 1000}};
    const int n = 3000;
    for (const auto& c : cases) {
        std::vector<int> draws = DrawsFor(42, n);
        engine::Random::InitState(42);
        int successes = 0;
        for (int i = 0; i < n; ++i) {
            bool ok = ChanceV2::Dice(Decimal::Parse(c.chance));
            ASSERT_EQ(ok, draws[static_cast<size_t>(i)] <= c.threshold) << c.chance << " draw " << draws[static_cast<size_t>(i)];
            successes += ok;
        }
        if (c.threshold == 0) {
            EXPECT_GT(successes, 0) << "3000 draws should include a 0";
        }
    }
}

TEST(ChanceV2Test, FloatChancesAreReadAtSevenDigits) {
    // 0.1f is slightly above 0.1; at seven digits it is 0.1 exactly, so draw 100 succeeds and 101 not.
    std::vector<int> draws = DrawsFor(5, 4000);
    engine::Random::InitState(5);
    for (int d : draws) ASSERT_EQ(ChanceV2::Dice(0.1f), d <= 100);
    engine::Random::InitState(5);
    for (int d : draws) ASSERT_EQ(ChanceV2::Dice(1e30f), true) << d;
}

TEST(ChanceV2Test, DiceV1AndChanceUseTruncatedThousandths) {
    engine::Random::InitState(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(ChanceV2::DiceV1(Decimal(0)));
        EXPECT_TRUE(ChanceV2::DiceV1(Decimal(1)));
        EXPECT_FALSE(Chance::Dice(Decimal(0)));
        EXPECT_TRUE(Chance::Dice(Decimal(1)));
        EXPECT_TRUE(Chance::Dice(Decimal(5000)));
        EXPECT_FALSE(Chance::Dice(-0.5f));
    }
    EXPECT_THROW(ChanceV2::DiceV1(Decimal::Parse("1.001")), std::out_of_range);
    EXPECT_THROW(ChanceV2::DiceV1(Decimal::Parse("-0.001")), std::out_of_range);
    // The bound is on the truncated slot count, not on the chance itself.
    EXPECT_TRUE(ChanceV2::DiceV1(Decimal::Parse("1.0009")));
    EXPECT_FALSE(ChanceV2::DiceV1(Decimal::Parse("-0.0009")));

    // About a quarter of rolls succeed at 0.25.
    int hits = 0;
    for (int i = 0; i < 4000; ++i) hits += ChanceV2::DiceV1(Decimal::Parse("0.2509"));
    EXPECT_NEAR(hits, 1000, 150);
}

TEST(ChanceTest, SlotsHoldTheTrueCountAfterShaking) {
    engine::Random::InitState(3);
    Chance c;
    c.Add(250);
    c.Shake();
    ASSERT_EQ(c.Slots().size(), 1000u);
    int trues = 0;
    for (bool b : c.Slots()) trues += b;
    EXPECT_EQ(trues, 250);
    // Shaking moved some true slots away from the front.
    int frontTrues = 0;
    for (size_t i = 0; i < 250; ++i) frontTrues += c.Slots()[i];
    EXPECT_LT(frontTrues, 250);

    c.Clear();
    EXPECT_TRUE(c.Slots().empty());
    EXPECT_FALSE(c.Rnddom());
}

}  // namespace
