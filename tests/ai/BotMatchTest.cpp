// Whole matches headless against the bot, with the shipped wave table, unit table and tuning: at
// every difficulty the bot spawns, merges, powers up and uses its hero through action records, and
// at hard it plays its attack strategy. Over seeded matches against a scripted player the noob bot
// is beaten far more often than the hard bot.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/BotFixture.h"
#include "battle/UnitMana.h"
#include "engine/Random.h"
#include "engine/Time.h"

using namespace game;
using T = TaskNwtworkType;

namespace {

// Holds a route: hits the leading enemy on a fixed beat, once it has walked `from` along the route.
class RouteGuard : public engine::Behaviour {
public:
    void Update() override {
        if (!registry) return;
        wait -= engine::Time::deltaTime();
        if (wait > 0) return;
        wait = beat;
        if (Enemy* first = registry->GetFirst(); first && first->distance >= from) first->Hit(damage, false);
    }
    EnemyCollectionHandler* registry = nullptr;
    int32_t damage = 150;
    float beat = 0.1f;
    float from = 0;
    float wait = 0;
};

// A steady player: every beat it spawns a random deck kind when it can, and once its board holds
// `mergeAt` units it merges the first pair that may merge.
class ScriptedPlayer : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(Play()); }
    engine::Routine Play() {
        while (true) {
            co_await engine::WaitForSeconds(beat);
            GameCTRL* match = GameCTRL::ins;
            if (!match || !match->isGamePlay) continue;
            UnitCreator* creator = match->UnitCreator.get();
            const int cell = match->_CellCTRL->GetNumCellRnd();
            if (cell != -1 && match->GetEnergy() >= creator->NeedManaSpawnUnit)
                creator->CreateUnit(deck[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(deck.size())))],
                                    cell);
            const std::vector<Unit*> units = LiveUnits(*creator->UnitGameController->UnitCollection);
            if (static_cast<int>(units.size()) >= mergeAt) MergeOnce(units);
        }
    }
    static void MergeOnce(const std::vector<Unit*>& units) {
        for (Unit* a : units)
            for (Unit* b : units)
                if (a != b && !a->IsDestroy && !b->IsDestroy && a->CanMerge(b)) {
                    a->Merge(b);
                    return;
                }
    }
    std::vector<UnitName> deck;
    float beat = 1;
    int mergeAt = 10;
};

class BotMatchTest : public test::BotFixture {
protected:
    void SetUp() override {
        setup.withWaves = true;
        BotFixture::SetUp();
    }
    // Both sides at one card level; the match runs.
    void StartMatch(Difficulty d, int32_t cardLvl) {
        StartPlayerAt(kDeck, cardLvl);
        StartBot(d, kDeck, cardLvl);
        match->StartWave();
    }
    RouteGuard* Guard(EnemyCollectionHandler& registry, float from) {
        auto* g = scene.CreateObject("Guard")->AddComponent<RouteGuard>();
        g->registry = &registry;
        g->from = from;
        return g;
    }
    void RunUntilEnd(float limit) {
        const float end = engine::Time::time() + limit;
        while (match->isGamePlay && engine::Time::time() < end) scene.Step(0.02f);
    }
};

class BotMatchAtDifficulty : public BotMatchTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(BotMatchAtDifficulty, TheBotPlaysItsSideThroughActionRecords) {
    const Difficulty d = GetParam();
    // The player's route is held; the bot's units fight on their own, a last line near the end of
    // the bot's route keeps it from losing, so enemies gather there and its boss walks.
    Guard(PlayerRegistry(), 0);
    Guard(OppRegistry(), 12)->damage = 100000;
    StartMatch(d, 5);
    RunUntilEnd(300);
    EXPECT_TRUE(match->isGamePlay) << "neither side lost";
    EXPECT_GE(waves->CurrentWave(), 2);

    const size_t spawns = Sent(T::UnitSpawn).size();
    const size_t plainMerges = Sent(T::UnitMerge).size();
    const size_t typedMerges = Sent(T::UnitMergeSetType).size();
    EXPECT_GE(spawns, 8u);
    EXPECT_GE(plainMerges + typedMerges, 2u);
    EXPECT_FALSE(Sent(T::UnitPowerup).empty());
    EXPECT_FALSE(Sent(T::UseHeroAbility).empty());
    if (d == Difficulty::hard) {
        EXPECT_EQ(plainMerges, 0u) << "the strategy draws every merge's result";
        EXPECT_FALSE(bot.strategy->CurrentDeckSortedByPower.empty());
    }

    // The records changed the board: merged units and a powered-up deck card.
    const std::vector<Unit*> units = OppUnits();
    EXPECT_TRUE(std::any_of(units.begin(), units.end(), [](Unit* u) { return u->lvlMerge > 0; }));
    int powered = 0;
    for (UnitName k : kDeck) powered += opp->GetUnitManaLvl(k);
    EXPECT_GT(powered, 0);
    EXPECT_FALSE(log.Contains("AICTRL")) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, BotMatchAtDifficulty,
                         ::testing::Values(Difficulty::noob, Difficulty::easy, Difficulty::normal, Difficulty::hard),
                         [](const auto& info) { return EnumText::Name(info.param); });

// One seeded match in a scene of its own: mid-level cards on both sides, no guards, a steady
// player who merges once his board holds 10 units.
class SeededMatch : public BotMatchTest {
public:
    // True when the player wins.
    bool PlayerWins(Difficulty d, uint64_t seed) {
        SetUp();
        engine::Random::InitState(seed);
        auto* player = scene.CreateObject("Player")->AddComponent<ScriptedPlayer>();
        player->deck = kDeck;
        StartMatch(d, 8);
        RunUntilEnd(600);
        const bool won = !match->isGamePlay && match->winPlayer;
        TearDown();
        return won;
    }
    void TestBody() override {}
};

TEST(BotBalanceTest, TheNoobBotIsBeatenFarMoreOftenThanTheHardBot) {
    int noob = 0, hard = 0;
    constexpr uint64_t kSeeds = 6;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        noob += SeededMatch().PlayerWins(Difficulty::noob, seed);
        hard += SeededMatch().PlayerWins(Difficulty::hard, seed);
    }
    EXPECT_GE(noob, 4) << "of " << kSeeds;
    EXPECT_GE(noob - hard, 3) << noob << " wins against noob, " << hard << " against hard";
}

}  // namespace
