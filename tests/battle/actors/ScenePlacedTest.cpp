// The scene-placed projectile, explosion, trap and text components on their stand in a match
// scene with enemies: the chain lightning's shares and its pick of the furthest enemies, the venom
// puddle's ticks, the poison cloud's life, the explosion's one contact, the holding trap, the
// projectile's landing, hit and miss, the carrier and the mana text.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/actors/Bullets.h"
#include "battle/actors/EffectRecord.h"
#include "battle/actors/EnemyFixture.h"
#include "battle/actors/LightningEffect.h"
#include "battle/actors/OldTrap.h"
#include "battle/actors/ParticleControllerExplosion.h"
#include "battle/actors/Poison.h"
#include "battle/actors/ScenePlacedSetup.h"
#include "battle/actors/TrapUnit.h"
#include "battle/actors/TxtAddMana.h"
#include "battle/actors/Venome.h"
#include "battle/actors/spownBullets.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/WorldText.h"

using namespace game;

namespace {

// Far above the damage dealt in these tests, so that a hit is read from the health left and kills
// nobody unless a test lowers the health first.
constexpr int32_t kHealth = 1000;
const engine::Vector3 kStand{0, 0.5f, 0};

class ScenePlacedTest : public test::EnemyFixture {
protected:
    // The base goes first because Build places its objects in the scene that the base prepares.
    // Every object of the stand starts from the same point, kStand.
    void SetUp() override {
        EnemyFixture::SetUp();
        stand = ScenePlacedSetup::Build(scene, kStand);
    }
    // An enemy of the player's route held at `at`, without critical hits.
    Enemy* Standing(engine::Vector3 at, bool isPlayer = true) {
        Enemy* e = Place(Record(EnemyType::common, "0", kHealth), isPlayer);
        // Critical hits would make the damage vary, and the tests compare exact numbers. Movement
        // is stopped so that the enemy stays where it is put. The position comes last, overriding
        // whatever place the enemy was given when it was made.
        e->CanCritDmg = false;
        e->MoveCtrl(false);
        e->transform().SetPosition(at);
        return e;
    }
    // Right only for enemies made with kHealth, as Standing makes them. It also counts health
    // taken away by the test itself.
    static int32_t Taken(const Enemy* e) { return kHealth - e->GetHealth(); }

    ScenePlacedSetup::Built stand;
};

// ---- Chain lightning ------------------------------------------------------------------------------

TEST_F(ScenePlacedTest, ChainLightningGivesEachLinkItsShare) {
    struct Case {
        const char* name;
        std::vector<int> links;  // indices of the three enemies, -1 for a link already gone
        // With 100 damage the first link takes it whole, the second 70 and the third 30. In a
        // chain of three the second is hit twice, 70 + 70 = 140. A link that is null from the
        // start is skipped, and the third still gets its 30.
        std::vector<int32_t> taken;
    };
    const Case cases[] = {
        {"three", {0, 1, 2}, {100, 140, 30}},
        {"two", {0, 1}, {100, 70, 0}},
        {"one", {0}, {100, 0, 0}},
        {"none", {}, {0, 0, 0}},
        {"second gone", {0, -1, 2}, {100, 0, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Enemy*> enemies = {Standing({-1, 4, 0}), Standing({0, 4, 0}), Standing({1, 4, 0})};
        std::vector<Enemy*> chain;
        for (int i : c.links) chain.push_back(i < 0 ? nullptr : enemies[i]);
        stand.lightning->Init(chain, 100);
        EXPECT_TRUE(stand.lightning->gameObject()->activeSelf());
        Run(0.5f);
        // All three enemies are checked in each case, also those left out of the chain, which must
        // stay at 0.
        for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(Taken(enemies[i]), c.taken[i]) << "enemy " << i;
        EXPECT_FALSE(stand.lightning->gameObject()->activeSelf());
        EXPECT_FALSE(stand.lightning->isActive);
        for (Enemy* e : enemies) {
            EXPECT_TRUE(e->DeadCallback.empty()) << "the segments withdrew from the death notices";
            // Clears the board for the next case, whose enemies stand on the same points.
            e->Dead(false);
        }
    }
}

TEST_F(ScenePlacedTest, ChainOfOneHitsThreeFramesAfterTheStart) {
    Enemy* e = Standing({0, 4, 0});
    stand.lightning->Init({e}, 100);
    // The frames are stepped one at a time because the start is counted in frames: two pass
    // without damage and the third brings it.
    scene.Step(0.02f);
    scene.Step(0.02f);
    EXPECT_EQ(Taken(e), 0);
    scene.Step(0.02f);
    EXPECT_EQ(Taken(e), 100);
}

TEST_F(ScenePlacedTest, LinkThatDiesDuringTheChainDropsOut) {
    Enemy* first = Standing({-1, 4, 0});
    Enemy* second = Standing({0, 4, 0});
    // Adds 60 - 1000 = -940 and leaves 60 health, less than the 70 of the second share.
    second->AddHealth(60 - kHealth);  // the 70 % share kills it
    Enemy* third = Standing({1, 4, 0});
    stand.lightning->Init({first, second, third}, 100);
    Run(0.5f);
    EXPECT_EQ(Taken(first), 100);
    EXPECT_TRUE(second->IsDead);
    EXPECT_EQ(Taken(third), 0) << "the dead link leaves its entry empty: the chain stops there";
    // The entry stays in the collection but no longer refers to an enemy. Unlike a link missing
    // from the start, one lost on the way ends the chain before the third enemy's 30.
    EXPECT_FALSE(stand.lightning->enemieCollection[1]);
}

TEST_F(ScenePlacedTest, BulletChainPicksTheFurthestWalkersOfItsSide) {
    Enemy* still = Standing({-2, 4, 0});
    Enemy* far = Standing({-1, 4, 0});
    Enemy* mid = Standing({0, 4, 0});
    Enemy* near = Standing({1, 4, 0});
    Enemy* near2 = Standing({2, 4, 0});
    Enemy* theirs = Standing({0, 6, 0}, false);
    still->distance = 0;
    far->distance = 7;
    mid->distance = 5;
    near->distance = 3;
    near2->distance = 3;  // equal distances: the first gathered wins
    // The largest distance on the board, but on the other side. It would head the list if the side
    // were not checked.
    theirs->distance = 10;
    std::vector<Enemy*> chain = stand.bullet->Target3First(true);
    // Sorted from the furthest, 7, 5 and 3. The tie at 3 goes to near, made before near2.
    EXPECT_EQ(chain, (std::vector<Enemy*>{far, mid, near}));
    still->distance = 0;
    far->distance = mid->distance = near->distance = near2->distance = 0;
    EXPECT_TRUE(stand.bullet->Target3First(true).empty()) << "an enemy that has not walked is never picked";
    // Still found after the reset above, since its own distance of 10 was left alone.
    EXPECT_EQ(stand.bullet->Target3First(false), (std::vector<Enemy*>{theirs}));

    // From a landing bullet with "first3Enemy": a lightning from its pool hits the opponent's one.
    stand.bullet->Init(0, engine::Vector3{0, 1, 0},
                       EffectRecordMap{{"first3Enemy", false}, {"lightningDmg", int32_t{40}}}, false);
    Run(1.0f);
    EXPECT_FALSE(stand.bullet->gameObject()->activeSelf());
    // The full 40, as the first and only link takes the damage whole. The bullet carries a power
    // of 0, so the hit comes from the lightning alone.
    EXPECT_EQ(Taken(theirs), 40);
    EXPECT_EQ(objects.pooler->Ring("lightningEffect").size(), 10u);
}

// ---- Venom puddle, poison cloud, explosion, trap --------------------------------------------------

TEST_F(ScenePlacedTest, VenomPuddleHitsOnEntryAndAtEachTickWhileTheEnemyStays) {
    Enemy* in = Standing(kStand);
    Enemy* away = Standing({3, 4, 0});
    stand.venom->Init({{"trapDmg", 12.9f}, {"trapDur", 3.0f}});
    EXPECT_EQ(stand.venom->dmg, 12) << "the damage is truncated";
    scene.Step(0.02f);
    EXPECT_EQ(Taken(in), 12) << "one hit on entry";
    // Two ticks of 12 on top of the 12 on entry: 12 + 2 * 12 = 36.
    Run(1.2f);  // ticks at 0.5 and 1.0
    EXPECT_EQ(Taken(in), 36);
    in->transform().SetPosition({3, -4, 0});  // steps out
    Run(1.0f);
    EXPECT_EQ(Taken(in), 36);
    // Leaving takes the enemy off the puddle's list, and that is why the ticks during the second
    // above added nothing.
    EXPECT_FALSE(stand.venom->isFindInList(in));
    EXPECT_EQ(Taken(away), 0);
    // The steps add up to 3.22 s, just past the 3 s of "trapDur". The end also clears isAttack, so
    // no tick outlives the puddle.
    Run(1.0f);  // 3 s
    EXPECT_FALSE(stand.venom->gameObject()->activeSelf());
    EXPECT_FALSE(stand.venom->isAttack);
}

TEST_F(ScenePlacedTest, PoisonCloudStopsEmittingASecondBeforeItsEndAndHitsOnlyWithinReach) {
    // About 0.42 from the centre, against 0.6 for the other one.
    Enemy* in = Standing(kStand + engine::Vector3{0.3f, 0.3f, 0});  // in reach
    Enemy* out = Standing(kStand + engine::Vector3{0.6f, 0, 0});
    // A damage of 5 and a life of 3 s. Emission ends at 2 s, so the particles already in the air
    // have the last second to fade before the object hides.
    stand.poison->setPoison(5, 3);
    engine::ParticleSystem* particles = stand.poison->particleSystem.get();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isEmitting());
    Run(1.9f);
    EXPECT_TRUE(particles->isEmitting());
    Run(0.2f);  // 2.1 s
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_TRUE(stand.poison->gameObject()->activeSelf());
    Run(0.8f);  // 2.9 s
    EXPECT_TRUE(stand.poison->gameObject()->activeSelf());
    Run(0.2f);  // 3.1 s
    EXPECT_FALSE(stand.poison->gameObject()->activeSelf());
    EXPECT_EQ(Taken(in) % 5, 0);
    // At least five hits of 5. The exact count is left open, because it depends on the frames on
    // which the half-second waits end.
    EXPECT_GE(Taken(in), 25) << "a hit every half second";
    EXPECT_EQ(Taken(out), 0);
}

TEST_F(ScenePlacedTest, ExplosionHitsEachOverlappingEnemyOnceAndSparesItsOwn) {
    Enemy* spared = Standing(kStand);
    Enemy* hit = Standing(kStand + engine::Vector3{0.5f, 0, 0});
    Enemy* late = Standing({4, 4, 0});
    // The second argument is the object to spare, here an enemy standing right in the middle of
    // the area.
    stand.explosion->Init({{"areaDmg", int32_t{30}}, {"stunDur", 1.5f}}, spared->gameObject());
    EXPECT_TRUE(stand.explosion->gameObject()->activeSelf());
    scene.Step(0.02f);
    EXPECT_EQ(Taken(spared), 0);
    EXPECT_EQ(Taken(hit), 30);
    EXPECT_TRUE(hit->isStun);
    // Moved in after the contact step, while the explosion object may still be playing. Its health
    // shows that the area closes at the first contact and not at the end of the burst.
    late->transform().SetPosition(kStand);  // comes in after the first contact
    Run(0.2f);
    EXPECT_EQ(Taken(hit), 30) << "once";
    EXPECT_EQ(Taken(late), 0) << "the area closed after its first contact";
    EXPECT_FALSE(stand.explosion->myCollider->enabled());

    // The damage form: the given enemy spared, the others hit with the damage.
    stand.explosion->Init(20, hit);
    scene.Step(0.02f);
    // Now the spared one, so its total stays at the 30 of the first explosion. Init has opened the
    // collider again, which is how the other two come to be hit.
    EXPECT_EQ(Taken(hit), 30);
    EXPECT_EQ(Taken(spared), 20);
    EXPECT_EQ(Taken(late), 20);
}

TEST_F(ScenePlacedTest, ExplosionHidesWhenItsBurstStops) {
    stand.explosion->Init(5);
    Run(1.5f);
    EXPECT_FALSE(stand.explosion->gameObject()->activeSelf());
}

TEST_F(ScenePlacedTest, TrapHoldsTheEnemiesInsideUntilItCloses) {
    Enemy* held = Standing(kStand);
    // Standing stopped the enemy, so the flag is set back to true. Otherwise the false expected
    // below would say nothing about the trap.
    held->canMove = true;  // only the trap holds it
    stand.trap->Init({{"trapDur", 1.0f}});
    scene.Step(0.02f);
    EXPECT_FALSE(held->canMove);
    Run(1.1f);
    EXPECT_FALSE(stand.trap->box->enabled());
    EXPECT_TRUE(held->canMove) << "closing the box lets it go";
    // Letting go and emptying the list belong together: an enemy left in the list would still
    // count as held by a closed trap.
    EXPECT_TRUE(stand.trap->lsEnemy.empty());
    stand.trap->DeActive();
    EXPECT_FALSE(stand.trap->gameObject()->activeSelf());
}

// ---- Projectile -------------------------------------------------------------------------------------

TEST_F(ScenePlacedTest, BulletLandsOnItsPointAndLeavesTheTemplateItsRecordAsksFor) {
    // "trapDmg" asks for a venom puddle: the landing template here is one.
    stand.bullet->obj = ScenePlacedSetup::VenomTemplate();
    // Stands on the landing point itself, so the puddle overlaps it as soon as it appears.
    Enemy* under = Standing({2, 0.5f, 0});
    stand.bullet->Init(0, engine::Vector3{2, 0.5f, 0}, {{"trapDmg", int32_t{9}}, {"trapDur", 2.0f}}, false);
    EXPECT_TRUE(stand.bullet->gameObject()->activeSelf());
    // From kStand at (0, 0.5) to (2, 0.5) the way leads straight to the right, which is an angle
    // of 0.
    EXPECT_NEAR(stand.bullet->transform().eulerAngles().z, 0, 1e-3) << "turned toward the point";
    Run(0.5f);  // 2 units at 16 a second
    EXPECT_FALSE(stand.bullet->gameObject()->activeSelf());
    // The flight takes 2 / 16 = 0.125 s, so the puddle is about 0.375 s old. That is short of its
    // first half-second tick, and the 9 is the entry hit alone.
    EXPECT_EQ(Taken(under), 9) << "the puddle hit it on entry";
    EXPECT_EQ(objects.pooler->Ring("Venome").size(), 5u);
}

TEST_F(ScenePlacedTest, BulletFollowsItsEnemyAndHitsWithItsPowerAndRecord) {
    Enemy* target = Standing({0, 3, 0});
    stand.bullet->Init(25, target, {{"stun", std::string("2")}}, false);
    Run(0.5f);
    EXPECT_FALSE(stand.bullet->gameObject()->activeSelf());
    EXPECT_EQ(Taken(target), 25);
    // The record came in with the text "2" and is read back as a number, so the readers work on
    // what the enemy has kept as well.
    EXPECT_EQ(EffectRecord::Float(target->metaData, "stun"), 2) << "the enemy keeps the record";
    EXPECT_EQ(objects.pooler->Ring("BulletsHit").size(), 10u);

    // A zero power applies the record alone; with isAoE the landing explosion goes off too.
    Enemy* other = Standing({0.6f, 3, 0});
    // The bullet ended its first flight at the target, so it is put back on the stand to fly
    // again.
    stand.bullet->transform().SetPosition(kStand);
    stand.bullet->Init(0, target, {{"stun", 1.0f}, {"areaDmg", int32_t{15}}}, true);
    Run(0.5f);
    EXPECT_TRUE(target->isStun);
    // Still the 25 of the first bullet: the power of 0 adds nothing, and the explosion's 15
    // reaches only the neighbour 0.6 away.
    EXPECT_EQ(Taken(target), 25) << "spared by its own bullet's explosion";
    EXPECT_EQ(Taken(other), 15);
}

TEST_F(ScenePlacedTest, BulletWithoutAnEnemyMissesWithItsBurst) {
    // Made active first, so that the check after Init shows the miss hiding it.
    stand.bullet->gameObject()->SetActive(true);
    stand.bullet->Init(10, static_cast<Enemy*>(nullptr), {}, false);
    EXPECT_FALSE(stand.bullet->gameObject()->activeSelf());
    EXPECT_EQ(objects.pooler->Ring(Bullets::FAILD).size(), 25u);
    EXPECT_EQ(ActiveIn(Bullets::FAILD), 1);
    // The fifth argument switches the miss effect off. The count stays at 1, the burst of the
    // first call.
    stand.bullet->Init(10, static_cast<Enemy*>(nullptr), {}, false, false);  // no miss when told so
    EXPECT_EQ(ActiveIn(Bullets::FAILD), 1);
}

// ---- Carrier, mana text, trap marker --------------------------------------------------------------

TEST_F(ScenePlacedTest, CarrierFliesToItsPointAndMakesItsPool) {
    stand.carrier->gameObject()->SetActive(true);
    stand.carrier->Init({3, 0.5f}, {});
    Run(0.1f);
    // Caught in flight at 0.1 s, while the check at 0.4 s comes after the arrival that hides it.
    EXPECT_TRUE(stand.carrier->gameObject()->activeSelf());
    EXPECT_GT(stand.carrier->transform().position().x, 0.5f);
    Run(0.3f);
    EXPECT_FALSE(stand.carrier->gameObject()->activeSelf());
    EXPECT_EQ(objects.pooler->Ring("venomAlchemist").size(), 5u);
}

TEST_F(ScenePlacedTest, ManaTextPopsUpRisesAndHides) {
    stand.manaText->Init(15);
    EXPECT_EQ(stand.manaText->myTxt->text(), "<sprite=5> 15");
    // Starts at a fifth of its size, so the growth to 1 can be seen. The rise is 0.5 above the
    // stand, and the object hides between 1.0 and 1.25 s.
    EXPECT_NEAR(stand.manaText->transform().localScale().x, 0.2f, 1e-4);
    Run(1.0f);
    EXPECT_NEAR(stand.manaText->transform().localScale().x, 1, 1e-3);
    EXPECT_NEAR(stand.manaText->transform().position().y, kStand.y + 0.5f, 1e-3);
    Run(0.25f);
    EXPECT_FALSE(stand.manaText->gameObject()->activeSelf());

    stand.trapUnit->Init({2, -1});
    // The marker takes a flat point and is placed at depth 0.
    EXPECT_EQ(stand.trapUnit->transform().position(), (engine::Vector3{2, -1, 0}));
}

// ---- Effect records -------------------------------------------------------------------------------

TEST_F(ScenePlacedTest, RecordReadersTakeAnyBoxedNumberAndFallBack) {
    const EffectRecordMap record{{"i", int32_t{7}}, {"f", 2.9f}, {"d", -3.7}, {"text", std::string("4.5")},
                                 {"bad", std::string("x")}, {"yes", true}, {"huge", 1e12}};
    EXPECT_EQ(EffectRecord::Int(record, "i"), 7);
    EXPECT_EQ(EffectRecord::Int(record, "f"), 2) << "truncated toward zero";
    EXPECT_EQ(EffectRecord::Int(record, "d"), -3);
    EXPECT_EQ(EffectRecord::Int(record, "text"), 4);
    EXPECT_EQ(EffectRecord::Int(record, "bad", -1), -1);
    EXPECT_EQ(EffectRecord::Int(record, "missing", 9), 9);
    // 1e12 does not fit 32 bits, and converting it directly would be undefined in C++. The reader
    // answers with the largest value instead.
    EXPECT_EQ(EffectRecord::Int(record, "huge"), INT32_MAX);
    EXPECT_FLOAT_EQ(EffectRecord::Float(record, "text"), 4.5f);
    EXPECT_TRUE(EffectRecord::Bool(record, "yes"));
    EXPECT_FALSE(EffectRecord::Bool(record, "missing"));
}

TEST_F(ScenePlacedTest, EnemyAppliesTheEffectKeysOfARecord) {
    Enemy* e = Standing({0, 4, 0});
    e->Hit(EffectRecordMap{{"stun", std::string("1.5")}, {"slow", 0.3}, {"venom", int32_t{4}}});
    EXPECT_TRUE(e->isStun);
    EXPECT_TRUE(e->IsFreaz);
    EXPECT_TRUE(e->isVenom);
    // Only the mark is checked. No frame is stepped in this test, so the venom has had no time to
    // take health.
    EXPECT_EQ(Taken(e), 0) << "a record alone is no damage";
    e->Hit(EffectRecordMap{{"armorDestruction", 0.5}});
    EXPECT_TRUE(e->IsArmorDestruction);
    e->Hit(10, EffectRecordMap{{"killHit", true}});
    // 10 * (1 + 0.5) = 15. The factor came with the earlier record and works on a later hit, so
    // the order of the two calls matters.
    EXPECT_EQ(Taken(e), 15) << "armour destruction raises the hit by half";
    EXPECT_TRUE(EffectRecord::Has(e->metaData, "killHit"));
    e->Dead(false);
    e->Hit(EffectRecordMap{{"stun", 2.0f}});  // nothing on a dead enemy
}

}  // namespace
