// The status-effect and trap-throwing kinds on a running board: each effect kind marks its target
// at the tick and prefers enemies without its mark, the cold mage's first tick only chills,
// poison and venom are not renewed, and the three throwers plant their traps on their own route
// (the stasis and the trapper without attacking meanwhile).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/actors/Alchemist.h"
#include "battle/actors/AttackTemplates.h"
#include "battle/actors/BulletTrapDamag.h"
#include "battle/actors/BulletTrapKeep.h"
#include "battle/actors/BulletTrapTrapper.h"
#include "battle/actors/Chemist.h"
#include "battle/actors/ColdMage.h"
#include "battle/actors/KindFixture.h"
#include "battle/actors/PlagueDoctor.h"
#include "battle/actors/Poisoner.h"
#include "battle/actors/Stasis.h"
#include "battle/actors/Trapper.h"
#include "battle/actors/Vampire.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace game;

namespace {

// Decimals are made from text so that values such as 0.05 are exact and can be compared with ==,
// which a float literal would not allow.
Decimal D(const char* text) { return Decimal::Parse(text); }

// Adds a check of the route to the kinds' fixture, for traps planted at random points where no
// single position can be expected.
class StatusKindsTest : public test::KindFixture {
protected:
    // Whether `p` lies on one of the three legs of the side's route.
    bool OnRoute(engine::Vector2 p, bool isPlayer) const {
        // The route runs start, first corner, second corner, end. Its first and last legs are
        // vertical and the middle one horizontal, and each side has its own four points.
        const engine::Vector2 s = At(isPlayer ? match->startP : match->startPOpp);
        const engine::Vector2 a = At(isPlayer ? match->p1 : match->p1Opp);
        const engine::Vector2 b = At(isPlayer ? match->p2 : match->p2Opp);
        const engine::Vector2 e = At(isPlayer ? match->endP : match->endPOpp);
        // The ends may come in either order, since a leg can run up or down, left or right. The
        // slack of 1e-4 covers rounding at the ends.
        auto between = [](float v, float x, float y) {
            return v >= std::min(x, y) - 1e-4f && v <= std::max(x, y) + 1e-4f;
        };
        // The coordinate that stays fixed along a leg is compared exactly, so a planted point must
        // carry the leg's own value. The other one need only lie between the two corners.
        return (p.x == s.x && between(p.y, s.y, a.y)) || (p.y == a.y && between(p.x, a.x, b.x)) ||
               (p.x == b.x && between(p.y, b.y, e.y));
    }
};

TEST_F(StatusKindsTest, EachEffectKindMarksItsTargetAtTheTickAndPrefersEnemiesWithoutItsMark) {
    // A row puts the mark on one enemy by hand and leaves the tick to put it on another, with the
    // same test of the mark for both.
    struct Case {
        const char* what;
        UnitName kind;
        EffectUnit effect;
        std::function<void(Enemy*)> mark;       // puts the kind's mark on an enemy beforehand
        std::function<bool(Enemy*)> marked;     // whether the enemy carries the mark
        std::function<void(UnitAttack*)> tick;  // the tick that puts it
    };
    auto attack = [](UnitAttack* u) { u->Attack(); };
    const std::vector<Case> cases = {
        {"chemist: armour broken by ArmorDestruction", UnitName::chemist, EffectUnit::ArmorDestruction,
         [](Enemy* e) { e->SetArmorDestruction(D("0.01")); }, [](Enemy* e) { return e->IsArmorDestruction; }, attack},
        {"cold mage: slowed", UnitName::coldMage, EffectUnit::Freaz,
         [](Enemy* e) {
             for (int i = 0; i < 20; ++i) e->ColdMageSlow(D("0.2"));  // frozen at the cap
         },
         [](Enemy* e) { return e->isSlow; }, attack},
        {"poisoner: venom", UnitName::poisoner, EffectUnit::Venom, [](Enemy* e) { e->SetVenome(1); },
         [](Enemy* e) { return e->isVenom; }, attack},
        {"vampire: drained of mana", UnitName::Vampire, EffectUnit::TakeMana, [](Enemy* e) { e->TakedMana(1, 1); },
         [](Enemy* e) { return e->IsTakedMana; }, attack},
        {"plague doctor: poisoned at its activation", UnitName::plagueDoctor, EffectUnit::Poison,
         [](Enemy* e) { e->SetPotion(1, 1); }, [](Enemy* e) { return e->isPoison; },
         [](UnitAttack* u) { u->Action(); }},
    };
    // The attackers of earlier rows are not removed, so each new one gets a cell of its own: 1 to
    // 5 here and 6 to 9 below.
    int cell = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy* ahead = Standing(100000, {-3.4f, -2});
        // The marked enemy has walked further, 9 against 3. Choosing the one behind therefore
        // shows that the missing mark outweighs the distance.
        ahead->distance = 9;
        c.mark(ahead);
        Enemy* behind = Standing(100000, {-3.4f, -4});
        behind->distance = 3;
        UnitAttack* u = Attacker(c.kind, cell++);
        EXPECT_EQ(u->effectUnit, c.effect);
        // Guards the check after the tick: a mark already there would make that one pass by
        // itself.
        EXPECT_FALSE(c.marked(behind));
        c.tick(u);
        EXPECT_EQ(u->currentTarget.get(), behind);
        EXPECT_TRUE(c.marked(behind));  // at the tick, before any bullet has left
        EXPECT_TRUE(behind->bullets.empty());
        // Both are removed so that the next row, and the values below, meet no enemy that already
        // carries a mark.
        for (Enemy* e : {ahead, behind}) e->Dead(true);
    }
    // The values each kind puts.
    Enemy* e = Standing(100000, {-3.4f, -4});
    Attacker(UnitName::chemist, 6)->Attack();
    // A single application, so the factor equals the kind's own value and not a sum of several.
    EXPECT_EQ(e->FactorArmorDestruction, D("0.05"));
    Attacker(UnitName::coldMage, 7)->Attack();
    EXPECT_EQ(e->coldMageSlow, D("0.1"));
    Attacker(UnitName::plagueDoctor, 8)->Action();
    EXPECT_EQ(e->poisonDmg, 50);
    // Read after the earlier attackers have acted and right before the vampire's tick, so the
    // difference of 2 is what this drain has paid within 0.6 s.
    const int32_t before = mana->GetEnergy();
    Attacker(UnitName::Vampire, 9)->Attack();
    Run(0.6f);  // the drain pays out after its delay, then every ActivationInr seconds
    EXPECT_EQ(mana->GetEnergy(), before + 2);
}

TEST_F(StatusKindsTest, AColdMageOnlyChillsAFreshTargetAtItsFirstTickAndFiresFromTheSecond) {
    Enemy* target = Standing(100000, {-3.4f, -4});
    // Taken before the mage is placed, so its ticks fall at about 1.2, 2.4 and 3.6 s after t0, and
    // the checks sit around these.
    const float t0 = engine::Time::time();
    auto* mage = Put<ColdMage>(UnitName::coldMage, 5);  // every 1.2 s, Dmg 75
    RunUntil(t0 + 1.25f);
    EXPECT_TRUE(target->isSlow);
    EXPECT_FALSE(mage->canShootBullet);
    // Just short of the second tick. A bullet fired at the first would have had more than a second
    // to arrive, so full health means there was none.
    RunUntil(t0 + 2.35f);
    EXPECT_EQ(target->GetHealth(), 100000);  // the first tick fired nothing
    RunUntil(t0 + 3.5f);
    // The shot of the second tick at 2.4 s has landed and the third tick at 3.6 s has not come:
    // one hit of 75. By 4.7 s it is two, 150.
    EXPECT_EQ(target->GetHealth(), 100000 - 75);
    RunUntil(t0 + 4.7f);
    EXPECT_EQ(target->GetHealth(), 100000 - 150);
    EXPECT_TRUE(mage->canShootBullet);
}

TEST_F(StatusKindsTest, NeitherVenomNorARunningPoisonIsRenewed) {
    Enemy* target = Standing(100000, {-3.4f, -4});
    auto* weak = Put<Poisoner>(UnitName::poisoner, 1);
    auto* strong = Put<Poisoner>(UnitName::poisoner, 2);
    // The doses lie far apart, 3 and 500, so a single tick of the wrong one would show in the
    // health.
    Tune(weak, [](LevelData& l) { l.SetVenomDmg(D("3")); });
    Tune(strong, [](LevelData& l) { l.SetVenomDmg(D("500")); });
    weak->Attack();
    strong->Attack();
    // With no unmarked enemy about, the second poisoner still takes the marked one. The mark is a
    // preference and not a condition.
    EXPECT_EQ(strong->currentTarget.get(), target);
    // Both are removed before time runs, as their shots would take health too and hide the venom's
    // share.
    for (Unit* u : {static_cast<Unit*>(weak), static_cast<Unit*>(strong)}) u->Destroy(ActionCell::Destroy);  // no shots
    Run(Enemy::kVenomTick * 4 + 0.1f);               // four venom hits (each wait ends on a frame)
    // Four ticks of 3 make 12. The added 0.1 s allows for each wait ending a little late, and is
    // meant to stay short of a fifth tick.
    EXPECT_EQ(target->GetHealth(), 100000 - 4 * 3);  // the weak venom only

    auto* first = Put<PlagueDoctor>(UnitName::plagueDoctor, 3);
    auto* second = Put<PlagueDoctor>(UnitName::plagueDoctor, 4);
    Tune(second, [](LevelData& l) { l.SetTrapDmg(D("99")); });
    first->Action();
    second->Action();
    EXPECT_EQ(second->currentTarget.get(), target);
    // The first doctor's own 50 stands. The second, tuned to 99, picked the same target and
    // changed nothing.
    EXPECT_EQ(target->poisonDmg, 50);
}

TEST_F(StatusKindsTest, TheThrowersPlantTheirTrapsAtRandomPointsOfTheirOwnRoute) {
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player" : "opponent");
        // The sides use separate cells: 1, 4 and 7 for the player, 2, 5 and 8 for the opponent.
        const int cell = isPlayer ? 1 : 2;
        auto* alchemist = Put<Alchemist>(UnitName::alchemist, cell, isPlayer);
        // Action begins the throw and ActionWork, called by hand here in place of the clip, lets
        // the trap go. The random point is known after the first of the two.
        alchemist->Action();
        EXPECT_TRUE(OnRoute(alchemist->targetPoint, isPlayer));
        alchemist->ActionWork();

        auto* stasis = Put<Stasis>(UnitName::Stasis, cell + 3, isPlayer);
        stasis->Action();
        // Closed by Action and opened again by ActionWork. A throw that did not reach its second
        // half would leave the unit without attacks unless something else opened it.
        EXPECT_FALSE(stasis->canRunAttack);
        stasis->ActionWork();
        EXPECT_TRUE(stasis->canRunAttack);
        EXPECT_TRUE(OnRoute(stasis->targetPoing, isPlayer));

        auto* trapper = Put<Trapper>(UnitName::Trapper, cell + 6, isPlayer);
        trapper->Action();
        EXPECT_FALSE(trapper->canRunAttack);
        trapper->ActionWork();
        EXPECT_TRUE(trapper->canRunAttack);
    }
    // Collected after both sides have thrown, so a total of two means one flask for each
    // alchemist. No frame has passed, and the traps are still in flight.
    std::vector<BulletTrapDamag*> flasks = Flying<BulletTrapDamag>("BulletTrapDamag");
    ASSERT_EQ(flasks.size(), 2u);
    for (auto* f : flasks) {
        EXPECT_EQ(f->trapDamage, 60);
        EXPECT_FLOAT_EQ(f->duration, 3);
        // Each flask is checked against the route of the side it says it belongs to, so a trap
        // sent to the other side's route fails.
        EXPECT_TRUE(OnRoute(f->planting, f->IsPlayer));
    }
    std::vector<BulletTrapKeep*> keeps = Flying<BulletTrapKeep>("BulletTrapKeep");
    ASSERT_EQ(keeps.size(), 2u);
    for (auto* k : keeps) EXPECT_FLOAT_EQ(k->duration, 2);
    // Exactly two nets per throw, each at its own point, with the Trapper's values.
    std::vector<BulletTrapTrapper*> nets = Flying<BulletTrapTrapper>("BulletTrapTrapper");
    ASSERT_EQ(nets.size(), 4u);
    int players = 0;
    for (auto* n : nets) {
        // The bool adds 1 for a player's net, and the total of 2 out of 4 shows that each side
        // threw its own pair.
        players += n->IsPlayer;
        EXPECT_TRUE(OnRoute(n->planting, n->IsPlayer));
        EXPECT_EQ(n->Slow, D("0.2"));
        EXPECT_EQ(n->MaxSlow, D("0.5"));
        EXPECT_EQ(n->ArmorDestruction, D("0.05"));
        EXPECT_EQ(n->MaxArmorDestruction, D("0.3"));
        EXPECT_FLOAT_EQ(n->duration, 3);
    }
    EXPECT_EQ(players, 2);
    // Neighbours in the list are compared as the pair of one throw. Two nets on the same point
    // would mean that the random point was drawn once for both.
    EXPECT_FALSE(nets[0]->planting == nets[1]->planting);
    EXPECT_FALSE(nets[2]->planting == nets[3]->planting);
}

TEST_F(StatusKindsTest, StasisAndTrapperDoNotAttackFromTheStartOfTheirThrowUntilTheTrapLeaves) {
    Standing(100000, {-3.4f, -4});
    for (UnitName kind : {UnitName::Stasis, UnitName::Trapper}) {
        SCOPED_TRACE(static_cast<int>(kind));
        UnitAttack* u = Attacker(kind, kind == UnitName::Stasis ? 5 : 8);
        // Attacks every 0.2 s, a throw every 1.5 s whose trap leaves 0.45 s into the clip.
        Tune(u, [](LevelData& l) {
            l.SetAtkInr(D("0.2"));
            l.SetActivationInr(D("1.5"));
        });
        // Starts the attack and the throw side by side with the tuned times, so attack ticks keep
        // falling due while a throw is running.
        u->SetAttack();
        u->SetAction();
        const float t0 = engine::Time::time();
        const float release = AttackTemplates::TimingOf(kind).activationRelease;
        // Far enough back that nothing counts as throwing before the first throw: at t = 0 the
        // difference is already 10, well over the release time.
        float throwStart = -10;
        int attacksWhileThrowing = 0, throws = 0, attacksAfter = 0;
        float lastClip = 0;
        std::string lastState;
        while (engine::Time::time() < t0 + 3.2f) {
            scene.Step(0.02f);
            const float t = engine::Time::time() - t0;
            const std::string state = u->Animator->currentStateName();
            // A clip has begun when the state's name changes or when its time jumps back. The
            // second test is needed for attacks that follow each other under the same name.
            const bool started = state != lastState || u->Animator->stateTime() < lastClip;
            lastClip = u->Animator->stateTime();
            lastState = state;
            if (started && state == "activation") {
                throwStart = t;
                ++throws;
            }
            // Stops 0.01 s before the release, half a frame, so that rounding in the summed time
            // does not decide which side of it a frame falls on.
            const bool throwing = t - throwStart < release - 0.01f;
            // Checked on each frame: the flag is false exactly while a throw waits for its release
            // and true the rest of the time.
            EXPECT_EQ(u->canRunAttack, !throwing) << t;
            if (started && state == "attack") (throwing ? attacksWhileThrowing : attacksAfter)++;
        }
        // The throws begin at about 1.5 and 3.0 s, and the loop ends at 3.2 s, inside the second
        // one.
        EXPECT_EQ(throws, 2);
        EXPECT_EQ(attacksWhileThrowing, 0);
        // About sixteen ticks of 0.2 s fit into 3.2 s, and the throws block some 0.65 s of them.
        // Eight is a loose lower bound that still fails if attacks do not resume after a throw.
        EXPECT_GE(attacksAfter, 8);
        u->Destroy(ActionCell::Destroy);
    }
}

}  // namespace

namespace {

TEST_F(StatusKindsTest, AThrowerPutToSleepMidThrowGivesTheThrowUpAndAttacksAgainOnWaking) {
    Enemy* target = Standing(100000, {-3.4f, -4});
    for (UnitName kind : {UnitName::Stasis, UnitName::Trapper}) {
        SCOPED_TRACE(static_cast<int>(kind));
        UnitAttack* u = Attacker(kind, kind == UnitName::Stasis ? 5 : 8);
        u->Action();
        // Must hold first, or the true expected after waking would prove nothing.
        ASSERT_FALSE(u->canRunAttack);
        u->SetSleeped(true);  // the activation clip is dropped: its trap never leaves
        EXPECT_NE(u->Animator->currentStateName(), "activation");
        // Longer than the 0.45 s or so after which the trap would have left, so the release moment
        // passes while the unit sleeps.
        Run(1);
        u->SetSleeped(false);
        // ActionWork has not run, so the flag was opened by the sleep or the waking. Otherwise a
        // thrower interrupted this way would stand idle until its next throw.
        EXPECT_TRUE(u->canRunAttack);
        // Read after waking and anew for each kind, since both shoot at the same enemy and its
        // health is not restored in between.
        const int32_t before = target->GetHealth();
        Run(2.5f);  // the next attack ticks shoot again, long before the next throw
        EXPECT_LT(target->GetHealth(), before);
        u->Destroy(ActionCell::Destroy);
    }
}

}  // namespace
