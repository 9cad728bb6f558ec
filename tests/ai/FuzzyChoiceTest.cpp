// The bot's fuzzy choice between a spawn, a power-up and nothing: degrees from the membership
// curves, rule strengths, the weighted desirability, the power-up targets by wave, the kind
// bonuses of normal difficulty and the thresholds that move while the Tribunal boss is near.
#include <gtest/gtest.h>

#include "ai/BotFixture.h"
#include "battle/UnitMana.h"
#include "engine/Time.h"

using namespace game;
using M = Membership;

namespace {

class FuzzyChoiceTest : public test::BotFixture {
protected:
    void SetUp() override {
        BotFixture::SetUp();
        fuzzy = bot.fuzzy;
        StartOpp(kDeck);
        ai->difficulty = Difficulty::easy;
        Rules(R"({})");  // every combination Good
    }
    void Rules(const char* text) {
        tree = *engine::Json::Parse(text);
        const Base_AIData d{JsonNode(tree)};
        fuzzy->SetRuls(d.ruleSpawn, d.rulePowerup);
    }
    // `n` archers on the bot's board, `mana` mana, the wave number.
    void Board(int n, int32_t mana, int32_t wave) {
        for (int c = 1; c <= n; ++c) SpawnOpp(UnitName::archer, c);
        oppMana->Set(mana);
        waves->_currentWave = wave;
    }
    void BossIn(EnemyType boss, int32_t seconds) {
        spawner->selectedBoss = boss;
        spawner->nextBossComing = static_cast<int32_t>(engine::Time::realtimeSinceStartup()) + seconds;
    }
    static std::optional<AiTask> Kind(const std::shared_ptr<Task>& t) {
        return t ? std::optional<AiTask>(t->aiTask) : std::nullopt;
    }

    FuzzyHandler* fuzzy = nullptr;
    engine::Json tree;
};

TEST_F(FuzzyChoiceTest, DegreesRulesAndTheWeightedSum) {
    engine::AnimationCurve looped({{0, 0, 0.1f, 0.1f}, {10, 1, 0.1f, 0.1f}});
    looped.postWrapMode = engine::AnimationCurve::WrapMode::Loop;
    fuzzy->UnitCount_Lot = looped;
    fuzzy->UnitCount_Normal = looped;
    EXPECT_FLOAT_EQ(fuzzy->GetTypeFuzzy(M::UnitCount_Lot, 15), 1) << "a top class holds its last value past the end";
    EXPECT_NEAR(fuzzy->GetTypeFuzzy(M::UnitCount_Normal, 15), 0.5f, 1e-4f) << "other classes follow the curve";
    EXPECT_FLOAT_EQ(fuzzy->GetTypeFuzzy(static_cast<M>(40), 3), 0);

    const std::vector<int32_t> inputs = {15, 0};  // Lot 1, Normal 0.5 through the curve above; EnemyCount_Few 1
    const FuzzyRule both({M::UnitCount_Normal, M::EnemyCount_Few}, Disirebility::Good, game::Operator::And);
    const FuzzyRule either({M::UnitCount_Normal, M::EnemyCount_Few}, Disirebility::Good, game::Operator::Or);
    EXPECT_NEAR(fuzzy->GetRuleValue(both, inputs), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(fuzzy->GetRuleValue(either, inputs), 1);
    EXPECT_FLOAT_EQ(fuzzy->GetRuleValue(FuzzyRule({}, Disirebility::Good, game::Operator::And), inputs), 1);
    EXPECT_FLOAT_EQ(fuzzy->GetRuleValue(FuzzyRule({}, Disirebility::Good, game::Operator::Or), inputs), 0);

    // (87.5 a + 50 b + 12.5 c) / 150 with the strongest rule of each outcome.
    auto rule = [](Disirebility res) { return FuzzyRule({M::UnitCount_Lot}, res, game::Operator::And); };
    struct Case {
        std::vector<FuzzyRule> rules;
        float expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{rule(Disirebility::Good)}, 50.0f / 150},
        {{rule(Disirebility::VeryGood)}, 87.5f / 150},
        {{rule(Disirebility::Bad), rule(Disirebility::Good)}, 62.5f / 150},
        {{both, rule(Disirebility::VeryGood), rule(Disirebility::Bad)}, (87.5f + 25 + 12.5f) / 150},
    };
    for (const Case& c : cases) EXPECT_NEAR(fuzzy->GetDisirebility(c.rules, inputs), c.expected, 1e-5f);
}

TEST_F(FuzzyChoiceTest, PowerUpTargetsFollowTheWave) {
    Board(6, 1000, 0);
    Rules(R"({"rulsSpawn": [{"i": [], "res": "Bad"}]})");  // spawns never reach the threshold
    UnitMana* button = opp->GetCardMana(UnitName::archer);
    ASSERT_NE(button, nullptr);
    struct Case {
        int32_t wave, level;
        bool powersUp;
    };
    for (Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}, Case{2, 1, true}, Case{2, 2, false},
                   Case{3, 3, true}, Case{3, 4, false}, Case{5, 4, true}}) {
        waves->_currentWave = c.wave;
        button->currentLvl = c.level;
        const std::shared_ptr<Task> task = fuzzy->MakeDisirebility();
        EXPECT_EQ(Kind(task), c.powersUp ? std::optional<AiTask>(AiTask::lvlup) : std::nullopt)
            << "wave " << c.wave << ", level " << c.level;
        if (c.powersUp) EXPECT_EQ(task->_unitType, UnitName::archer);
    }
}

TEST_F(FuzzyChoiceTest, OnlyKindsOnTheBoardArePoweredAndTiesGoToTheSpawn) {
    Board(1, 1000, 1);  // one archer: CountOfUnit_Few; one unit, no enemy, plenty of mana
    // Both scores 1/3: the power-up needs a strictly higher score.
    EXPECT_EQ(Kind(fuzzy->MakeDisirebility()), AiTask::spown);
    EXPECT_EQ(fuzzy->myUnitSelectForPowerup, UnitName::archer) << "coldMage and the rest have no unit";

    Rules(R"({"rulsSpawn": [{"i": [], "res": "Bad"}]})");
    const std::shared_ptr<Task> task = fuzzy->MakeDisirebility();
    EXPECT_EQ(Kind(task), AiTask::lvlup);
    EXPECT_EQ(task->_unitType, UnitName::archer);

    // Empty rule lists score nothing: no task from this step.
    fuzzy->SetRuls({}, {});
    EXPECT_EQ(fuzzy->MakeDisirebility(), nullptr);

    // Without the mana for a spawn the spawn scores 0.
    Rules(R"({})");
    oppMana->Set(opp->GetEnergyNeedSpawn() - 1);
    waves->_currentWave = 0;
    EXPECT_EQ(fuzzy->MakeDisirebility(), nullptr);
}

TEST_F(FuzzyChoiceTest, TheTribunalMovesBothThresholds) {
    // Five archers: power-up 2/9 (CountOfUnit_Lot 2/3), spawn 1/6 (UnitCount_Normal 1/2).
    Board(5, 1000, 1);
    EXPECT_NEAR(fuzzy->GetDisirebility(fuzzy->rulsPowerup, {5, 1000}), 2.0f / 9, 1e-4f);
    struct Case {
        EnemyType boss;
        int32_t seconds;
        float factor;
        std::optional<AiTask> task;
    };
    for (Case c : {Case{EnemyType::BossDiv, 10, 1, AiTask::lvlup}, Case{EnemyType::BossTribunal, 45, 1, AiTask::lvlup},
                   Case{EnemyType::BossTribunal, 40, 1, AiTask::lvlup}, Case{EnemyType::BossTribunal, 39, 5, AiTask::spown},
                   Case{EnemyType::BossTribunal, 20, 5, AiTask::spown}, Case{EnemyType::BossTribunal, 19, 3, AiTask::spown}}) {
        BossIn(c.boss, c.seconds);
        EXPECT_FLOAT_EQ(fuzzy->GetDecTask(), c.factor) << c.seconds << " s";
        EXPECT_EQ(Kind(fuzzy->MakeDisirebility()), c.task) << c.seconds << " s";
    }
    // Without a power-up the spawn of 1/6 falls short of 0.25 unless the boss is near.
    waves->_currentWave = 0;
    BossIn(EnemyType::BossTribunal, 60);
    EXPECT_EQ(fuzzy->MakeDisirebility(), nullptr);
    BossIn(EnemyType::BossTribunal, 30);
    EXPECT_EQ(Kind(fuzzy->MakeDisirebility()), AiTask::spown);
}

TEST_F(FuzzyChoiceTest, KindBonusesApplyAtNormalAndHardOnly) {
    // The bonus table on a score of 0.
    oppMana->Set(2500);
    for (int c = 1; c <= 3; ++c) SpawnOpp(UnitName::Sentry, c)->IsActiveAbility = c != 2;
    oppMana->Set(2500);
    struct Case {
        UnitName kind;
        float start, expected;
    };
    for (Case c : {Case{UnitName::Zealot, 0, 110}, Case{UnitName::Sentry, 0, 30}, Case{UnitName::Tesla, 0, 50},
                   Case{UnitName::Catapult, 0, 0}, Case{UnitName::Stasis, 0, 100}, Case{UnitName::Kurd, 0, 50},
                   Case{UnitName::Vampire, 0.2f, 101.2f}, Case{UnitName::Monk, 0.3f, 0}, Case{UnitName::Mime, 0.3f, 0},
                   Case{UnitName::archer, 0.3f, 0.3f}}) {
        float d = c.start;
        fuzzy->Priority(0, c.kind, d);
        EXPECT_FLOAT_EQ(d, c.expected) << static_cast<int>(c.kind);
    }

    // A Mime competes with its plain score at easy and is never chosen at normal.
    const std::vector<UnitName> deck = {UnitName::Mime, UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                        UnitName::poisoner};
    StartOpp(deck);
    for (int c = 4; c <= 5; ++c) SpawnOpp(UnitName::Mime, c);
    oppMana->Set(1000);
    waves->_currentWave = 1;
    Rules(R"({"rulsSpawn": [{"i": [], "res": "Bad"}]})");
    ai->difficulty = Difficulty::easy;
    const std::shared_ptr<Task> easy = fuzzy->MakeDisirebility();
    ASSERT_EQ(Kind(easy), AiTask::lvlup);
    EXPECT_EQ(easy->_unitType, UnitName::Mime);
    ai->difficulty = Difficulty::normal;
    EXPECT_EQ(fuzzy->MakeDisirebility(), nullptr);
    EXPECT_EQ(fuzzy->myUnitSelectForPowerup, UnitName::None);
}

}  // namespace
