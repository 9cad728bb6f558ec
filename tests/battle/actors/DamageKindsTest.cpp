// The damage-dealing kinds on a running board: each kind's damage and interval for given
// statistics and board states (one table), the bullets each kind fires, the Bruiser's rage and
// rest on the game clock, the Kurd's stack, the Tesla's charges from neighbouring merges, the
// Hunter's prey, the Sentry's growth, the Ninja's timed buff and the Rogue's random bonus.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/actors/Archer.h"
#include "battle/actors/Bruiser.h"
#include "battle/actors/BulletContinuous.h"
#include "battle/actors/BulletExplosion.h"
#include "battle/actors/BulletExplosionCatapult.h"
#include "battle/actors/BulletKillHitPercent.h"
#include "battle/actors/Catapult.h"
#include "battle/actors/Drum.h"
#include "battle/actors/Executioner.h"
#include "battle/actors/FireMage.h"
#include "battle/actors/Hunter.h"
#include "battle/actors/Joker.h"
#include "battle/actors/KindFixture.h"
#include "battle/actors/Kurd.h"
#include "battle/actors/LightningMage.h"
#include "battle/actors/MagicCauldron.h"
#include "battle/actors/Ninja.h"
#include "battle/actors/Pyrotechnic.h"
#include "battle/actors/Rogue.h"
#include "battle/actors/Sentry.h"
#include "battle/actors/Tesla.h"
#include "battle/actors/Thunderer.h"
#include "battle/actors/UnitKindTemplates.h"
#include "battle/actors/Zealot.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/WorldText.h"

using namespace game;

namespace {

constexpr engine::Vector2 kOnRoute{-3.4f, -4};    // a point of the player's route
constexpr engine::Vector2 kOnOppRoute{-3.4f, 4};  // and of the opponent's

// Decimals are built from text, so a value such as 0.1 doesn't pass through a binary float before
// the tests compare it for equality.
Decimal D(const char* text) { return Decimal::Parse(text); }

// ---- One table: a number of a kind for given statistics and board state ---------------------------

class KindRuleTest;

// The record is defined before the fixture because the fixture takes it as its parameter type. The
// forward declaration above lets `run` name the fixture in return.
struct RuleCase {
    const char* what;
    // The double result lets integer damages and fractional intervals share one table type. The
    // board is built only when the test calls this, not when the tables are initialised.
    std::function<double(KindRuleTest&)> run;  // arranges the board and reads the number
    double expected;
};

// Cases print as their description rather than as a dump of the record's bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

// The table's lambdas are not members of the fixture, so whatever they need must be public here.
// That is why thin wrappers and the `using` for Tune stand in this section.
class KindRuleTest : public test::KindFixture, public ::testing::WithParamInterface<RuleCase> {
public:
    // The fixture's helpers for the table's arrangements.
    template <class K>
    K* Kind(UnitName kind, int cell, bool isPlayer = true, int lvlMerge = 0) {
        // `K` and `kind` are passed separately and must name the same kind, since nothing here
        // ties the class to the enum value.
        return Put<K>(kind, cell, isPlayer, lvlMerge);
    }
    // The position follows the side, so an opponent's unit gets an enemy on the opponent's own
    // route.
    Enemy* Common(bool isPlayer = true) { return Standing(100000, isPlayer ? kOnRoute : kOnOppRoute, isPlayer); }
    Enemy* BossKind() { return Standing(100000, kOnRoute, true, EnemyType::BossDiv); }
    void SetMana(int32_t n, bool isPlayer = true) { (isPlayer ? mana : oppMana)->Set(n); }
    void Boss(bool on) { match->BossTime(on); }
    using KindFixture::Tune;
};

// The damage the unit's next bullet carries at `target`.
double DamageAt(UnitAttack* u, Enemy* target) {
    // The target is assigned by hand, so no aiming step runs. It has to be set before the damage
    // is read, because the Joker's number depends on whether its target is a boss kind.
    u->currentTarget = target;
    return u->GetDamage();
}

// Rows that don't call Tune rest on the fixture's statistics, so changing those changes the
// expected numbers here. For the Joker, Dmg is 100 and both factors are 1.5, which gives 100, 150
// for either factor alone and 100 x 1.5 x 1.5 = 225 for both.
const std::vector<RuleCase> kDamage = {
    {"a Joker against a common enemy: Dmg",
     [](KindRuleTest& t) { return DamageAt(t.Kind<Joker>(UnitName::Joker, 5), t.Common()); }, 100},
    {"a Joker against a boss kind: Dmg x (1 + DmgInc)",
     [](KindRuleTest& t) { return DamageAt(t.Kind<Joker>(UnitName::Joker, 5), t.BossKind()); }, 150},
    {"a crazy Joker in a boss phase: Dmg x (1 + HunterMode)",
     [](KindRuleTest& t) {
         // The Joker is placed before the phase begins, so it must react to the change while
         // standing. The row that starts the phase first covers the other order.
         auto* j = t.Kind<Joker>(UnitName::Joker, 5);
         t.Boss(true);
         return DamageAt(j, t.Common());
     },
     150},
    {"a crazy Joker against a boss kind: both factors",
     [](KindRuleTest& t) {
         auto* j = t.Kind<Joker>(UnitName::Joker, 5);
         t.Boss(true);
         return DamageAt(j, t.BossKind());
     },
     225},
    {"a Joker placed during a boss phase is crazy at once",
     [](KindRuleTest& t) {
         t.Boss(true);
         return DamageAt(t.Kind<Joker>(UnitName::Joker, 5), t.Common());
     },
     150},
    {"a lone Pyrotechnic (an odd count): Dmg x (1 + DmgIncPerRank)",
     [](KindRuleTest& t) { return DamageAt(t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 5), t.Common()); }, 150},
    {"two Pyrotechnics (even): Dmg",
     [](KindRuleTest& t) {
         // Dmg is 125 here. The odd count above gives 125 x 1.2 = 150, while an even count drops
         // the factor altogether. The second unit arrives after the one being read, so the count
         // must reach units already placed.
         auto* p = t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 5);
         t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 9);
         return DamageAt(p, t.Common());
     },
     125},
    {"three Pyrotechnics, this one at merge level 2: (125 x 2) x (1 + 0.2 x 3)",
     [](KindRuleTest& t) {
         // At merge level 2 the base is 250 instead of 125, and 250 x 1.6 = 400. The other two
         // stay at level 0 and only make the count odd.
         auto* p = t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 5, true, 2);
         t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 9);
         t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 12);
         return DamageAt(p, t.Common());
     },
     400},
    {"the opponent's Pyrotechnics count on their own side only",
     [](KindRuleTest& t) {
         // This player's unit is the trap of the row: counted across both sides there would be
         // three, an odd number, and the damage would be 150. Two on the opponent's side give the
         // plain 125.
         t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 5);
         auto* p = t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 5, false);
         t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 9, false);
         return DamageAt(p, t.Common(false));
     },
     125},
    {"a Pyrotechnic's pair loses one: odd again",
     [](KindRuleTest& t) {
         auto* p = t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 5);
         // No frame runs between the removal and the reading, so the count must already be down
         // from 2 to 1 when Destroy returns.
         t.Kind<Pyrotechnic>(UnitName::Pyrotechnic, 9)->Destroy(ActionCell::Destroy);
         return DamageAt(p, t.Common());
     },
     150},
    {"a Zealot with no mana on its side: the curve's 1",
     [](KindRuleTest& t) {
         // Mana is set after the Zealot is placed, so these rows also need the damage to follow
         // the current mana rather than the amount at placement. With Dmg 100 the curve's value
         // can be read straight off the result: 1.25 gives 125.
         auto* z = t.Kind<Zealot>(UnitName::Zealot, 5);
         t.SetMana(0);
         return DamageAt(z, t.Common());
     },
     100},
    {"a Zealot with 500 mana: 1.25",
     [](KindRuleTest& t) {
         auto* z = t.Kind<Zealot>(UnitName::Zealot, 5);
         t.SetMana(500);
         return DamageAt(z, t.Common());
     },
     125},
    {"a Zealot beyond the curve's last key keeps its end",
     [](KindRuleTest& t) {
         auto* z = t.Kind<Zealot>(UnitName::Zealot, 5);
         t.SetMana(5000);
         return DamageAt(z, t.Common());
     },
     200},
    {"the opponent's Zealot reads the opponent's mana",
     [](KindRuleTest& t) {
         auto* z = t.Kind<Zealot>(UnitName::Zealot, 5, false);
         // The two sides get different amounts on purpose: the player's 0 would give 100, the
         // opponent's 1000 gives 100 x 1.5 = 150.
         t.SetMana(0);
         t.SetMana(1000, false);
         return DamageAt(z, t.Common(false));
     },
     150},
    {"a Sentry grown to its cap: Dmg x (1 + DmgInc)",
     [](KindRuleTest& t) {
         auto* s = t.Kind<Sentry>(UnitName::Sentry, 5);
         t.Tune(s, [](LevelData& l) { l.SetDmgInc(D("0.25")); });
         // The growth runs 0.1, 0.2, 0.25, 0.25: the third activation reaches the cap and the
         // fourth must not pass it, so the damage is 100 x 1.25 = 125.
         for (int i = 0; i < 4; ++i) s->Action();
         return DamageAt(s, t.Common());
     },
     125},
};

// These rows read intervals in seconds. The base attack interval is 1, so the expected numbers
// show the divisors directly.
const std::vector<RuleCase> kIntervals = {
    {"an Archer's attack-speed increase counts twice on its attack interval",
     [](KindRuleTest& t) {
         // The interval is divided by 1 + 0.25 twice: 1 / 1.25 / 1.25 = 0.64. Dividing once would
         // give 0.8.
         auto* a = t.Kind<Archer>(UnitName::archer, 5);
         t.Tune(a, [](LevelData& l) { l.SetAtkSpeedInc(D("0.25")); });
         return a->GetAtkInterval();
     },
     0.64},
    {"and once on its activation interval",
     [](KindRuleTest& t) {
         auto* a = t.Kind<Archer>(UnitName::archer, 5);
         t.Tune(a, [](LevelData& l) {
             l.SetAtkSpeedInc(D("0.25"));
             // A base of 2 keeps this apart from the attack interval: 2 / 1.25 = 1.6, divided a
             // single time.
             l.SetActivationInr(D("2"));
         });
         return a->baseData.ActivationInr().ToFloat();
     },
     1.6},
    {"a Ninja's attack-speed increase is 0 outside its buff",
     [](KindRuleTest& t) {
         auto* n = t.Kind<Ninja>(UnitName::Ninja, 5);
         // Two readings are added into one number: an increase of 0 plus the undivided interval of
         // 1.
         return n->baseData.AtkSpeedInc().ToFloat() + n->GetAtkInterval();
     },
     1.0},
    {"and halves its interval during the buff (AtkSpeedInc 1)",
     [](KindRuleTest& t) {
         auto* n = t.Kind<Ninja>(UnitName::Ninja, 5);
         // The activation is called directly and no frame runs afterwards, so the buff is still on
         // when the interval is read: 1 / (1 + 1) = 0.5.
         n->Action();
         return n->GetAtkInterval();
     },
     0.5},
    {"three Kurds on a side: the active interval AtkInrIsActive",
     [](KindRuleTest& t) {
         // The Kurd being read stands first, so it has to switch to the active interval when the
         // third one arrives, not only at its own placement.
         auto* k = t.Kind<Kurd>(UnitName::Kurd, 5);
         t.Kind<Kurd>(UnitName::Kurd, 9);
         t.Kind<Kurd>(UnitName::Kurd, 12);
         return k->GetAtkInterval();
     },
     0.6},
    {"two Kurds: AtkInr",
     [](KindRuleTest& t) {
         auto* k = t.Kind<Kurd>(UnitName::Kurd, 5);
         t.Kind<Kurd>(UnitName::Kurd, 9);
         return k->GetAtkInterval();
     },
     1.0},
    {"a crazy Joker: AtkInr / (1 + HunterMode)",
     [](KindRuleTest& t) {
         auto* j = t.Kind<Joker>(UnitName::Joker, 5);
         t.Boss(true);
         return j->GetAtkInterval();
     },
     1.0 / 1.5},
    {"a Joker back from the boss phase: AtkInr",
     [](KindRuleTest& t) {
         auto* j = t.Kind<Joker>(UnitName::Joker, 5);
         t.Boss(true);
         // The end of the phase has to undo the factor; if it stayed, the result would be about
         // 0.67 instead of 1.
         t.Boss(false);
         return j->GetAtkInterval();
     },
     1.0},
    {"a Bruiser's attack-speed increase is folded in like any unit's",
     [](KindRuleTest& t) { return t.Kind<Bruiser>(UnitName::Bruiser, 5)->GetAtkInterval(); }, 1.0 / 1.5},
    {"an enraged Bruiser divides its interval once more",
     [](KindRuleTest& t) {
         // The normal interval is 1 / 1.5, about 0.67 s, and the rage divides it again to about
         // 0.44 s. The test of the rage on the game clock counts its shots by that figure.
         auto* b = t.Kind<Bruiser>(UnitName::Bruiser, 5);
         t.Boss(true);
         return b->GetAtkInterval();
     },
     1.0 / 1.5 / 1.5},
    {"a Drum next to a magic cauldron does not hurry its mana",
     [](KindRuleTest& t) {
         // The cauldron stands first, so the Drum's buff must reach a neighbour already on the
         // board. Scaling the increase by 100 makes both parts visible in one sum: an interval of
         // 6 plus 0.1 x 100 gives 16. An interval shortened to 6 / 1.1 would bring the sum down to
         // about 15.45.
         auto* c = t.Kind<MagicCauldron>(UnitName::magicCauldron, 5);
         t.Kind<Drum>(UnitName::drum, 4);
         return c->baseData.ActivationInr().ToFloat() + c->baseData.AtkSpeedInc().ToFloat() * 100;
     },
     6 + 10},  // the buff is on the cauldron's statistics but not on its interval
};

TEST_P(KindRuleTest, GivesItsNumberForTheStatisticsAndBoardState) {
    const RuleCase& c = GetParam();
    // The tolerance is there for intervals that pass through float and for quotients such as 1 /
    // 1.5, which have no exact binary form.
    EXPECT_NEAR(c.run(*this), c.expected, 1e-5) << c.what;
    // A row also fails when its arrangement logs an error, even if the number happens to match.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

// Both tables run through the same test body; the prefixes Damage and Intervals keep their cases
// apart in the test names.
INSTANTIATE_TEST_SUITE_P(Damage, KindRuleTest, ::testing::ValuesIn(kDamage));
INSTANTIATE_TEST_SUITE_P(Intervals, KindRuleTest, ::testing::ValuesIn(kIntervals));

// ---- Bullets and sequences on the running board ---------------------------------------------------

class DamageKindsTest : public test::KindFixture {
protected:
    // The large default health leaves the enemy far from death at the damages used here, which
    // stay in the hundreds.
    Enemy* Common(int32_t health = 100000) { return Standing(health, kOnRoute); }
    // The one bullet of the pool in flight.
    template <class T>
    T* OnlyFlying(const std::string& pool) {
        std::vector<T*> all = Flying<T>(pool);
        // A wrong count is reported but doesn't stop the test. With no bullet the result is null,
        // so callers assert on it before they read its fields.
        EXPECT_EQ(all.size(), 1u) << pool;
        return all.empty() ? nullptr : all.front();
    }
    // Deactivates every bullet of the pool, so the next shot is the only one.
    void Clear(const std::string& pool) {
        for (Bullet* b : Flying<Bullet>(pool)) b->gameObject()->SetActive(false);
    }
};

// Each unit gets a cell of its own, and shots are told apart by their pool. No frames are stepped
// here, so the values are read as they were when the bullet was fired.
TEST_F(DamageKindsTest, EachKindFiresItsOwnBulletWithItsOwnValues) {
    Enemy* common = Common();
    // The boss is needed for the Executioner, whose bullet carries a different kill percentage for
    // each kind of target.
    Enemy* boss = Standing(100000, {-3.4f, -2}, true, EnemyType::BossDiv);

    ShootAt(Put<FireMage>(UnitName::fireMage, 1), common);
    auto* ball = OnlyFlying<BulletExplosion>("BulletExplosion_fireMage");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Damage, 125);
    EXPECT_EQ(ball->AreaDamage, 50);

    auto* axe = Put<Executioner>(UnitName::Executioner, 2);
    ShootAt(axe, common);
    ShootAt(axe, boss);
    std::vector<BulletKillHitPercent*> axes = Flying<BulletKillHitPercent>("BulletKillHitPercent");
    ASSERT_EQ(axes.size(), 2u);
    // Each axe is matched by its target and not by its place in the list, so the order in which
    // the pool returns them doesn't matter.
    for (auto* a : axes) EXPECT_EQ(a->killHitPercent, D(a->Target.get() == boss ? "0.03" : "0.1"));

    ShootAt(Put<LightningMage>(UnitName::lightningMage, 3), common);
    auto* bolt = OnlyFlying<BulletContinuous>("BulletLightningMage");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->Damage, 60);
    EXPECT_EQ(bolt->lightningDamage, 100);
    EXPECT_EQ(bolt->countTarget, 3);
    EXPECT_EQ(bolt->effectType, EffectType::LightningMage);

    // One chained enemy per merge level, plus one.
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        // The first round's bullet is still in flight, and OnlyFlying would count two in the
        // second round without this.
        Clear("BulletContinuousThunderer");
        // The cell is derived from the level, which gives cells 4 and 6, both free. Level 0 must
        // chain to 1 enemy and level 2 to 3.
        ShootAt(Put<Thunderer>(UnitName::Thunderer, 4 + level, true, level), common);
        auto* thunder = OnlyFlying<BulletContinuous>("BulletContinuousThunderer");
        ASSERT_NE(thunder, nullptr);
        EXPECT_EQ(thunder->countTarget, level + 1);
        EXPECT_EQ(thunder->effectType, EffectType::LightningMage);
    }

    // The catapult's stone flies at its target on the activation's event, with Dmg and StunDur.
    auto* catapult = Put<Catapult>(UnitName::Catapult, 7);
    catapult->currentTarget = common;
    // The activation's work is called directly, so neither its interval nor its clip has to play.
    // The target must be set first, since no aiming step has chosen one.
    catapult->ActionWork();
    auto* stone = OnlyFlying<BulletExplosionCatapult>("BulletExplosionCatapult");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->AreaDamage, 200);
    EXPECT_FLOAT_EQ(stone->stunDuration, 0.5f);

    // Plain kinds fire their standard bullet with Dmg.
    for (auto [kind, cell, dmg] : {std::tuple{UnitName::reaper, 8, 160}, std::tuple{UnitName::Thrower, 9, 60}}) {
        // The base class is enough here because only the shared firing behaviour is used.
        ShootAt(Put<UnitAttack>(kind, cell), common);
        // The pool's name is put together from the kind's text, so the two have to agree exactly.
        Bullet* shot = OnlyFlying<Bullet>("Bullet_" + EnumText::Name(kind));
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->Damage, dmg);
    }
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

// All units are set up before the first shot, because being active depends on the whole board: the
// count of Kurds, the odd count of Pyrotechnics and the boss phase.
TEST_F(DamageKindsTest, TheActiveKindsFireExplosionsAndOthersTheirStandardBullet) {
    Enemy* common = Common();
    struct Case {
        const char* what;
        UnitAttack* unit;
        const char* pool;
        int32_t damage;
        // Zero stands for a bullet that has no area damage at all.
        int32_t area;
    };
    auto* kurd = Put<Kurd>(UnitName::Kurd, 1);
    Put<Kurd>(UnitName::Kurd, 2);
    Put<Kurd>(UnitName::Kurd, 3);  // three Kurds: active
    // The stack is written directly instead of being grown by attacks: 125 x (1 + 0.2) = 150.
    kurd->dmgPlus = D("0.2");
    auto* pyro = Put<Pyrotechnic>(UnitName::Pyrotechnic, 4);  // one: active
    auto* bruiser = Put<Bruiser>(UnitName::Bruiser, 5);
    match->BossTime(true);  // enraged for the phase
    // Cells are numbered per side, so cell 1 is free here although the player has a Kurd on its
    // own cell 1. The player's three Kurds must not make this one active.
    auto* calmKurd = Put<Kurd>(UnitName::Kurd, 1, false);
    const std::vector<Case> cases = {
        {"an active Kurd: Dmg x (1 + stack) both ways", kurd, "BulletExplosion_Kurd", 150, 150},
        {"an active Pyrotechnic: its damage both ways", pyro, "BulletExplosion_Pyrotechnic", 150, 150},
        {"an enraged Bruiser: Dmg + DmgInc both ways", bruiser, "BulletExplosion_Bruiser", 175, 175},
        {"a lone opponent's Kurd: its standard bullet", calmKurd, "Bullet_Kurd", 125, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An opponent's unit gets a fresh enemy on its own route; the player's units share the
        // common one.
        ShootAt(c.unit, c.unit->IsPlayer ? common : Standing(100000, kOnOppRoute, false));
        auto* shot = OnlyFlying<Bullet>(c.pool);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->Damage, c.damage);
        // The cast separates the bullet types: a standard bullet is no BulletExplosion, yields
        // null and so compares as area 0.
        auto* burst = dynamic_cast<BulletExplosion*>(shot);
        EXPECT_EQ(burst ? burst->AreaDamage : 0, c.area);
    }
    EXPECT_TRUE(Shown(kurd, UnitKindTemplates::kLookAbility));
    EXPECT_FALSE(Shown(calmKurd, UnitKindTemplates::kLookAbility));
}

// The timeline is measured from the start of the rage: rage from 0 to 15 s, rest from 15 to 20 s,
// then normal again until the loop ends at 21 s.
TEST_F(DamageKindsTest, ABruiserRagesOnACrowdedRouteThenRestsAndNeverRollsMeanwhile) {
    auto* bruiser = Put<Bruiser>(UnitName::Bruiser, 5);
    // A chance of 1 makes each permitted roll succeed, so a Bruiser that stays calm shows that no
    // roll took place.
    Tune(bruiser, [](LevelData& l) { l.SetEnrageChance(D("1")); });
    for (int i = 0; i < 4; ++i) Common();
    EXPECT_FALSE(bruiser->IsActiveAbility);  // 4 enemies: below the designer's 5
    // The clock is read just before the fifth enemy appears, because that arrival starts the rage
    // and every later time is relative to it.
    const float t0 = engine::Time::time();
    Common();
    EXPECT_TRUE(bruiser->IsActiveAbility);
    EXPECT_TRUE(Shown(bruiser, UnitKindTemplates::kLookAbility));

    // A later crowd neither restarts the rage nor rolls while the Bruiser rests.
    RunUntil(t0 + 10);
    // This sixth enemy comes 10 s into the rage. If it restarted the rage, the end would move from
    // 15 s to 25 s and the checks for the rest would fail.
    Common();
    int rageShots = 0, tiredClips = 0, restingShots = 0;
    bool wasAttacking = false;
    float lastClipTime = 0;
    // Counting begins at 10 s, so the shots of the rage's first 10 s are not included.
    while (engine::Time::time() < t0 + 21) {
        scene.Step(0.02f);
        const float t = engine::Time::time() - t0;
        const std::string state = bruiser->Animator->currentStateName();
        const bool attacking = state == "enrageAttack" || state == "attack";
        // A tick starts its clip afresh, also over the one still playing.
        const bool started = attacking && (!wasAttacking || bruiser->Animator->stateTime() < lastClipTime);
        // The clip's time is stored after the comparison above, which needs the previous frame's
        // value: a smaller time than last frame means the clip has started again.
        lastClipTime = bruiser->Animator->stateTime();
        if (started) {
            if (t < 15) ++rageShots;
            // The 0.05 s margins at 15 and 20 s leave room for waits that end on the next 0.02 s
            // frame. Frames inside the margins are not checked for rest.
            if (t > 15.05f && t < 19.95f) ++restingShots;
            EXPECT_EQ(state, t < 15 ? "enrageAttack" : "attack") << t;
        }
        wasAttacking = attacking;
        if (t > 15.05f && t < 19.95f) {
            EXPECT_TRUE(bruiser->IsTired) << t;
            EXPECT_FALSE(bruiser->IsActiveAbility) << t;
            tiredClips += state == Bruiser::KEY_ANIM_TIRED;
            // The window is wider than two frames, so more than one enemy is added. That doesn't
            // matter, since the route is crowded already and the point is that arrivals during the
            // rest have no effect.
            if (t > 16 && t < 16.05f) {
                Common();  // crowded, but tired: no roll
                EXPECT_TRUE(Shown(bruiser, UnitKindTemplates::kLookOff));
            }
        }
    }
    EXPECT_GT(tiredClips, 0);
    EXPECT_EQ(restingShots, 0);
    // The loop sees 5 s of rage, and 5 / 0.444 is about 11.25, hence at least 11 starts.
    EXPECT_GE(rageShots, 11);  // every 0.44 s over the last 5 s of the rage
    EXPECT_FALSE(bruiser->IsTired);
    // The route is still crowded after the rest, yet the Bruiser stays calm: the roll comes with
    // an enemy's arrival, and none arrives after 20 s.
    EXPECT_FALSE(bruiser->IsActiveAbility);
    EXPECT_FALSE(Shown(bruiser, UnitKindTemplates::kLookOff));
}

TEST_F(DamageKindsTest, ABossPhaseEnragesABruiserForItsWholeLengthAndEndsWithoutRest) {
    struct Case {
        const char* what;
        float rageFor;  // seconds of a rolled rage before the phase (-1: none)
    };
    // The three values put the Bruiser in each state it can be in when the phase begins: never
    // rolled, 3 s into a 15 s rage, and 17 s after the roll, which is inside the rest from 15 to
    // 20 s.
    const std::vector<Case> cases = {{"calm", -1}, {"enraged", 3}, {"tired", 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* bruiser = Put<Bruiser>(UnitName::Bruiser, 5);
        Tune(bruiser, [](LevelData& l) { l.SetEnrageChance(D("1")); });
        if (c.rageFor >= 0) {
            // The enemy count is passed in directly, so no enemies have to stand on the route.
            // Five is the lowest count that allows a roll.
            bruiser->CheckCountEnemyActive(5);
            Run(c.rageFor);
        }
        match->BossTime(true);
        EXPECT_TRUE(bruiser->IsActiveAbility);
        EXPECT_FALSE(bruiser->IsTired);
        // A rolled rage and its rest take 20 s together, so a timer left over from before the
        // phase would run out within these 30 s and end the rage early.
        Run(30);  // far beyond a rolled rage
        EXPECT_TRUE(bruiser->IsActiveAbility);
        // A crowd during the phase, with a certain roll, must not leave a rage of its own behind:
        // the checks after the phase expect a calm Bruiser.
        bruiser->CheckCountEnemyActive(10);
        match->BossTime(false);
        EXPECT_FALSE(bruiser->IsActiveAbility);
        EXPECT_FALSE(bruiser->IsTired);
        bruiser->OnSpawnEnemy(4);  // too few to roll
        // Another 20 s covers a full rage and rest, so any timer that outlived the phase would
        // show up here.
        Run(20);
        EXPECT_FALSE(bruiser->IsTired);
        EXPECT_FALSE(bruiser->IsActiveAbility);
        // The next round places its Bruiser on the same cell, which has to be free again.
        bruiser->Destroy(ActionCell::Destroy);
    }
    // Placed during a phase, a Bruiser joins it.
    match->BossTime(true);
    EXPECT_TRUE(Put<Bruiser>(UnitName::Bruiser, 6)->IsActiveAbility);
}

TEST_F(DamageKindsTest, AKurdsStackGrowsPerTickAtOneTargetUpToItsLimitAndRestartsOnANewOne) {
    Enemy* first = Common();
    // Distances are set by hand, since they decide which enemy the Kurd aims at: the one furthest
    // along.
    first->distance = 5;
    auto* kurd = Put<Kurd>(UnitName::Kurd, 5);
    Tune(kurd, [](LevelData& l) {
        l.SetDmg(100);
        l.SetDmgInc(D("0.1"));
        l.SetDmgIncLimit(D("0.3"));
    });
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        kurd->Attack();
        // The damage is read after each attack, so the first entry already holds one step of
        // growth: 100 x 1.1 = 110.
        seen.push_back(kurd->GetDamage());
    }
    Enemy* second = Standing(100000, {-3.4f, -2});
    second->distance = 9;  // now furthest along
    kurd->Attack();
    seen.push_back(kurd->GetDamage());
    EXPECT_EQ(kurd->currentTarget.get(), second);
    // A tick that aims at nothing still grows the stack for the last target.
    for (Enemy* e : {first, second}) e->Dead(true);
    kurd->Attack();
    seen.push_back(kurd->GetDamage());
    // The growth is 0.1, 0.2, 0.3, then held at the limit of 0.3. The new target resets it to 0.1,
    // and the tick without a target raises that to 0.2. A lone Kurd is not active, but its stack
    // counts all the same.
    EXPECT_EQ(seen, (std::vector<int32_t>{110, 120, 130, 130, 110, 120}));
}

TEST_F(DamageKindsTest, ATeslaChargesFromNeighbouringMergesAndLosesChargesWithMergeLevels) {
    // Merge level 2 leaves exactly two levels to lose before the later blow destroys the unit.
    auto* tesla = Put<Tesla>(UnitName::Tesla, 5, true, 2);
    // A maximum of 3 is reached by exactly the three neighbouring merges below.
    Tune(tesla, [](LevelData& l) { l.SetMaximumCharges(3); });
    Enemy* target = Common();
    auto label = [&] { return tesla->txtCountEnergy->text(); };
    EXPECT_EQ(label(), "");
    // A merge away from it adds nothing.
    ASSERT_TRUE(Spawn(UnitName::archer, 13)->Merge(Spawn(UnitName::archer, 14)));
    EXPECT_EQ(tesla->countEnergy, 0);
    // Merge results placed in its neighbour cells 4, 6 and 8 add one each.
    int dragged = 10;
    for (int neighbour : {4, 6, 8}) {
        Unit* a = Spawn(UnitName::archer, dragged++);
        Unit* b = Spawn(UnitName::archer, neighbour);
        // The unit from cells 10 to 12 is merged into the one on the neighbour cell, so the result
        // stands next to the Tesla.
        ASSERT_TRUE(a->Merge(b));
    }
    EXPECT_EQ(tesla->countEnergy, 3);
    EXPECT_EQ(label(), "3");
    EXPECT_TRUE(tesla->IsActiveAbility);
    EXPECT_TRUE(Shown(tesla, UnitKindTemplates::kLookAbility));
    tesla->AddEnergy();
    EXPECT_EQ(tesla->countEnergy, 3);  // never beyond the maximum

    ShootAt(tesla, target);
    ShootAt(tesla, target);  // shots use no charge
    std::vector<BulletContinuous*> chains = Flying<BulletContinuous>("BulletContinuous");
    // Two bullets in the chain pool show that the second shot was still a charged one. Without
    // full charges the shot would come from the Bullet_Tesla pool, as it does further down.
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0]->countTarget, 5);
    EXPECT_EQ(chains[0]->lightningDamage, tesla->baseData.Dmg());
    EXPECT_EQ(chains[0]->effectType, EffectType::Tesla);

    // Each lost level costs one charge: 3 - 2 = 1. That is below the maximum, so the ability ends
    // too.
    tesla->DownMerge(2);  // a boss takes two merge levels
    EXPECT_EQ(tesla->lvlMerge, 0);
    EXPECT_EQ(tesla->countEnergy, 1);
    EXPECT_EQ(label(), "1");
    EXPECT_FALSE(tesla->IsActiveAbility);
    ShootAt(tesla, target);
    EXPECT_EQ(Flying<Bullet>("Bullet_Tesla").size(), 1u);
    // Taking 5 from a single charge would give -4, so the count has to stop at 0 even while the
    // unit is being removed.
    tesla->DownMerge(5);  // more levels than it has: gone, and no charge below 0
    EXPECT_TRUE(tesla->IsDestroy);
    EXPECT_EQ(tesla->countEnergy, 0);
}

TEST_F(DamageKindsTest, AHunterKeepsItsPreyAndItsFirstBulletAtEachNewPreyHitsHarder) {
    Enemy* prey = Common();
    prey->distance = 2;
    auto* hunter = Put<Hunter>(UnitName::hunter, 5);  // Dmg 125, DmgInc 2
    // One call is one complete shot: Attack chooses or keeps the prey, then ShootBulletAtk fires
    // without waiting for the clip. It returns -1 if nothing was fired and retires the bullets, so
    // the next call reads only its own.
    auto shoot = [&] {
        hunter->Attack();
        hunter->ShootBulletAtk();
        std::vector<Bullet*> all = Flying<Bullet>("Bullet_hunter");
        int32_t dmg = all.empty() ? -1 : all.back()->Damage;
        for (Bullet* b : all) b->gameObject()->SetActive(false);
        return dmg;
    };
    // DmgInc multiplies the damage directly: 125 x 2 = 250, not 125 x (1 + 2).
    EXPECT_EQ(shoot(), 250);
    Enemy* ahead = Standing(100000, {-3.4f, -2});
    ahead->distance = 9;  // further along, but the hunter keeps its living prey
    EXPECT_EQ(shoot(), 125);
    EXPECT_EQ(hunter->currentTarget.get(), prey);
    // The prey has to die before the hunter changes target; the enemy further along did not draw
    // it away above.
    prey->Dead(true);
    EXPECT_EQ(shoot(), 250);  // new prey
    EXPECT_EQ(hunter->currentTarget.get(), ahead);
    EXPECT_EQ(shoot(), 125);
}

TEST_F(DamageKindsTest, ASentryGrowsATenthPerActivationToItsCapNeverTurnsAndKeepsItsGrowthOnAManaLevel) {
    auto* sentry = Put<Sentry>(UnitName::Sentry, 5);
    // The cap is no multiple of the 0.1 step, so the third activation must be cut from 0.3 to 0.25
    // instead of landing on the cap by itself.
    Tune(sentry, [](LevelData& l) { l.SetDmgInc(D("0.25")); });
    // The target stands well to the side, so a unit that turned towards it would end up with a
    // visibly different angle.
    Enemy* target = Standing(100000, {3.4f, -2});
    const engine::Vector3 facing = sentry->myBody->transform().eulerAngles();
    std::vector<std::string> growth;
    for (int i = 0; i < 4; ++i) {
        sentry->Action();
        // The growth and the active flag are recorded together to show that the ability switches
        // on only in the step that reaches the cap.
        growth.push_back(sentry->currentPlusDmg.ToString() + (sentry->IsActiveAbility ? " on" : " off"));
    }
    EXPECT_EQ(growth, (std::vector<std::string>{"0.1 off", "0.2 off", "0.25 on", "0.25 on"}));
    EXPECT_TRUE(Shown(sentry, UnitKindTemplates::kLookAbility));
    EXPECT_TRUE(board->GetCell(5)->effectCollection.count(EffectOnCell::SentryDmgInc));
    sentry->currentTarget = target;
    sentry->RotateToTarget();
    EXPECT_EQ(sentry->myBody->transform().eulerAngles().z, facing.z);

    // A mana level clears the active flag and the look but not the growth, so the two have to be
    // handled separately.
    sentry->ManaLvlUp(1);
    EXPECT_FALSE(sentry->IsActiveAbility);
    EXPECT_FALSE(Shown(sentry, UnitKindTemplates::kLookAbility));
    EXPECT_EQ(sentry->currentPlusDmg, D("0.25"));
    sentry->Action();  // already at the cap: the look comes back without growing
    EXPECT_TRUE(sentry->IsActiveAbility);
    // The expected value is worked out from the current Dmg, so it holds whatever the mana level
    // does to that statistic.
    EXPECT_EQ(sentry->GetDamage(), (Decimal(sentry->baseData.Dmg()) * D("1.25")).ToInt32());
}

// The expected times add up as 10, 10 + 4 = 14, 14 + 10 = 24 and 24 + 4 = 28. If the activation
// timer kept running during the buff, the second start would come at 20 s.
TEST_F(DamageKindsTest, ANinjasBuffPausesItsActivationsAndTheNextComesAFullIntervalAfterIt) {
    auto* ninja = Put<Ninja>(UnitName::Ninja, 5);  // activation every 10 s, buff 4 s, AtkSpeedInc 1
    Common();
    const float t0 = engine::Time::time();
    std::vector<float> starts, ends;
    bool was = false;
    while (engine::Time::time() < t0 + 30) {
        scene.Step(0.02f);
        // Only changes of state are recorded: a switch to active goes into the starts, a switch
        // back into the ends.
        if (ninja->IsActiveAbility != was)
            (ninja->IsActiveAbility ? starts : ends).push_back(engine::Time::time() - t0);
        was = ninja->IsActiveAbility;
        if (ninja->IsActiveAbility) {
            EXPECT_EQ(ninja->keyAttack, "attackIsActive");
            EXPECT_FLOAT_EQ(ninja->GetAtkInterval(), 0.5f);
            EXPECT_TRUE(ninja->Animator->GetBool(Ninja::kIdleActive));
        } else {
            EXPECT_EQ(ninja->keyAttack, "attack");
        }
    }
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    // Each wait resumes on the first 0.02 s frame at or after its end, so chained waits drift by
    // up to a frame each.
    EXPECT_NEAR(starts[0], 10, 0.05);
    EXPECT_NEAR(ends[0], 14, 0.05);
    EXPECT_NEAR(starts[1], 24, 0.1);  // a full interval after the buff ended
    EXPECT_NEAR(ends[1], 28, 0.1);
    // The second buff ended at about 28 s, so this starts a new one by hand. Destroying the unit
    // in the middle of it must stop the coroutine as well.
    ninja->Action();
    ninja->Destroy(ActionCell::Destroy);
    EXPECT_FALSE(ninja->IsRunning(ninja->buffCoro));
}

// The base damage is 100, so a bonus of 1 to 4 gives 101 to 104, with both ends included and a
// bonus of 0 excluded.
TEST_F(DamageKindsTest, ARoguesBonusIsUniformFromOneToItsSidesCriticalDamage) {
    auto* rogue = Put<Rogue>(UnitName::Rogue, 5);
    match->Player->CriticalDamage = 4;
    std::set<int32_t> seen;
    // With four equally likely values, the chance that 200 draws miss one of them is about 4 x
    // 0.75^200, below 1e-24, so the comparison of the full set is stable.
    for (int i = 0; i < 200; ++i) seen.insert(rogue->GetDamage());
    EXPECT_EQ(seen, (std::set<int32_t>{101, 102, 103, 104}));
    // The limit is changed after placement and must be read anew for each shot. At 0 the range
    // from 1 to the limit is empty, so the draw has to be left out.
    match->Player->CriticalDamage = 0;
    EXPECT_EQ(rogue->GetDamage(), 100);  // no critical damage: no bonus
}

}  // namespace
