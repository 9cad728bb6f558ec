// The heroes of both sides on the engine's stepped clocks: the morale bar's one-second timeline,
// the skill once per full bar, the level each side's hero plays at, Hadi's one damage pass, Arash's
// volleys from the arrow pool, the Trainer's trap with its holds and releases, the opponent's
// hero used through its record, and the shipped hero table.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/NetworkData.h"
#include "battle/actors/AttackFixture.h"
#include "battle/actors/Hero.h"
#include "battle/actors/HeroArash.h"
#include "battle/actors/HeroDataCTRL.h"
#include "battle/actors/HeroHadi.h"
#include "battle/actors/HeroSetup.h"
#include "battle/actors/TrapCTRL.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTester.h"

using namespace game;

namespace {

constexpr float kFrame = 0.02f;
constexpr float kExactFrame = 1.0f / 64;  // whole seconds fall on frames

// The real-time clock, which the trap tests measure holds by. RunFor and the bar tests use the
// game time instead.
float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

class HeroTest : public test::AttackFixture {
protected:
    // The heroes must be asked for before the base SetUp, which builds the match from these
    // settings. A failed assertion here keeps the test body from running.
    void SetUp() override {
        setup.withHeroes = true;
        AttackFixture::SetUp();
        table = objects.heroTable.get();
        ASSERT_EQ(table->GetDataCount(), 3) << log.Text();
        player = objects.playerHero.get();
        oppHero = objects.oppHero.get();
    }
    // The player owns the heroes at these levels and has `selected` chosen.
    void Owns(HeroType selected, std::vector<MyHero> owned) {
        // Replaces the whole list of owned heroes, so a hero left out of `owned` counts as not
        // owned.
        auth->user.selectHero = selected;
        auth->user.myHero = std::move(owned);
    }
    // The player's hero with the table record of `kind`, its bar full.
    Hero& Ready(HeroType kind, float rate = 50) {
        // Init runs on each call, so a test can ready the same hero again, with another kind or
        // after a use.
        player->Init(true, rate, table->GetData(kind));
        player->SetFull();
        return *player;
    }
    int32_t LevelDmg(HeroType kind, int lvl) const { return table->GetData(kind)->LevelAt(lvl)->Dmg(); }
    // Steps frames until `seconds` of game time have passed since `t0`.
    void RunFor(float t0, float seconds, float frame = kFrame) {
        while (engine::Time::time() + 1e-4f < t0 + seconds) scene.Step(frame);
    }
    // An enemy that moves along its route, with 1000 health; tests that need fixed positions use
    // Standing instead.
    Enemy* Walker(bool isPlayer = true) { return Place(Record(EnemyType::common, "1", 1000), isPlayer); }

    // Borrowed from the fixture's objects, which own them; null until SetUp has run.
    HeroDataCTRL* table = nullptr;
    Hero* player = nullptr;
    Hero* oppHero = nullptr;
};

// ---- The bar --------------------------------------------------------------------------------------

TEST_F(HeroTest, TheBarFillsEachSecondIsFullAtTheEighthAndStopsAddingAtTheNinth) {
    player->Init(true, 100, table->GetData(HeroType::Trainer));  // needs 800
    ASSERT_EQ(player->needMorale, 800);
    engine::ui::Image* bar = player->imgFil.get();
    engine::ui::Image* portrait = player->imgHero.get();
    EXPECT_EQ(portrait->sprite()->name, "disableTrainer");
    const float t0 = engine::Time::time();
    for (int second = 1; second <= 10; ++second) {
        SCOPED_TRACE(second);
        // Looks just after each one-second tick; the extra 0.01 s keeps the check off the tick
        // itself.
        RunFor(t0, second + 0.01f, kExactFrame);
        // At a rate of 100, second 3 gives 300 and second 8 gives 800; seconds 9 and 10 stay at
        // 800.
        EXPECT_FLOAT_EQ(player->currentMorale, std::min(100.0f * second, 800.0f));
        EXPECT_EQ(player->isActive(), second >= 8);
        EXPECT_EQ(player->fire->activeSelf(), second >= 8);
        // Full and finished are two steps: the eighth tick fills the bar while isAdd is still
        // true, and only the ninth finds it full and turns the adding off.
        EXPECT_EQ(player->isAdd, second < 9);
        if (second < 8) {
            // The fill runs behind the morale. Just after the third tick the morale is 300, but
            // the image still shows about (3 - 1) / 8 = 0.25 and moves on from there.
            EXPECT_NEAR(bar->fillAmount(), (second - 1) / 8.0f, 0.02f) << "the fill is on its way";
        }
    }
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    EXPECT_EQ(portrait->sprite()->name, "Trainer") << "a full bar lights the portrait";

    // The adding is switched off by hand first, so that the check below proves SetDefult switches
    // it on again.
    player->CanAdd(false);
    player->SetDefult();
    EXPECT_TRUE(player->isAdd) << "emptying the bar starts the filling again";
    player->CanAdd(false);
    // The time counts from t0, so this runs about three more seconds, enough for three ticks if
    // the pause did not hold.
    RunFor(t0, 13, kExactFrame);
    EXPECT_FLOAT_EQ(player->currentMorale, 0) << "a paused bar does not fill";
}

TEST_F(HeroTest, AFullBarUsesTheSkillOnceAndStartsTheBarAgain) {
    player->Init(true, 50, table->GetData(HeroType::Trainer));
    player->Click();
    EXPECT_EQ(player->CountUse, 0) << "a bar that is not full does nothing";
    EXPECT_FALSE(player->trap->gameObject()->activeSelf());

    player->SetFull();
    scene.Step(kFrame);
    // Goes through the UI by the object's name, so it also covers the wiring of the button; the
    // other clicks call the hero directly.
    ASSERT_TRUE(engine::ui::UiTester(scene).Click("HeroPlayer")) << "the portrait is the button";
    EXPECT_EQ(player->CountUse, 1);
    EXPECT_TRUE(player->trap->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(player->currentMorale, 0);
    EXPECT_FLOAT_EQ(player->imgFil->fillAmount(), 0);
    EXPECT_FALSE(player->fire->activeSelf());
    EXPECT_TRUE(player->isAdd);
    player->Click();
    EXPECT_EQ(player->CountUse, 1) << "the bar is empty again";

    const float t0 = engine::Time::time();
    // Two ticks at a rate of 50 give 100; the 0.05 s is a margin past the second tick.
    RunFor(t0, 2.05f);
    EXPECT_FLOAT_EQ(player->currentMorale, 100) << "the bar fills again at once";
}

TEST_F(HeroTest, EachSideStartsItsHeroWithItsDecksMorale) {
    Owns(HeroType::Hadi, {{HeroType::Trainer, 1, 0}, {HeroType::Hadi, 1, 0}});
    StartPlayer(kDeck);
    StartOpp(kDeck);
    for (Hero* hero : {player, oppHero}) {
        SCOPED_TRACE(hero->isPlayer);
        // The rate comes from the deck: 5 cards x 10 = 50 on each side, since both start with the
        // same deck.
        EXPECT_FLOAT_EQ(hero->valueIncMorale, 50) << "five level-1 cards of morale 10";
        EXPECT_EQ(hero->Kind(), HeroType::Hadi);
        EXPECT_FLOAT_EQ(hero->needMorale, 900);
        EXPECT_EQ(hero->CountUse, 0);
    }
    EXPECT_FALSE(player->isPlayer == oppHero->isPlayer);
    EXPECT_EQ(oppHero->imgHero->sprite()->name, "Hadi") << "the opponent's portrait is always lit";
}

TEST_F(HeroTest, BothHeroesPlayAtThePlayersLevelOfTheSelectedHero) {
    struct Case {
        const char* what;
        HeroType selected;
        std::vector<MyHero> owned;
        int32_t lvl;
    };
    // The level belongs to the selected hero alone. In the second case Arash is not owned, so the
    // level is 1 and not the Trainer's 5; in the third the Trainer's 4 counts and Arash's 7 does
    // not.
    const Case cases[] = {
        {"Hadi at 3, Trainer at 1", HeroType::Hadi, {{HeroType::Trainer, 1, 0}, {HeroType::Hadi, 3, 0}}, 3},
        {"Trainer at 5, Arash not owned", HeroType::Arash, {{HeroType::Trainer, 5, 0}}, 1},
        {"Trainer at 4", HeroType::Trainer, {{HeroType::Trainer, 4, 0}, {HeroType::Arash, 7, 0}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owns(c.selected, c.owned);
        player->Init(true, 50, table->GetData(c.selected));
        // No record is passed here: the opponent's hero finds its kind and level through the
        // player's selection.
        oppHero->Init(false, 50);
        EXPECT_EQ(player->heroLvl, c.lvl);
        EXPECT_EQ(oppHero->heroLvl, c.lvl);
        EXPECT_EQ(oppHero->Kind(), c.selected) << "the opponent's hero is the player's selected kind";
    }
}

// ---- Hadi ----------------------------------------------------------------------------------------

TEST_F(HeroTest, HadiHitsEveryEnemyOnItsRouteOnceAtOneMomentOfTheRain) {
    Owns(HeroType::Hadi, {{HeroType::Trainer, 1, 0}, {HeroType::Hadi, 3, 0}});
    const int32_t dmg = LevelDmg(HeroType::Hadi, 3);
    // The player's route lies at negative y and the opponent's at positive y, so `other` stands on
    // the route the rain must spare.
    std::vector<Enemy*> early = {Standing(1000, {-3, -4}), Standing(1000, {-3, -3})};
    Enemy* other = Standing(1000, {-3, 4}, false);
    Ready(HeroType::Hadi).Click();
    const float t0 = engine::Time::time();
    engine::ParticleSystem* rain = player->heroHadi->psDumbbleRainPlayer.get();
    EXPECT_TRUE(rain->isPlaying());
    EXPECT_FALSE(player->heroHadi->psDumbbleRainOpp->isPlaying());

    // Stops 0.1 s short of the earliest damage, so the enemy added next proves that targets are
    // picked when the pass comes and not when the button is pressed.
    RunFor(t0, HeroHadi::kLeastDamageDelay - 0.1f);
    early.push_back(Standing(1000, {-3, -2}));  // arrives during the delay
    float hitAt = -1;
    std::vector<Enemy*> late;
    while (engine::Time::time() < t0 + 3) {
        scene.Step(kFrame);
        // Runs once, in the first frame that shows damage: it notes the time and puts down an
        // enemy that only a second pass could hurt.
        if (hitAt < 0 && early[0]->GetHealth() < 1000) {
            hitAt = engine::Time::time() - t0;
            late.push_back(Standing(1000, {-3, -1}));  // arrives after the pass
        }
    }
    // Fatal because without a pass `late` is empty and late[0] below would be out of range.
    ASSERT_GT(hitAt, 0) << "the pass came";
    EXPECT_GE(hitAt, HeroHadi::kLeastDamageDelay);
    EXPECT_LE(hitAt, HeroSetup::kHadiActive + kFrame);
    // The exact value matters: a second pass would leave 1000 - 2 * dmg.
    for (Enemy* e : early) EXPECT_EQ(e->GetHealth(), 1000 - dmg) << "once, with the level-3 damage";
    EXPECT_EQ(late[0]->GetHealth(), 1000);
    EXPECT_EQ(other->GetHealth(), 1000) << "the other route is not hit";
    EXPECT_FALSE(rain->isPlaying()) << "the rain stops after its time";
}

// ---- Arash ---------------------------------------------------------------------------------------

TEST_F(HeroTest, ArashShootsAVolleyEvery009sAtDifferentEnemiesAfterItsDraw) {
    // The 5000 health keeps both enemies alive through the shooting, so the health lost can be
    // turned back into a number of arrows.
    const int32_t dmg = LevelDmg(HeroType::Arash, 1);
    Enemy* a = Standing(5000, {-3, -4});
    Enemy* b = Standing(5000, {-3, -2});
    Ready(HeroType::Arash).Click();
    const float t0 = engine::Time::time();
    // Ends one frame before the first volley can leave, which is the draw plus one pause.
    RunFor(t0, HeroArash::kDraw + HeroArash::kVolleyPause - kFrame);
    EXPECT_EQ(a->GetHealth() + b->GetHealth(), 10000) << "nothing during the draw";

    std::vector<float> hits;  // game times of the volleys' arrivals at `a`
    int32_t last = a->GetHealth();
    while (engine::Time::time() < t0 + 5) {
        scene.Step(kFrame);
        if (a->GetHealth() != last) hits.push_back(engine::Time::time() - t0);
        last = a->GetHealth();
    }
    // With two enemies each volley sends one arrow at `a`, so its lost health divided by one
    // arrow's damage is the number of volleys.
    const int volleys = (5000 - a->GetHealth()) / dmg;
    EXPECT_EQ(a->GetHealth(), b->GetHealth()) << "two enemies: each volley shoots one arrow at each";
    const float shooting = HeroSetup::kArashActive;
    EXPECT_GE(volleys, static_cast<int>(shooting / 0.1f));  // a 0.09 s wait ends on the 0.1 s frame
    EXPECT_LE(volleys, static_cast<int>(shooting / HeroArash::kVolleyPause) + 1);
    ASSERT_FALSE(hits.empty());
    EXPECT_LT(hits.back() - hits.front(), shooting + HeroArash::kVolleyPause + 2 * kFrame) << "no volley long after the end";
    // A ring of the initial size shows that arrows are reused and the pool did not grow.
    EXPECT_EQ(objects.pooler->Ring("BulletArrowArash").size(), static_cast<size_t>(HeroArash::kArrowPoolSize))
        << "the arrows come back to their pool";
}

TEST_F(HeroTest, AVolleyShootsOneArrowPerEnemyUpToFiveAndNoneAtAnEmptyRoute) {
    // Counts the arrows in flight: a pooled arrow is active only while it is used.
    auto flying = [this] {
        int n = 0;
        for (engine::GameObject* arrow : objects.pooler->Ring("BulletArrowArash")) n += arrow->activeSelf() ? 1 : 0;
        return n;
    };
    // An empty route, fewer enemies than arrows in a volley, and more enemies than arrows.
    for (int enemies : {0, 2, 7}) {
        SCOPED_TRACE(enemies);
        std::vector<Enemy*> standing;
        for (int i = 0; i < enemies; ++i) standing.push_back(Standing(5000, {-3.4f, -4.5f + 0.4f * i}));
        Ready(HeroType::Arash).Click();
        const float t0 = engine::Time::time();
        while (flying() == 0 && engine::Time::time() < t0 + 2) scene.Step(kFrame);
        // The wait above ends at the first frame with an arrow in flight. With no enemies it runs
        // its full 2 s and the count must still be 0; with 7 enemies the volley is capped at five.
        EXPECT_EQ(flying(), std::min(enemies, HeroArash::kArrowsPerVolley)) << "the first volley";
        RunFor(t0, 4);
        int reached = 0;
        for (Enemy* e : standing) reached += e->GetHealth() < 5000 ? 1 : 0;
        EXPECT_EQ(reached, enemies) << "over the volleys every enemy is reached";
        // Clears the route, or these enemies would be targets in the next round.
        for (Enemy* e : standing) e->Dead(true);
    }
}

// ---- The Trainer ---------------------------------------------------------------------------------

TEST_F(HeroTest, TheTrainersTrapHoldsTheEnemiesThatReachItForItsDurationThenReleasesThem) {
    struct Case {
        const char* what;
        bool leader;  // an enemy walks the route when the trap is laid
    };
    for (const Case c : {Case{"at the leading enemy", true}, Case{"at the route start", false}}) {
        SCOPED_TRACE(c.what);
        Enemy* first = c.leader ? Walker() : nullptr;
        if (first) RunFor(engine::Time::time(), 0.5f);
        // Taken before the click, because the leader's position is where the trap must lie; with
        // no enemy on the route it falls back to the start.
        const engine::Vector2 expected = first ? engine::Vector2(first->transform().position()) : At(match->startP);
        Ready(HeroType::Trainer).Click();
        TrapCTRL* trap = player->trap.get();
        const float t0 = Now();
        const float duration = table->GetData(HeroType::Trainer)->LevelAt(1)->TrapDur().ToFloat();
        EXPECT_EQ(engine::Vector2(trap->transform().position()), expected);
        Enemy* follower = Walker();  // walks into the trap from the route start
        // Without a leader the follower itself is checked: it spawns at the start, where the trap
        // lies, so one frame is enough to hold it.
        Enemy* held = first ? first : follower;
        scene.Step(kFrame);
        EXPECT_TRUE(held->isTrap());
        while (Now() < t0 + duration - 0.1f) scene.Step(kFrame);
        EXPECT_TRUE(follower->isTrap()) << "the follower reached the trap and is held";
        // Read while the enemy is still held, so any greater distance later must come from walking
        // after the release.
        const float distance = held->distance;
        while (Now() < t0 + duration + 0.05f) scene.Step(kFrame);
        EXPECT_FALSE(trap->gameObject()->activeSelf());
        EXPECT_FALSE(held->isTrap());
        EXPECT_FALSE(follower->isTrap());
        RunFor(engine::Time::time(), 0.3f);
        EXPECT_GT(held->distance, distance) << "released, it walks on";
        for (Enemy* e : {first, follower})
            if (e) e->Dead(true);
    }
}

TEST_F(HeroTest, ANewTrapWhileTheLastHoldsEnemiesReleasesThemFirst) {
    Enemy* e = Walker();
    Ready(HeroType::Trainer).Click();
    scene.Step(kFrame);
    ASSERT_EQ(e->countTrap, 1);
    // Leaves the first trap active for a second, so the next use meets a trap that still holds the
    // enemy.
    RunFor(engine::Time::time(), 1);
    Ready(HeroType::Trainer).Click();
    const float t0 = Now();
    scene.Step(kFrame);
    // If laying the trap again did not release first, the count would be 2 here and one release
    // could not bring it back to 0.
    EXPECT_EQ(e->countTrap, 1) << "released by the old trap, held once by the new one";
    while (Now() < t0 + 3.1f) scene.Step(kFrame);
    EXPECT_EQ(e->countTrap, 0) << "nothing holds it for ever";
}

// ---- The opponent --------------------------------------------------------------------------------

TEST_F(HeroTest, TheOpponentsRecordFillsItsBarAndUsesItsHero) {
    Owns(HeroType::Arash, {{HeroType::Trainer, 1, 0}, {HeroType::Arash, 2, 0}});
    Enemy* target = Standing(5000, {-3, 4}, false);
    Enemy* mine = Standing(5000, {-3, -4});
    // The bar starts empty at a slow rate and SetFull is not called, so the use below works only
    // because the record fills the bar itself.
    oppHero->Init(false, 10);
    NetworkData record;
    record.TaskType = TaskNwtworkType::UseHeroAbility;
    opp->RunNetworkTask(record);
    EXPECT_EQ(oppHero->CountUse, 1);
    EXPECT_FLOAT_EQ(oppHero->currentMorale, 0);
    RunFor(engine::Time::time(), 2);
    // The loss must be whole level-2 arrows. No loss at all would pass this too, so the next check
    // requires some damage.
    EXPECT_EQ((5000 - target->GetHealth()) % LevelDmg(HeroType::Arash, 2), 0);
    EXPECT_LT(target->GetHealth(), 5000) << "its arrows fly at its own route";
    EXPECT_EQ(mine->GetHealth(), 5000);
}

// ---- The table -----------------------------------------------------------------------------------

TEST_F(HeroTest, TheShippedTableHasEveryHeroWithRisingLevelsAndItsPortraits) {
    const std::vector<HeroData> all = table->GetHeroCollection();
    ASSERT_EQ(all.size(), 3u);
    for (const HeroData& hero : all) {
        SCOPED_TRACE(EnumText::Name(hero._hero));
        EXPECT_GT(hero.morale, 0);
        EXPECT_LE(hero.morale, 1000) << "the bot's record fills any bar at once";
        ASSERT_GE(hero.data.size(), 2u);
        // Compares each level with the one below it: the Trainer must rise in trap duration, the
        // other heroes in damage.
        for (size_t i = 1; i < hero.data.size(); ++i) {
            const LevelData& lower = hero.data[i - 1];
            const LevelData& upper = hero.data[i];
            if (hero._hero == HeroType::Trainer)
                EXPECT_TRUE(lower.TrapDur() < upper.TrapDur());
            else
                EXPECT_LT(lower.Dmg(), upper.Dmg());
        }
        const HeroData* record = table->GetData(hero._hero);
        // Compares addresses, so it uses the table's own record; `all` holds copies whose levels
        // lie elsewhere.
        EXPECT_EQ(record->LevelAt(99), &record->data.back()) << "levels beyond the table clamp to its ends";
        EXPECT_EQ(record->LevelAt(-3), &record->data.front());
        const std::string kind = EnumText::Name(hero._hero);
        EXPECT_EQ(table->heroData->GetGamePlayImage(hero._hero, true)->name, kind);
        EXPECT_EQ(table->heroData->GetGamePlayImage(hero._hero, false)->name, "disable" + kind);
        EXPECT_EQ(table->heroData->GetUiIconImage(hero._hero)->name, kind);
    }
    // Changes the loaded table, so it comes after the checks on the full one. With the unlit image
    // gone the lit one is returned in its place, while a kind without images gives null.
    table->heroData->allHeroGamePlay.erase(table->heroData->allHeroGamePlay.begin() + 1);  // Trainer's unlit
    EXPECT_EQ(table->heroData->GetGamePlayImage(HeroType::Trainer, false)->name, "Trainer");
    EXPECT_EQ(table->heroData->GetGamePlayImage(HeroType::None, true), nullptr);
}

}  // namespace
