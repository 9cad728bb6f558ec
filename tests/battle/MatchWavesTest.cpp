// A match headless with the shipped wave table: both routes run their waves with ramps and bosses,
// kills cross to the other side's queue, a scripted opponent spawns, merges and powers up through
// action records, and the side that loses its hearts ends the match. With the heroes and the
// sticker displays, both heroes strike through the match and the bot greets, answers and gloats.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/AIStickerController.h"
#include "backend/RemoteConfig.h"
#include "battle/NetworkData.h"
#include "battle/WaveDataCTRL.h"
#include "battle/actors/EnemyFixture.h"
#include "battle/actors/Hero.h"
#include "battle/actors/StickerShowerController.h"
#include "cards/StickerController.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/JsonText.h"

using namespace game;

namespace {

// Stands in for a side's units: hits the leading enemy of its route on a fixed beat.
class RouteGuard : public engine::Behaviour {
public:
    // Each frame takes the frame's time off wait, and a hit falls due once wait reaches zero or
    // less. Since wait starts at 0, the first frame with a registry hits at once. The timer
    // restarts at the full beat, so at most one hit lands per frame and any overshoot is dropped.
    void Update() override {
        if (!registry) return;
        wait -= engine::Time::deltaTime();
        if (wait > 0) return;
        wait = beat;
        // An empty route gives null here; the beat is spent all the same, so a newly arrived enemy
        // may wait up to one beat for its first hit.
        if (Enemy* first = registry->GetFirst()) first->Hit(damage, false);
    }
    // Null switches the guard off, and the tests clear it in mid-match to let a side's defence
    // fall.
    EnemyCollectionHandler* registry = nullptr;
    int32_t damage = 150;
    float beat = 0.1f;
    float wait = 0;
};

// Plays the opponent the way the bot does: every move is an action record with a running id.
class ScriptedOpponent : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(Play()); }

    // Runs for as long as the coroutine lives, one beat every 1.5 s. Within a beat the order is
    // spawn, merge, hero, power-up, and each step looks at the side's state again after the
    // earlier records were handed over.
    engine::Routine Play() {
        int beat = 0;
        while (true) {
            co_await engine::WaitForSeconds(1.5f);
            ++beat;
            OppCTRL* opp = OppCTRL::ins;
            // A result of -1 means there is no cell to spawn on, and the beat then goes on without
            // a spawn.
            const int cell = opp->_CellCTRL->GetNumCellRnd();
            if (cell != -1 && opp->GetEnergy() >= opp->GetEnergyNeedSpawn()) {
                // Odd beats take deck entry 1 and even beats entry 0. Keeping to two kinds makes
                // equal units pile up quickly, which gives SendMerge pairs to find.
                const UnitName kind = opp->GetUnitsDeck()[static_cast<size_t>(beat % 2)]._unit;
                Send(TaskNwtworkType::UnitSpawn, EnumText::Name(kind), std::to_string(cell));
            }
            if (beat % 2 == 0) SendMerge(*opp);
            if (useHero && opp->myHero && opp->myHero->isActive()) {
                // This record does not go through Send, so it gets no running id and is not
                // counted in sent.
                NetworkData record;
                record.TaskType = TaskNwtworkType::UseHeroAbility;
                opp->RunNetworkTask(record);
            }
            // Every third beat, so every 4.5 s, tries to raise deck entry 1, the same entry whose
            // level the wave test checks. An empty price means there is nothing to buy.
            if (beat % 3 == 0) {
                const UnitName kind = opp->GetUnitsDeck()[1]._unit;
                const std::optional<int32_t> price = opp->GetEnergyNeedPowerup(kind);
                if (price && opp->GetEnergy() >= *price) Send(TaskNwtworkType::UnitPowerup, EnumText::Name(kind), {});
            }
        }
    }
    // Sends the first pair that can merge and stops. Returning at once matters: the record may
    // already have replaced both units, so the rest of the copied list could be out of date. The a
    // != b test is needed because CanMerge accepts a unit paired with itself.
    void SendMerge(OppCTRL& opp) {
        const std::vector<Unit*> units = opp.unitInstantiate();
        for (Unit* a : units)
            for (Unit* b : units)
                if (a != b && a->CanMerge(b)) {
                    // A merge record names cells, not units: a's cell travels as the data and b's
                    // cell as the value.
                    Send(TaskNwtworkType::UnitMerge, std::to_string(a->CurrentCell->GetNum()),
                         std::to_string(b->CurrentCell->GetNum()));
                    ++merges;
                    return;
                }
    }
    // The id is raised before use, so the first record carries 1. sent counts records handed over,
    // whether or not the opponent could act on them.
    void Send(TaskNwtworkType type, NetworkData::Text data, NetworkData::Text value) {
        OppCTRL::ins->RunNetworkTask(NetworkData::GetData(++id, type, std::move(data), std::move(value)));
        ++sent;
    }

    int32_t id = 0;
    int sent = 0;
    int merges = 0;
    bool useHero = false;  // uses the side's hero whenever its bar is full
};

class MatchWavesTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, which builds the match from these options.
        setup.withWaves = true;
        EnemyFixture::SetUp();
        config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        // The prices have to be in place before StartOpp makes the deck buttons that carry them.
        config->SetConfig(test::Parse(R"({"lvlUpInGameMana": [30, 60, 120]})"));
        StartOpp(kDeck);  // the deck buttons again, with their costs
        engine::GameObject* guards = scene.CreateObject("Guards");
        playerGuard = guards->AddComponent<RouteGuard>();
        playerGuard->registry = &PlayerRegistry();
        oppGuard = guards->AddComponent<RouteGuard>();
        oppGuard->registry = &OppRegistry();
        bot = scene.CreateObject("Bot")->AddComponent<ScriptedOpponent>();
    }

    RemoteConfig* config = nullptr;
    RouteGuard* playerGuard = nullptr;
    RouteGuard* oppGuard = nullptr;
    ScriptedOpponent* bot = nullptr;
};

// Runs in two phases: both routes are guarded until wave 3 begins, then the opponent's guard is
// taken away so that its hearts run out. The time limits make a stuck match fail an assertion and
// not hang.
TEST_F(MatchWavesTest, TwoRoutesRunTheirWavesAndTheSideThatLosesItsHeartsEndsTheMatch) {
    const float start = engine::Time::time();
    auto elapsed = [start] { return engine::Time::time() - start; };
    match->StartWave();
    size_t longestOppQueue = 0, longestPlayerQueue = 0;
    int bossPhases = 0;
    bool wasBoss = false;
    int32_t highestCommon = 0;
    int32_t firstCommon = 0;
    // Two waves with both routes defended.
    while (waves->CurrentWave() < 3 && elapsed() < 300) {
        scene.Step(0.02f);
        // The peaks are kept because a queue may have emptied again by the time the loop ends.
        longestOppQueue = std::max(longestOppQueue, waves->enemyCollectionOPP.size());
        longestPlayerQueue = std::max(longestPlayerQueue, waves->enemyCollectionPlayer.size());
        // Counts the moments HasBoss turns true, not the steps it stays true: false, true, true,
        // false, true gives 2.
        if (waves->HasBoss && !wasBoss) {
            ++bossPhases;
            EXPECT_EQ(opp->GetCountEnemy(), 1) << "the route holds its boss alone";
        }
        wasBoss = waves->HasBoss;
        if (waves->CurrentWave() == 1 && !waves->isEndTime) {
            // Zero marks the baseline as not yet taken, so the first nonzero health seen in wave 1
            // becomes the value the ramp is measured against.
            if (firstCommon == 0) firstCommon = waves->healthCommon;
            highestCommon = std::max(highestCommon, waves->healthCommon);
        }
    }
    ASSERT_EQ(waves->CurrentWave(), 3) << log.Text();
    // One boss phase for each of the two finished waves.
    EXPECT_EQ(bossPhases, 2);
    EXPECT_GT(highestCommon, firstCommon) << "wave 1's ramp raised the common health";
    EXPECT_GT(waves->GetCountKill(true), 20);
    EXPECT_GT(waves->GetCountKill(false), 20);
    EXPECT_GT(longestOppQueue, 0u) << "the player's kills reached the opponent's queue";
    EXPECT_GT(longestPlayerQueue, 0u);
    EXPECT_EQ(match->heart, 3);
    EXPECT_EQ(opp->heart, 3);

    // The opponent played through its records.
    EXPECT_GT(bot->sent, 15);
    // merges only tells that merge records were sent; the count of units above level 0 below shows
    // that they took effect.
    EXPECT_GT(bot->merges, 0);
    EXPECT_GE(OppUnits().size(), 3u);
    const std::vector<Unit*> units = OppUnits();
    const auto merged = std::count_if(units.begin(), units.end(), [](Unit* u) { return u->lvlMerge > 0; });
    EXPECT_GT(merged, 0);
    EXPECT_GE(opp->GetUnitManaLvl(opp->GetUnitsDeck()[1]._unit), 1);
    // The player has no units in this test, so its route was held by the guard alone.
    EXPECT_TRUE(PlayerUnits().empty());

    // The opponent's defence falls: its route's enemies reach the end until its hearts are gone.
    oppGuard->registry = nullptr;
    while (match->isGamePlay && elapsed() < 500) scene.Step(0.02f);
    EXPECT_EQ(opp->heart, 0);
    EXPECT_TRUE(match->isEndGamePlay);
    EXPECT_TRUE(match->winPlayer);
    EXPECT_TRUE(waves->isEndTime);
    // With both guards off, no hit can lower the enemy count, so the sum taken next should stay
    // the same through the following 20 s.
    playerGuard->registry = nullptr;
    const int onRoutes = PlayerRegistry().GetCount() + OppRegistry().GetCount();
    const int32_t wave = waves->CurrentWave();
    Run(20);
    EXPECT_EQ(PlayerRegistry().GetCount() + OppRegistry().GetCount(), onRoutes) << "no enemy comes after the end";
    EXPECT_EQ(waves->CurrentWave(), wave);
    EXPECT_FALSE(log.Contains("WaveCTRL")) << log.Text();
}

// The same match with the heroes and the sticker displays.
class MatchHeroesTest : public MatchWavesTest {
protected:
    // Both options go in before the parent SetUp, which adds the waves and then builds everything.
    void SetUp() override {
        setup.withHeroes = true;
        setup.withStickers = true;
        MatchWavesTest::SetUp();
    }
};

TEST_F(MatchHeroesTest, BothHeroesStrikeAndBothSidesShowStickersThroughAMatch) {
    auth->user.selectHero = HeroType::Hadi;
    // The selected hero is second in the list and has a different level, so the level 2 expected
    // below cannot come from simply taking the first entry.
    auth->user.myHero = {{HeroType::Trainer, 1, 0}, {HeroType::Hadi, 2, 0}};
    auto* emotes = opp->gameObject()->AddComponent<AIStickerController>();
    StikerUsePersonality eager;
    eager.StartGame = eager.Happy = eager.Win = eager.Loss = eager.Sad = eager.Feedback = 1;
    // Min equal to Max leaves a single value of 0.5, and the 0.6 s runs before the sticker checks
    // are just longer than that.
    eager.Min = eager.Max = 0.5f;
    // Three different stickers, so each later check can tell which reaction was shown.
    emotes->Init(objects.oppStickers.get(), eager, {StickerName::JokerHappy, StickerName::TeamaAngry, StickerName::JokerGang});
    StartPlayer(kDeck);
    StartOpp(kDeck);
    bot->useHero = true;
    // Gives None when no sticker was ever shown or the last one is hidden again, so an old sticker
    // cannot satisfy a check.
    auto shown = [](StickerShowerController* display) {
        StickerController* view = display->LastShower.get();
        return view && view->gameObject()->activeSelf() ? view->StickerName : StickerName::None;
    };

    match->StartWave();
    emotes->OnStartGame();
    scene.Run(0.6f, 0.02f);
    EXPECT_EQ(shown(objects.oppStickers.get()), StickerName::JokerGang) << "the bot greets";
    while (waves->CurrentWave() < 2 && engine::Time::time() < 200) {
        scene.Step(0.02f);
        // Clicks on the first step the hero is found active, so it is used as often as its bar
        // allows.
        if (objects.playerHero->isActive()) objects.playerHero->Click();
    }
    ASSERT_EQ(waves->CurrentWave(), 2) << log.Text();
    EXPECT_GE(objects.playerHero->CountUse, 2);
    EXPECT_GE(objects.oppHero->CountUse, 2) << "the opponent's records used its hero";
    EXPECT_EQ(objects.oppHero->Kind(), HeroType::Hadi);
    EXPECT_EQ(objects.oppHero->heroLvl, 2);

    scene.Run(3, 0.02f);
    objects.playerStickers->Init(StickerName::SkeletonLike);
    scene.Run(0.6f, 0.02f);
    EXPECT_EQ(shown(objects.playerStickers.get()), StickerName::SkeletonLike);
    EXPECT_EQ(shown(objects.oppStickers.get()), StickerName::TeamaAngry) << "the bot answers the player's sticker";

    scene.Run(3, 0.02f);
    // Without the guard the player's enemies reach the end. The loop stops at the first lost
    // heart, so the gloating sticker is looked for right after the loss.
    playerGuard->registry = nullptr;
    while (match->heart == 3 && engine::Time::time() < 400) scene.Step(0.02f);
    ASSERT_LT(match->heart, 3);
    scene.Run(0.6f, 0.02f);
    EXPECT_EQ(shown(objects.oppStickers.get()), StickerName::JokerHappy) << "the bot gloats over the player's loss";
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

}  // namespace
