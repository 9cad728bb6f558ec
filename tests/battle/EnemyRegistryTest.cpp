// A side's enemy registry: its iteration order (a freed slot is reused first), membership errors,
// the notification of the side's units, and every targeting query with its tie-breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/BoardFixture.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/actors/Enemy.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Fills a registry for the player's side with hand-made enemies and checks which ones come back
// and in what order. Distance, health and position are set directly, so each ranking is known in
// advance without waves or movement. Slot order settles ties in the distance and health queries,
// which is why slot reuse matters beyond mere listing. A second fixture at the end uses a started
// player, because the notices go to the units in that side's collection.
class EnemyRegistryTest : public ::testing::Test {
protected:
    // A fixed seed makes the random picks repeatable, so the spread check below gives the same
    // result on each run.
    void SetUp() override { engine::Random::InitState(7); }

    // Builds an enemy the registry will accept, since IsPlayer matches the side given to the
    // registry. It is not registered here: the tests call Add themselves, because the order of
    // adding is part of what they check.
    Enemy* Make(const std::string& name, float distance, int32_t health = 10, engine::Vector2 at = {}) {
        Enemy* e = scene.CreateObject(name)->AddComponent<Enemy>();
        e->IsPlayer = true;
        e->distance = distance;
        e->_enemyDate._health = health;
        e->transform().SetPosition({at.x, at.y, 0});
        return e;
    }
    static std::vector<std::string> Names(const std::vector<Enemy*>& list) {
        std::vector<std::string> out;
        // A null entry is written as "-", so an empty slot that leaked into a result would show up
        // in the comparison.
        for (Enemy* e : list) out.push_back(e ? e->gameObject()->name() : "-");
        return out;
    }
    std::string Name(Enemy* e) const { return e ? e->gameObject()->name() : "none"; }

    // Members are destroyed in reverse order: the registry goes first, then the scene with the
    // enemies it points to, and the log capture last, so it is there for messages from both.
    test::LogCapture log;
    engine::Scene scene;
    EnemyCollectionHandler registry{true};
};

using Strings = std::vector<std::string>;

TEST_F(EnemyRegistryTest, AnEnemyAddedAfterRemovalsTakesTheMostRecentlyFreedSlot) {
    Enemy *a = Make("a", 0), *b = Make("b", 0), *c = Make("c", 0), *d = Make("d", 0);
    for (Enemy* e : {a, b, c}) registry.Add(e);
    // Slots 0, 1 and 2 hold a, b and c. Removing b frees slot 1 and d fills it, which gives a, d,
    // c and not a, c, d.
    registry.Remove(b);
    registry.Add(d);
    EXPECT_EQ(Names(registry.EnemyCollection()), (Strings{"a", "d", "c"}));
    // Equal distances: the first in iteration order wins, so d (in b's old slot) beats c.
    registry.Remove(a);
    EXPECT_EQ(Name(registry.GetFirst()), "d");

    registry.Remove(c);
    Enemy *e = Make("e", 0), *f = Make("f", 0), *g = Make("g", 0);
    registry.Add(e);  // c's slot, freed last
    registry.Add(f);  // a's slot
    registry.Add(g);  // a new slot at the end
    // By slot this reads 0: f, 1: d, 2: e, 3: g. The freed slots were 0 and then 2, and they are
    // handed out last in, first out.
    EXPECT_EQ(Names(registry.EnemyCollection()), (Strings{"f", "d", "e", "g"}));
    EXPECT_EQ(Name(registry.GetFirst()), "f");
    EXPECT_EQ(registry.GetCount(), 4);

    registry.Remove(Make("stranger", 0));  // not registered: nothing happens
    EXPECT_EQ(registry.GetCount(), 4);
    // Clear must forget the old slots as well: c and a then come back in the order they are added,
    // from the start of the list.
    registry.Clear();
    registry.Add(c);
    registry.Add(a);
    EXPECT_EQ(Names(registry.EnemyCollection()), (Strings{"c", "a"}));
}

TEST_F(EnemyRegistryTest, DuplicateAndWrongSideAddsAreLoggedAndChangeNothing) {
    Enemy* a = Make("a", 1);
    registry.Add(a);
    registry.Add(a);
    // The text has to match the logged message letter for letter, spelling included.
    EXPECT_TRUE(log.Contains("Againg Add Enemy!"));
    // At distance 5 this enemy would beat a at 1, so the GetFirst check below also shows that it
    // stayed out.
    Enemy* other = Make("other", 5);
    other->IsPlayer = false;
    registry.Add(other);
    EXPECT_TRUE(log.Contains("Wrong Add Enemy!"));
    EXPECT_EQ(registry.GetCount(), 1);
    EXPECT_EQ(Name(registry.GetFirst()), "a");
}

TEST_F(EnemyRegistryTest, EveryQueryOnAnEmptyRegistryReturnsNothing) {
    EXPECT_EQ(registry.GetFirst(), nullptr);
    for (EffectUnit effect : {EffectUnit::None, EffectUnit::Poison, EffectUnit::ArmorDestruction, EffectUnit::Venom,
                              EffectUnit::Freaz, EffectUnit::TakeMana})
        EXPECT_EQ(registry.GetFirst(effect), nullptr);
    EXPECT_EQ(registry.GetRandom(), nullptr);
    EXPECT_EQ(registry.GetMaxHealth(), nullptr);
    // This query reports an empty registry by having no value. With enemies registered, a count of
    // 0 gives an empty list instead, as the count test shows.
    EXPECT_FALSE(registry.GetCountTarget(3).has_value());
    EXPECT_TRUE(registry.GetRandomEnemieByCount(5).empty());
    EXPECT_TRUE(registry.GetEnemyInArea({0, 0}, 100).empty());
}

TEST_F(EnemyRegistryTest, EffectQueriesSkipEnemiesThatCarryTheEffect) {
    struct Case {
        EffectUnit effect;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*mark)(Enemy&);
    };
    const Case cases[] = {
        {EffectUnit::Poison, [](Enemy& e) { e.isPoison = true; }},
        {EffectUnit::ArmorDestruction, [](Enemy& e) { e.IsArmorDestruction = true; }},
        {EffectUnit::Venom, [](Enemy& e) { e.isVenom = true; }},
        {EffectUnit::Freaz, [](Enemy& e) { e.IsFreaz = true; }},
        {EffectUnit::TakeMana, [](Enemy& e) { e.IsTakedMana = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumText::Name(c.effect));
        // Enemies of the previous round stay in the scene but leave the registry, so each effect
        // starts with three unmarked ones.
        registry.Clear();
        Enemy *near = Make("near", 1), *mid = Make("mid", 2), *far = Make("far", 3);
        for (Enemy* e : {near, mid, far}) registry.Add(e);
        // The distances are 1, 2 and 3. Once far is marked, mid is the furthest without the
        // effect, while None ignores marks and still gives far.
        c.mark(*far);
        EXPECT_EQ(Name(registry.GetFirst(c.effect)), "mid");
        EXPECT_EQ(Name(registry.GetFirst(EffectUnit::None)), "far");
        c.mark(*mid);
        c.mark(*near);
        EXPECT_EQ(Name(registry.GetFirst(c.effect)), "far");  // all carry it: the furthest of all
    }
    registry.Clear();
    Enemy *x = Make("x", 4), *y = Make("y", 4);
    registry.Add(x);
    registry.Add(y);
    // Both stand at distance 4 and x comes first. Its poison passes the poison query on to y, but
    // the venom query does not look at that flag and keeps x.
    x->isPoison = true;
    EXPECT_EQ(Name(registry.GetFirstNotPoison()), "y");
    EXPECT_EQ(Name(registry.GetFirstNotVenom()), "x");
}

TEST_F(EnemyRegistryTest, CountTargetsComeFurthestFirst) {
    Enemy *a = Make("a", 1), *b = Make("b", 3), *c = Make("c", 2), *d = Make("d", 3);
    registry.Add(a);
    registry.Add(b);
    // Asking for three of two enemies gives both and no padding.
    EXPECT_EQ(Names(*registry.GetCountTarget(3)), (Strings{"b", "a"}));
    registry.Add(c);
    registry.Add(d);
    // b and d tie at 3 and b was added earlier. c at 2 takes the third place, which leaves a at 1
    // out.
    EXPECT_EQ(Names(*registry.GetCountTarget(3)), (Strings{"b", "d", "c"}));
    auto none = registry.GetCountTarget(0);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

// The kept-list form ranks like a stable sort on distance, furthest first, over the iteration
// order (freed slots reused included), for every count, and empties the list it is given.
TEST_F(EnemyRegistryTest, CountTargetsIntoAKeptListRankAsAStableSortDoes) {
    const float distances[] = {2, 5, 2, 7, 5, 1, 7, 2, 0, 5};
    std::vector<Enemy*> all;
    for (size_t i = 0; i < std::size(distances); ++i) all.push_back(Make("e" + std::to_string(i), distances[i]));
    for (Enemy* e : all) registry.Add(e);
    registry.Remove(all[3]);
    registry.Remove(all[8]);
    Enemy* late = Make("late", 5);
    registry.Add(late);  // takes e8's slot

    // The nine enemies left rank as e6 (7), then e1, e4, late and e9 (all 5), then e0, e2 and e7
    // (all 2), then e5 (1). late comes before e9, although it was added after it, because it sits
    // in the slot of e8.
    std::vector<Enemy*> expected = registry.EnemyCollection();
    std::stable_sort(expected.begin(), expected.end(), [](const Enemy* a, const Enemy* b) { return a->distance > b->distance; });
    std::vector<Enemy*> kept{all[0], all[0], all[0]};  // whatever it held is dropped
    // Counts 3 and 4 both cut inside the group of fives, where a wrong tie order would show. 8, 9
    // and 20 stand for one short of all, exactly all and more than there are.
    for (int count : {0, 1, 3, 4, 8, 9, 20}) {
        ASSERT_TRUE(registry.GetCountTarget(count, kept)) << count;
        // The count is clamped to the list's size, so that the iterator range below never runs
        // past the end.
        const size_t n = std::min(expected.size(), static_cast<size_t>(count));
        EXPECT_EQ(Names(kept), Names(std::vector<Enemy*>(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(n))))
            << count;
        EXPECT_EQ(Names(*registry.GetCountTarget(count)), Names(kept)) << count;
    }
    registry.Clear();
    // kept still holds nine enemies from the last round, so a false result must empty the list
    // too.
    EXPECT_FALSE(registry.GetCountTarget(3, kept));
    EXPECT_TRUE(kept.empty());
}

TEST_F(EnemyRegistryTest, RandomPicksAreUniformAndWithoutRepeats) {
    std::vector<Enemy*> all;
    for (int i = 0; i < 5; ++i) all.push_back(Make("e" + std::to_string(i), 0));
    for (Enemy* e : all) registry.Add(e);

    for (int count : {5, 9}) {
        auto picked = registry.GetRandomEnemieByCount(count);
        // The set shows that all five were picked, and the size of five shows that none came
        // twice, even when nine are asked for.
        EXPECT_EQ(std::set<Enemy*>(picked.begin(), picked.end()), std::set<Enemy*>(all.begin(), all.end()));
        EXPECT_EQ(picked.size(), 5u);
    }
    EXPECT_EQ(registry.GetRandomEnemieByCount(3).size(), 3u);
    EXPECT_TRUE(registry.GetRandomEnemieByCount(0).empty());
    // A negative count acts like zero.
    EXPECT_TRUE(registry.GetRandomEnemieByCount(-2).empty());

    std::map<Enemy*, int> hits;
    // 5000 draws over five enemies give 1000 each on average, with a standard deviation of about
    // 28, so a margin of 150 is wide for a uniform pick and still catches a clear bias.
    for (int i = 0; i < 5000; ++i) ++hits[registry.GetRandom()];
    for (Enemy* e : all) EXPECT_NEAR(hits[e], 1000, 150) << e->gameObject()->name();
}

TEST_F(EnemyRegistryTest, MaxHealthAndAreaQueries) {
    Enemy *a = Make("a", 0, 30, {0.55f, 0}), *b = Make("b", 0, 50, {0, 0.56f}), *c = Make("c", 0, 50, {0.3f, 0.3f});
    for (Enemy* e : {a, b, c}) registry.Add(e);
    EXPECT_EQ(Name(registry.GetMaxHealth()), "b");  // tie with c: b comes first
    // The radius is inclusive: a lies exactly 0.55 away and counts, b at 0.56 does not, and c is
    // about 0.42 away. The result keeps the registry's order, so a comes before the nearer c.
    EXPECT_EQ(Names(registry.GetEnemyInArea({0, 0}, 0.55f)), (Strings{"a", "c"}));
    EXPECT_EQ(Names(registry.GetEnemyInArea({0, 0})), (Strings{"a", "b", "c"}));
    auto area = registry.GetEnemyInArea({0, 0});
    area.clear();  // results are copies
    EXPECT_EQ(registry.GetCount(), 3);
    // The list starts with more entries than the result has, so leftovers would show if it were
    // overwritten without being emptied.
    std::vector<Enemy*> kept{a, a, a, a};
    registry.GetEnemyInArea({0, 0}, 0.55f, kept);
    EXPECT_EQ(Names(kept), (Strings{"a", "c"}));
    registry.GetEnemyInArea({5, 5}, 0.55f, kept);
    EXPECT_TRUE(kept.empty());
}

// A unit that records the enemy counts its side reports.
class CountingUnit : public Unit {
public:
    void OnSpawnEnemy(int32_t count) override { counts.push_back(count); }
    std::vector<int32_t> counts;
};

class EnemyRegistryUnitsTest : public test::BoardFixture {};

TEST_F(EnemyRegistryUnitsTest, TheSidesUnitsHearTheNewCountOnEveryAdd) {
    StartPlayer(kDeck);
    auto* listener = scene.CreateObject("Listener")->AddComponent<CountingUnit>();
    // The listener is put into the side's collection by hand, as the creator did not spawn it. The
    // pop at the end takes it out again before teardown.
    creator->UnitGameController->UnitCollection->push_back(listener);
    EnemyCollectionHandler& registry = *match->EnemyCollectionHandler;
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 3; ++i) {
        enemies.push_back(scene.CreateObject("e")->AddComponent<Enemy>());
        enemies.back()->IsPlayer = true;
    }
    registry.Add(enemies[0]);
    registry.Add(enemies[1]);
    registry.Add(enemies[1]);  // a duplicate notifies nobody
    registry.Clear();
    registry.Add(enemies[2]);
    // The first two adds report 1 and 2, the duplicate and Clear report nothing, and the add after
    // Clear counts from 1 again.
    EXPECT_EQ(listener->counts, (std::vector<int32_t>{1, 2, 1}));
    creator->UnitGameController->UnitCollection->pop_back();
}

}  // namespace
