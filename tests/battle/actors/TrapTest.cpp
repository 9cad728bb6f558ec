// Traps on the real clock in the fixed step: the venom pool's timeline (also with the game slowed),
// the keeping trap's holds and releases, the trapper's nets with their caps, exits and take-backs,
// all aware of the enemy's life; the side a trap acts on; and the bullets that plant them.
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/AttackFixture.h"
#include "battle/actors/AttackTemplates.h"
#include "battle/actors/BulletTrapDamag.h"
#include "battle/actors/BulletTrapKeep.h"
#include "battle/actors/BulletTrapTrapper.h"
#include "battle/actors/ShootAudioSystem.h"
#include "battle/actors/TrapKeeping.h"
#include "battle/actors/TrapTrapper.h"
#include "battle/actors/VenomTrap.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/SilentAudio.h"
#include "engine/Time.h"

using namespace game;

namespace {

constexpr float kFrame = 0.02f;

Decimal D(const char* s) { return Decimal::Parse(s); }
float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

class TrapTest : public test::AttackFixture {
protected:
    void SetUp() override {
        AttackFixture::SetUp();
        match->isGamePlay = false;  // nothing walks unless a test moves it
    }
    TrapTrapper* Net(engine::Vector2 at, float seconds = 10) {
        auto* net = Take<TrapTrapper>(AttackTemplates::TrapperNet(), at);
        net->Init(true, D("0.2"), D("0.3"), D("0.1"), seconds, D("0.3"));
        return net;
    }
    static void MoveTo(Enemy* e, engine::Vector2 at) { e->transform().SetPosition({at.x, at.y, 0}); }
    // Steps frames until `seconds` of real time have passed since `t0`.
    void RunReal(float t0, float seconds) {
        while (Now() + 1e-4f < t0 + seconds) scene.Step(kFrame);
    }
};

TEST_F(TrapTest, AVenomPoolHitsOnEntryThenEveryHalfSecondOfRealTimeAndEndsOnTime) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        Enemy* e = Standing(1000, {0, 0});
        const float t0 = Now();
        auto* pool = Take<VenomTrap>(AttackTemplates::VenomPool(), {0, 0});
        pool->Init(true, 2.2f, 7);
        std::vector<float> hits;
        int32_t last = e->GetHealth();
        while (Now() < t0 + 3) {
            scene.Step(kFrame);
            if (e->GetHealth() != last) hits.push_back(Now() - t0);
            last = e->GetHealth();
        }
        // Acting only in fixed steps, each hit may come up to one fixed step (in real time) after
        // the previous one's timer ran out; the timer starts from the hit.
        const float late = kFrame / scale + 1e-3f;
        const std::vector<float> want = {0, 0.5f, 1.0f, 1.5f, 2.0f};
        ASSERT_EQ(hits.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_GE(hits[i], want[i] - 1e-3f);
            EXPECT_LE(hits[i], want[i] + late * static_cast<float>(i + 1));
        }
        EXPECT_EQ(e->GetHealth(), 1000 - 7 * 5);
        EXPECT_FALSE(pool->gameObject()->activeSelf());  // 2.2 s of real time, whatever the scale
        e->Dead(false);
    }
}

TEST_F(TrapTest, AnEnemyThatLeavesAVenomPoolAndComesBackKeepsItsTimer) {
    Enemy* e = Standing(1000, {0, 0});
    const float t0 = Now();
    Take<VenomTrap>(AttackTemplates::VenomPool(), {0, 0})->Init(true, 5, 7);
    RunReal(t0, 0.1f);
    EXPECT_EQ(e->GetHealth(), 993);
    MoveTo(e, {2, 0});
    RunReal(t0, 0.3f);
    MoveTo(e, {0.3f, 0});  // back before its next hit was due
    RunReal(t0, 0.45f);
    EXPECT_EQ(e->GetHealth(), 993);
    RunReal(t0, 0.55f);
    EXPECT_EQ(e->GetHealth(), 986);
}

TEST_F(TrapTest, AKeepingTrapHoldsEachEnemyOnceAndReleasesEveryoneItHeldAtItsEnd) {
    Enemy* early = Standing(1000, {0, 0});
    Enemy* late = Standing(1000, {3, 0});
    Enemy* away = Standing(1000, {0, 3});
    const float t0 = Now();
    auto* trap = Take<TrapKeeping>(AttackTemplates::KeepingTrap(), {0, 0});
    trap->Init(true, 3);
    RunReal(t0, 1);
    EXPECT_EQ(early->countTrap, 1);  // held once, not once per step or per delay
    MoveTo(late, {0.5f, 0});
    RunReal(t0, 1.5f);
    EXPECT_EQ(late->countTrap, 1);
    EXPECT_EQ(away->countTrap, 0);
    RunReal(t0, 3.1f);
    EXPECT_FALSE(trap->gameObject()->activeSelf());
    for (Enemy* e : {early, late, away}) EXPECT_EQ(e->countTrap, 0);
}

TEST_F(TrapTest, AKeepingTrapNeitherReleasesNorFreezesALaterLifeOfAnEnemyItHeld) {
    Enemy* gone = Standing(1000, {0, 0});
    Enemy* back = Standing(1000, {0.2f, 0});
    const float t0 = Now();
    Take<TrapKeeping>(AttackTemplates::KeepingTrap(), {0, 0})->Init(true, 2);
    RunReal(t0, 0.5f);
    ASSERT_EQ(gone->countTrap, 1);
    ASSERT_EQ(back->countTrap, 1);
    for (Enemy* e : {gone, back}) {
        e->Hit(5000, false);
        e->Init(Record(EnemyType::common, "1", 1000), true);  // the pooled object's next life
        e->MoveCtrl(false);
        PlayerRegistry().Add(e);
    }
    MoveTo(gone, {3, 0});     // walks on elsewhere
    MoveTo(back, {0.1f, 0});  // walks into the same trap again
    RunReal(t0, 1);
    EXPECT_EQ(gone->countTrap, 0);
    EXPECT_EQ(back->countTrap, 1);  // held again in its new life
    RunReal(t0, 2.1f);
    EXPECT_EQ(gone->countTrap, 0);  // not -1, which would stop it for ever
    EXPECT_EQ(back->countTrap, 0);
}

TEST_F(TrapTest, NetsSlowUpToTheCapAndGiveBackOnlyWhatEachAddedOnce) {
    // Two nets side by side; the enemy stands in both, one witness in each alone.
    Enemy* e = Standing(1000, {0.4f, 0});
    Enemy* inFirst = Standing(1000, {-0.4f, 0});
    Enemy* inSecond = Standing(1000, {1.2f, 0});
    TrapTrapper* first = Net({0, 0}, 3);
    scene.Step(kFrame);
    TrapTrapper* second = Net({0.8f, 0}, 3);
    scene.Step(kFrame);
    EXPECT_EQ(e->trapSlow, D("0.3"));  // 0.2, then 0.1 up to the cap
    EXPECT_EQ(e->FactorArmorDestruction, D("0.2"));

    // A third net on the capped enemy keeps trying every step; armour destruction stays capped.
    TrapTrapper* third = Net({0.4f, 0}, 3);
    for (int i = 0; i < 5; ++i) scene.Step(kFrame);
    EXPECT_EQ(e->trapSlow, D("0.3"));
    EXPECT_EQ(e->FactorArmorDestruction, D("0.3"));
    ASSERT_EQ(third->TimeEnemyCollection.size(), 1u);
    EXPECT_NE(third->TimeEnemyCollection[0].LastTime, 0);  // still due
    third->DeActive();

    MoveTo(e, {-0.1f, 0});  // leaves the second net only
    scene.Step(kFrame);
    EXPECT_EQ(e->trapSlow, D("0.2"));  // the 0.1 the second net added, not its 0.2
    EXPECT_EQ(second->EnemySetSlow.size(), 1u);  // only the witness left in it
    MoveTo(e, {5, 0});
    scene.Step(kFrame);
    EXPECT_EQ(e->trapSlow, D("0"));

    // Slowed again elsewhere, the nets' ends take nothing more from it.
    TrapTrapper* elsewhere = Net({5, 0}, 10);
    scene.Step(kFrame);
    EXPECT_EQ(e->trapSlow, D("0.2"));
    Run(3.1f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(e->trapSlow, D("0.2"));
    EXPECT_EQ(inFirst->trapSlow, D("0"));
    EXPECT_EQ(inSecond->trapSlow, D("0"));
    EXPECT_TRUE(elsewhere->gameObject()->activeSelf());
}

TEST_F(TrapTest, ANetsEndTakesNothingFromALaterLifeOfAnEnemyItSlowed) {
    Enemy* e = Standing(1000, {0, 0});
    TrapTrapper* net = Net({0, 0}, 1);
    scene.Step(kFrame);
    ASSERT_EQ(e->trapSlow, D("0.2"));
    e->Hit(5000, false);
    e->Init(Record(EnemyType::common, "1", 1000), true);
    e->MoveCtrl(false);
    PlayerRegistry().Add(e);
    MoveTo(e, {4, 0});
    Net({4, 0}, 10);
    scene.Step(kFrame);
    ASSERT_EQ(e->trapSlow, D("0.2"));
    Run(1.1f);
    EXPECT_FALSE(net->gameObject()->activeSelf());
    EXPECT_EQ(e->trapSlow, D("0.2"));
}

TEST_F(TrapTest, ATrapActsOnlyOnTheEnemiesOfTheSideItWasPlantedFor) {
    Enemy* mine = Standing(1000, {0, 0});
    Enemy* theirs = Standing(1000, {0, 0}, false);
    Take<VenomTrap>(AttackTemplates::VenomPool(), {0, 0})->Init(false, 2, 9);
    auto* hold = Take<TrapKeeping>(AttackTemplates::KeepingTrap(), {0, 0});
    hold->Init(false, 2);
    scene.Step(kFrame);
    EXPECT_EQ(theirs->GetHealth(), 991);
    EXPECT_EQ(theirs->countTrap, 1);
    EXPECT_EQ(mine->GetHealth(), 1000);
    EXPECT_EQ(mine->countTrap, 0);
}

TEST_F(TrapTest, TrapBulletsFlyToTheirPointAndPlantAPooledTrapThere) {
    std::shared_ptr<engine::SilentAudio> device = engine::Audio::UseSilent();
    engine::GameObject* audio = scene.CreateObject("AUDGanerate");
    audio->AddComponent<ShootAudioSystem>();
    audio->AddComponent<AUDGanerate>();
    scene.Step(kFrame);
    const engine::Vector2 point{1, 0};
    Enemy* e = Standing(1000, point);

    auto* flask = Take<BulletTrapDamag>(AttackTemplates::TrapDamagBullet(), {0, 0});
    flask->Init(true, point, 2, 6);
    auto* stasis = Take<BulletTrapKeep>(AttackTemplates::TrapKeepBullet(), {0, 0});
    stasis->Init(true, point, 2);
    auto* net = Take<BulletTrapTrapper>(AttackTemplates::TrapTrapperBullet(), {0, 0});
    net->Init(true, D("0.2"), D("0.3"), D("0.1"), point, 2, D("0.3"));
    for (int i = 0; i < 3; ++i) scene.Step(kFrame);
    EXPECT_EQ(ActiveIn("VenomTrap") + ActiveIn("TrapKeeping") + ActiveIn("TrapTrapper"), 0);
    scene.Step(kFrame);  // 1 unit at 0.32 a step: there in the fourth
    for (Bullet* b : std::vector<Bullet*>{flask, stasis, net}) EXPECT_FALSE(b->gameObject()->activeSelf());
    for (const char* pool : {"VenomTrap", "TrapKeeping", "TrapTrapper"}) {
        SCOPED_TRACE(pool);
        ASSERT_EQ(ActiveIn(pool), 1);
        for (engine::GameObject* o : objects.pooler->Ring(pool))
            if (o->activeSelf()) EXPECT_EQ(o->transform().position(), engine::Vector3(1, 0, 0));
    }
    scene.Step(kFrame);
    EXPECT_EQ(e->GetHealth(), 994);
    EXPECT_EQ(e->countTrap, 1);
    EXPECT_EQ(e->trapSlow, D("0.2"));
    EXPECT_EQ(device->PlayCount("AlchemistBulletDrop"), 1);
    EXPECT_EQ(device->PlayCount("TrapperBulletDrop"), 1);
}

}  // namespace
