// Bullets in the fixed step: flight and exact arrival, hits and instant kills, failure when the
// target dies first (and no failure handed on to a later life of a pooled enemy), chain lightning
// with its delays and shares, explosion bullets, the target-point bullet, the catapult stone, the
// executioner's threshold, and explosions and stun explosions by side.
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/AttackFixture.h"
#include "battle/actors/AttackTemplates.h"
#include "battle/actors/BulletContinuous.h"
#include "battle/actors/BulletContinuousThunderer.h"
#include "battle/actors/BulletExplosion.h"
#include "battle/actors/BulletExplosionCatapult.h"
#include "battle/actors/BulletExplosionTargetPoint.h"
#include "battle/actors/BulletKillHitPercent.h"
#include "battle/actors/BulletLightningMage.h"
#include "battle/actors/Explosion.h"
#include "battle/actors/StunerExplosion.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace game;

namespace {

// Stepping the scene by exactly this much gives one fixed step per call, so the tests can count a
// bullet's moves.
constexpr float kStep = 0.02f;  // the fixed step

class BulletTest : public test::AttackFixture {
protected:
    void SetUp() override {
        AttackFixture::SetUp();
        // Positions and walked distances then stay as the tests set them, which the exact hit and
        // range numbers depend on.
        match->isGamePlay = false;  // nothing walks
    }
    Bullet* Plain(engine::Vector2 at) { return Take<Bullet>(AttackTemplates::StandardBullet(UnitName::archer), at); }
    static bool Active(const engine::Behaviour* b) { return b->gameObject()->activeSelf(); }
    // Steps frames of `dt` for `seconds`, noting the time since `t0` of each health change of `watched`.
    std::vector<std::vector<float>> Watch(const std::vector<Enemy*>& watched, float t0, float seconds, float dt) {
        // Compares health after each frame, so a noted time is the end of the frame and can be up
        // to dt late. Two hits within one frame count as one change.
        std::vector<std::vector<float>> changes(watched.size());
        std::vector<int32_t> last;
        for (Enemy* e : watched) last.push_back(e->GetHealth());
        while (engine::Time::time() < t0 + seconds) {
            scene.Step(dt);
            for (size_t i = 0; i < watched.size(); ++i)
                if (watched[i]->GetHealth() != last[i]) {
                    changes[i].push_back(engine::Time::time() - t0);
                    last[i] = watched[i]->GetHealth();
                }
        }
        return changes;
    }
};


TEST_F(BulletTest, ABulletFliesSpeedTimesTheFixedStepAndLandsExactlyOnItsTarget) {
    Enemy* target = Standing(1000, {1, 0.5f});
    Bullet* b = Plain({0, 0.5f});
    b->Init(true, target, 20);
    // 0.32 per step of 0.02 s is a speed of 16. After three steps 0.04 is left, less than one
    // step, so the fourth must stop at the target instead of flying past it.
    for (float x : {0.32f, 0.64f, 0.96f}) {
        scene.Step(kStep);
        ASSERT_TRUE(Active(b));
        EXPECT_NEAR(b->transform().position().x, x, 1e-5f);
        EXPECT_EQ(b->transform().position().z, 0);
    }
    EXPECT_EQ(target->GetHealth(), 1000);
    // The target lists the bullets on their way to it, which is how its death can reach them. A
    // hit has to take the bullet off that list again.
    ASSERT_EQ(target->bullets.size(), 1u);
    scene.Step(kStep);  // 0.04 left, within one step: lands on the target and hits
    EXPECT_FALSE(Active(b));
    EXPECT_EQ(target->GetHealth(), 980);
    EXPECT_TRUE(target->bullets.empty());
}

TEST_F(BulletTest, AHitDealsItsDamageOrKillsOutrightWhenFlaggedAndTheFlagNeverOutlivesIt) {
    struct Case {
        int32_t damage;
        bool kill;
        int32_t health;  // after the hit; 0: killed
    };
    // Damage of zero or less changes nothing, so -5 does not heal. The kill flag works without
    // damage, as the row with 0 and true shows.
    const Case cases[] = {{20, false, 980}, {0, false, 1000}, {-5, false, 1000}, {0, true, 0}, {5, true, 0}};
    // One bullet serves all cases, so a flag left over from a kill would show in a later case.
    Bullet* b = Plain({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << (c.kill ? " kill" : ""));
        Enemy* target = Standing(1000, {0, 0});
        b->Init(true, target, c.damage);
        EXPECT_FALSE(b->canKillHit);  // cleared by every Init
        // Has to come after Init, which clears the flag.
        b->canKillHit = c.kill;
        scene.Step(kStep);
        EXPECT_FALSE(Active(b));
        EXPECT_FALSE(b->canKillHit);
        if (c.health)
            EXPECT_EQ(target->GetHealth(), c.health);
        else
            EXPECT_TRUE(target->IsDead);
        // Survivors are removed so that each case starts with its own target only.
        if (!target->IsDead) target->Dead(false);
    }
}

TEST_F(BulletTest, ATargetThatDiesInFlightMakesTheBulletFailAndAnEmptyBulletEndsInItsFirstStep) {
    Enemy* target = Standing(100, {3, 0});
    Bullet* b = Plain({0, 0});
    b->Init(true, target, 20);
    scene.Step(kStep);
    // 500 against 100 health kills. The bullet fails within this call, without waiting for a step,
    // and leaves one miss burst.
    target->Hit(500, false);
    EXPECT_FALSE(Active(b));
    EXPECT_EQ(ActiveIn("Faild"), 1);

    Bullet* lost = Plain({0, 0});
    // A bullet without a target is accepted and stays active until its first step. The burst count
    // of 1 below still comes from the first bullet.
    lost->Init(true, nullptr, 20);
    EXPECT_TRUE(Active(lost));
    scene.Step(kStep);
    EXPECT_FALSE(Active(lost));
    EXPECT_EQ(ActiveIn("Faild"), 1);  // no miss burst: it simply ends
}

TEST_F(BulletTest, ABulletThatFailedAtADeadEnemyIsNotFailedAgainByThatEnemysNextLife) {
    Enemy* first = Standing(100, {3, 0});
    Enemy* other = Standing(1000, {0, 3});
    first->Hit(500, false);
    Bullet* b = Plain({0, 0});
    b->Init(true, first, 20);  // a unit released at a target that had just died
    // The bullet must not stay listed at the dead enemy. If it did, the second death of that
    // pooled enemy would fail it in the middle of its flight to the other target.
    b->Faild();
    first->Init(Record(EnemyType::common, "1", 100), true);  // the pooled enemy's next life
    PlayerRegistry().Add(first);
    b->Init(true, other, 20);  // the same pooled bullet, fired at another enemy
    first->Hit(500, false);
    EXPECT_TRUE(Active(b));
    // Twelve steps cover 3.84, more than the 3 to the other enemy; the hit comes in the tenth.
    for (int i = 0; i < 12; ++i) scene.Step(kStep);
    EXPECT_EQ(other->GetHealth(), 980);
}

TEST_F(BulletTest, ALightningMageChainStrikesTheFurthestThreeWithFallingSharesAfterRisingDelays) {
    std::vector<Enemy*> line;
    for (int i = 0; i < 4; ++i) {
        line.push_back(Standing(1000, {static_cast<float>(i), 2}));
        // Walked distances of 4, 3, 2 and 1: the chain goes by these, so it takes the first three
        // enemies in that order and leaves out the last.
        line.back()->distance = static_cast<float>(4 - i);
    }
    auto* b = Take<BulletLightningMage>(AttackTemplates::LightningMageBullet(), {0, 2});
    const float t0 = engine::Time::time();
    b->Init(true, line[1], 10, 20, 3, EffectType::LightningMage);
    // Frames of 5 ms are finer than the fixed step, so the delays can be told apart; the tolerance
    // below is one such frame. The 0.3 s have to cover the flight and the last delay.
    const auto changes = Watch(line, t0, 0.3f, 0.005f);
    // The lightning of 20 falls to 14 and then 6, that is 100, 70 and 30 percent. The direct
    // target is second in the chain, so it takes the hit of 10 and later the 14.
    const std::vector<int32_t> health = {980, 1000 - 10 - 14, 994, 1000};
    // Seconds after the arrival, which is the direct target's first change.
    const std::vector<std::vector<float>> times = {{0.08f}, {0, 0.13f}, {0.18f}, {}};
    ASSERT_FALSE(changes[1].empty());
    const float arrival = changes[1][0];
    for (size_t i = 0; i < line.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(line[i]->GetHealth(), health[i]);
        ASSERT_EQ(changes[i].size(), times[i].size());
        for (size_t k = 0; k < times[i].size(); ++k) EXPECT_NEAR(changes[i][k] - arrival, times[i][k], 0.0051f);
    }
}

TEST_F(BulletTest, ChainKindsShareTheirLightningAlikeAndTheThunderersStuns) {
    for (bool thunderer : {false, true}) {
        SCOPED_TRACE(thunderer ? "thunderer" : "tesla");
        Enemy* a = Standing(1000, {0, 0});
        Enemy* c = Standing(1000, {1, 0});
        a->distance = 2;
        c->distance = 1;
        BulletContinuous* b =
            thunderer ? Take<BulletContinuousThunderer>(AttackTemplates::ThundererBullet(), {0, 0})
                      : Take<BulletContinuous>(AttackTemplates::ContinuousBullet(), {0, 0});
        // Both kinds get the same effect type, so the stun comes from the bullet's class. Each
        // strike deals the full 12, and asking for five among two enemies strikes nobody twice.
        b->Init(true, a, 5, 12, 5, EffectType::Tesla);  // five asked, two live
        Run(0.3f);
        EXPECT_EQ(a->GetHealth(), 1000 - 5 - 12);
        EXPECT_EQ(c->GetHealth(), 1000 - 12);
        EXPECT_EQ(c->isStun, thunderer);
        a->Dead(false);
        c->Dead(false);
    }
    // A chain over a side with no enemy registered deals only the direct hit.
    Enemy* alone = Standing(1000, {0, 0});
    // The chain picks its enemies from the registry, while the direct hit goes to the target it
    // was given.
    PlayerRegistry().Remove(alone);
    Take<BulletLightningMage>(AttackTemplates::LightningMageBullet(), {0, 0})
        ->Init(true, alone, 10, 20, 3, EffectType::LightningMage);
    Run(0.3f);
    EXPECT_EQ(alone->GetHealth(), 990);
}

TEST_F(BulletTest, AnExplosionBulletHitsItsTargetOnceAndTheSidesEnemiesAroundIt) {
    Enemy* target = Standing(1000, {0, 0});
    // About 0.92 away, so inside the blast radius of 1; the next enemy at 1.2 is outside it. The
    // one on the other side stands only 0.5 away and is spared by its side alone.
    Enemy* near = Standing(1000, {0.6f, -0.7f});
    Enemy* far = Standing(1000, {0, 1.2f});
    Enemy* otherSide = Standing(1000, {0.5f, 0}, false);
    auto* b = Take<BulletExplosion>(AttackTemplates::ExplosionBullet("fireMage"), {0, 0});
    b->Init(true, target, 25, 10);
    scene.Step(kStep);
    EXPECT_EQ(target->GetHealth(), 975);  // left out of its own blast
    EXPECT_EQ(near->GetHealth(), 990);
    EXPECT_EQ(far->GetHealth(), 1000);
    EXPECT_EQ(otherSide->GetHealth(), 1000);
    EXPECT_EQ(ActiveIn("Explosion"), 1);
    Run(1);
    EXPECT_EQ(ActiveIn("Explosion"), 0);  // the blast faded and went back to its pool
}

TEST_F(BulletTest, APooledExplosionHitsTheSideItIsInitialisedForEachTime) {
    Enemy* mine = Standing(1000, {0, 0});
    Enemy* theirs = Standing(1000, {0, 0}, false);
    auto* blast = Take<game::Explosion>(AttackTemplates::Explosion(), {0, 0});
    // The blast hits within Init, without a step. Null means that no enemy is left out. The other
    // side comes first, so a side remembered from this use would spoil the second one.
    blast->Init(false, nullptr, 7);
    EXPECT_EQ(theirs->GetHealth(), 993);
    EXPECT_EQ(mine->GetHealth(), 1000);
    Run(1);
    blast->Init(true, nullptr, 7);
    EXPECT_EQ(mine->GetHealth(), 993);
    EXPECT_EQ(theirs->GetHealth(), 993);
}

TEST_F(BulletTest, AStunExplosionHitsThenStunsEveryEnemyOfItsSideWithinOneUnit) {
    // The range includes its edge: 0.36 + 0.64 is a squared distance of 1.
    Enemy* inside = Standing(1000, {0.6f, 0.8f});  // exactly 1 away
    Enemy* outside = Standing(1000, {1.1f, 0});
    auto* blast = Take<game::StunerExplosion>(AttackTemplates::StunerExplosion(), {0, 0});
    blast->Init(true, nullptr, 2.0f, 30);
    EXPECT_EQ(inside->GetHealth(), 970);
    EXPECT_TRUE(inside->isStun);
    EXPECT_EQ(outside->GetHealth(), 1000);
    EXPECT_FALSE(outside->isStun);
    Run(2.1f);
    EXPECT_FALSE(inside->isStun);
    blast->Init(true, nullptr, 2.0f, 30);  // within the 9 s guard: hit, not stunned
    EXPECT_EQ(inside->GetHealth(), 940);
    EXPECT_FALSE(inside->isStun);
}

TEST_F(BulletTest, ATargetPointBulletFliesToWhereItsTargetStoodAndSetsOffThreeExplosions) {
    Enemy* target = Standing(1000, {0, 0});
    // 1.2 from the aimed point but 0.7 from where the target will stand, so its health tells
    // around which centre each blast went off.
    Enemy* bystander = Standing(1000, {1.2f, 0});
    const engine::Prefab shell("BulletTargetPoint", [](engine::GameObject& root) {
        root.AddComponent<BulletExplosionTargetPoint>()->Explosion = AttackTemplates::Explosion();
        root.SetActive(false);
    });
    auto* b = Take<BulletExplosionTargetPoint>(shell, {-1, 0});
    b->Init(true, target, 30, 10);
    target->transform().SetPosition({0.5f, 0, 0});  // it moves on after the launch
    // Four steps reach 1.28, enough for the distance of 1 to the point.
    for (int i = 0; i < 4; ++i) scene.Step(kStep);
    EXPECT_EQ(b->transform().position().x, 0);
    EXPECT_FALSE(Active(b));
    // At the point: 30 to both within 1 of it; at the target: 10 to all, then 10 to all but the
    // target, and the direct 30.
    EXPECT_EQ(target->GetHealth(), 1000 - 30 - 10 - 30);
    EXPECT_EQ(bystander->GetHealth(), 1000 - 10 - 10);
    EXPECT_EQ(ActiveIn("Explosion"), 3);
}

TEST_F(BulletTest, TheCatapultStoneStunsAroundThePointItWasThrownAtWithoutADirectHit) {
    Enemy* target = Standing(1000, {0, 0});
    Enemy* away = Standing(1000, {2, 0});
    auto* stone = Take<BulletExplosionCatapult>(AttackTemplates::CatapultStone(), {-1, 0});
    stone->Init(true, target, 40, 2.0f);
    // The 40 belongs to the stun explosion. The bullet's own damage is zero, so the target loses
    // 40 once.
    EXPECT_EQ(stone->Damage, 0);
    target->transform().SetPosition({0.6f, 0, 0});
    for (int i = 0; i < 4; ++i) scene.Step(kStep);
    EXPECT_FALSE(Active(stone));
    EXPECT_EQ(stone->transform().position().x, 0);
    EXPECT_EQ(target->GetHealth(), 960);
    EXPECT_TRUE(target->isStun);
    EXPECT_EQ(away->GetHealth(), 1000);
    EXPECT_EQ(ActiveIn("StunerExplosion"), 1);
    EXPECT_EQ(ActiveIn("Explosion"), 0);
    EXPECT_TRUE(target->bullets.empty());
}

TEST_F(BulletTest, TheExecutionersBulletKillsAtOrBelowItsShareOfTheStartHealth) {
    struct Case {
        int32_t health;
        bool killed;
    };
    // A quarter of the start health of 1000 is 250, and that value itself still kills. The 251
    // case ends at 241, below the threshold, yet survives: the share is checked before the damage
    // of 10 is taken.
    for (const Case& c : {Case{250, true}, Case{249, true}, Case{251, false}}) {
        SCOPED_TRACE(c.health);
        Enemy* target = Standing(1000, {0, 0});
        // Lowers the current health only; the start health stays 1000, and the share is taken from
        // that.
        target->AddHealth(c.health - 1000);
        auto* b = Take<BulletKillHitPercent>(AttackTemplates::KillHitPercentBullet(), {0, 0});
        b->Init(true, target, 10, Decimal::Parse("0.25"));
        scene.Step(kStep);
        EXPECT_EQ(target->IsDead, c.killed);
        if (!c.killed) {
            EXPECT_EQ(target->GetHealth(), c.health - 10);
            target->Dead(false);
        }
    }
}

}  // namespace
