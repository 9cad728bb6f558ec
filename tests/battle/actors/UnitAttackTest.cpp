// The attack and activation cycles of attacking units on the stepped game clock: the first tick one
// interval after placement, the release on the clip's event, skipped ticks that keep the rhythm,
// intervals and animator speed from the statistics, targeting by rule, the miss when the target
// died after aiming (in this life or a pooled enemy's earlier one), the instant-kill roll, shot
// sounds, route points for traps, and the attack rig of every attacking kind's template.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/AttackFixture.h"
#include "battle/actors/AttackTemplates.h"
#include "battle/actors/BoardTemplates.h"
#include "battle/actors/Bullet.h"
#include "battle/actors/ShootAudioSystem.h"
#include "battle/actors/UnitAttackCtrl.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/SilentAudio.h"
#include "engine/Time.h"

using namespace game;

namespace {

// Length of one stepped frame. The timings below are checked to within a frame or so, because
// state can only be seen to change between steps.
constexpr float kFrame = 0.02f;
constexpr float kSlack = 0.03f;  // a frame and a half of the 0.02 s frames

// Units come in two ways here: Attacker puts one in a board cell, while Loose builds one straight
// from a Card record, so that the statistics under test are the ones written in the test.
class UnitAttackTest : public test::AttackFixture {
protected:
    // Builds a record with a single level-1 entry. Numbers are passed as text and parsed to
    // Decimal, so 0.8 or 3.2 can be compared exactly. An interval of "0" means that the cycle does
    // not run at all.
    static UnitData Card(const char* atkInr, const char* activationInr = "0", const char* atkSpeedInc = "0") {
        UnitData r(UnitName::archer);
        r._target = Target::first;
        LevelData e;
        e.SetCardLvl(1);
        e.SetDmg(20);
        e.SetAtkInr(Decimal::Parse(atkInr));
        e.SetActivationInr(Decimal::Parse(activationInr));
        e.SetAtkSpeedInc(Decimal::Parse(atkSpeedInc));
        r._levelData.push_back(e);
        return r;
    }
    // A unit of the record off the board, animated like an archer.
    UnitAttack* Loose(const UnitData& record, bool isPlayer = true) {
        engine::GameObject* o = scene.CreateObject("Loose");
        // The animator is attached before the unit, so it is already there when Init runs. Init
        // alone starts the cycles, without a frame being stepped.
        o->AddComponent<engine::Animator>(AttackTemplates::Controller(UnitName::archer));
        auto* u = o->AddComponent<UnitAttack>();
        u->Init(isPlayer ? creator : opp->UnitCreator.get(), record, isPlayer, nullptr, 1, 0, 0);
        return u;
    }
    // True for as long as the clip plays, not just on the tick that started it. To count ticks,
    // look for the change from false to true.
    static bool Attacking(UnitAttack* u) { return u->Animator->currentStateName() == "attack"; }
    static float Speed(UnitAttack* u) { return u->Animator->GetFloat("speed"); }
};

// Brackets each stage from both sides: not yet one slack before it is due, and done one slack
// after. That covers the tick at 1 s and then the bullet leaving at 1 s plus the clip's release
// time.
TEST_F(UnitAttackTest, TheFirstShotComesOneIntervalAfterPlacementAndLeavesOnTheReleaseEvent) {
    Enemy* target = Standing(1000, {-3.4f, -4});
    const float t0 = engine::Time::time();
    UnitAttack* archer = Attacker(UnitName::archer, 5);
    const float release = AttackTemplates::TimingOf(UnitName::archer).attackRelease;

    RunUntil(t0 + 1 - kSlack);
    EXPECT_FALSE(Attacking(archer));
    RunUntil(t0 + 1 + kSlack);
    EXPECT_TRUE(Attacking(archer));
    EXPECT_EQ(archer->currentTarget.get(), target);
    EXPECT_EQ(ActiveIn("Bullet_archer"), 0);  // the clip has not reached its release yet
    RunUntil(t0 + 1 + release - kSlack);
    EXPECT_EQ(ActiveIn("Bullet_archer"), 0);
    RunUntil(t0 + 1 + release + kSlack);
    EXPECT_EQ(ActiveIn("Bullet_archer"), 1);

    // Just short of the second tick at 2 s, so exactly one shot can have landed: 1000 - 100 = 900.
    // In the same way, 2.95 s lies before the third tick and allows two.
    RunUntil(t0 + 1.95f);
    EXPECT_EQ(target->GetHealth(), 900);  // one card-level-1 archer shot: Dmg 100
    EXPECT_EQ(ActiveIn("Bullet_archer"), 0);
    RunUntil(t0 + 2.95f);
    EXPECT_EQ(target->GetHealth(), 800);
}

TEST_F(UnitAttackTest, SkippedTicksKeepTheRhythmAndAStoppedMatchStopsEveryUnit) {
    // Enough health to outlast four archers at 100 a shot, so a missing tick can never be blamed
    // on a missing target.
    Standing(1000000, {-3.4f, -4});
    const float t0 = engine::Time::time();
    struct Case {
        const char* what;
        int cell;
        float from, to;  // the state lasts over this window after placement
        std::vector<float> ticks;
    };
    // A skipped tick costs its whole interval and is not made up when the state ends. The stun
    // from 0.5 to 1.5 s swallows the tick at 1, and the next one comes at 2, not at 1.5.
    const std::vector<Case> cases = {
        {"undisturbed", 1, 0, 0, {1, 2, 3}},
        {"stunned", 2, 0.5f, 1.5f, {2, 3}},
        {"asleep", 3, 1.5f, 2.5f, {1, 3}},
        {"put to sleep", 4, 0.5f, 1.5f, {2, 3}},
    };
    std::vector<UnitAttack*> units;
    for (const Case& c : cases) units.push_back(Attacker(UnitName::archer, c.cell));
    // The index picks the call, so the order of the cases above must match these branches.
    auto set = [&](size_t i, bool on) {
        if (i == 1) units[i]->Stun(on);
        if (i == 2) units[i]->SetSleep(on);
        if (i == 3) units[i]->SetSleeped(on);
    };
    // A tick is recorded in the frame where a unit enters the attack state. This needs the clip to
    // end before the next tick, or two ticks would merge into one.
    std::vector<std::vector<float>> seen(cases.size());
    std::vector<bool> was(cases.size(), false);
    // Runs past the third tick, which may come as late as about 3.06 s, and stops well before the
    // fourth.
    while (engine::Time::time() < t0 + 3.2f) {
        const float t = engine::Time::time() - t0;
        // Repeats the call every frame, not just when the state changes, so setting the same value
        // again must not disturb the rhythm. The undisturbed unit at index 0 is left out.
        for (size_t i = 1; i < cases.size(); ++i) set(i, t >= cases[i].from && t < cases[i].to);
        scene.Step(kFrame);
        for (size_t i = 0; i < cases.size(); ++i) {
            bool now = Attacking(units[i]);
            if (now && !was[i]) seen[i].push_back(engine::Time::time() - t0);
            was[i] = now;
        }
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Must stop the test on a mismatch, because the loop below uses the index of a seen tick
        // to read the expected ones.
        ASSERT_EQ(seen[i].size(), cases[i].ticks.size());
        // Each wait starts in the frame its tick ran, so a tick may lag by one frame per cycle.
        for (size_t k = 0; k < seen[i].size(); ++k) {
            EXPECT_GE(seen[i][k], cases[i].ticks[k] - 1e-3f);
            // The allowance grows with the count: the first tick may be 0.02 s late, the third
            // 0.06 s.
            EXPECT_LE(seen[i][k], cases[i].ticks[k] + kFrame * cases[i].ticks[k] + 1e-3f);
        }
    }

    match->isGamePlay = false;
    int ticks = 0;
    // 150 frames are 3 s, in which each unit would have ticked about three more times. Keeping the
    // old values in was stops a clip still playing from the last tick being counted as a new one.
    for (int f = 0; f < 150; ++f) {
        scene.Step(kFrame);
        for (size_t i = 0; i < units.size(); ++i) {
            bool now = Attacking(units[i]);
            ticks += now && !was[i];
            was[i] = now;
        }
    }
    EXPECT_EQ(ticks, 0);
}

TEST_F(UnitAttackTest, IntervalsAndAnimatorSpeedFollowTheStatistics) {
    struct Case {
        const char *atkInr, *activationInr, *atkSpeedInc, *reduction;
        const char *wantAtk, *wantActivation;
        float speed;
    };
    // An increase divides the interval by 1 + increase: 1 / 1.25 = 0.8 and 4 / 1.25 = 3.2. A
    // reduction divides it by 1 - reduction: 1 / 0.8 = 1.25. Both together give 0.8 / 0.5 = 1.6.
    // The animator speed is the card's interval over the result, so 1 / 1.6 = 0.625 is raised to
    // the floor of 0.75.
    const Case cases[] = {
        {"1", "0", "0", "0", "1", "0", 1},
        {"1", "0", "0.25", "0", "0.8", "0", 1.25f},       // 25 % faster
        {"1", "4", "0.25", "0", "0.8", "3.2", 1.25f},     // both intervals shortened
        {"0", "4", "0.25", "0", "0", "3.2", 1.25f},       // the activation interval sets the pace
        {"1", "0", "0", "0.2", "1.25", "0", 0.8f},        // slowed by a fifth
        {"1", "0", "0", "0.5", "2", "0", 0.75f},          // never played slower than 0.75
        {"1", "0", "0.25", "0.5", "1.6", "0", 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atkInr << " " << c.activationInr << " +" << c.atkSpeedInc << " -"
                                        << c.reduction);
        UnitAttack* u = Loose(Card(c.atkInr, c.activationInr, c.atkSpeedInc));
        if (std::string(c.reduction) != "0") u->SetSpeedRediction(Decimal::Parse(c.reduction), 100);
        EXPECT_EQ(u->baseData.AtkInr(), Decimal::Parse(c.wantAtk));
        EXPECT_EQ(u->baseData.ActivationInr(), Decimal::Parse(c.wantActivation));
        EXPECT_FLOAT_EQ(u->GetAtkInterval(), Decimal::Parse(c.wantAtk).ToFloat());
        EXPECT_NEAR(Speed(u), c.speed, 1e-6);
        // Compares the text itself, so a zero interval in the table has to be spelled exactly "0".
        EXPECT_EQ(u->IsRunning(u->attackCoro), std::string(c.atkInr) != "0");
        EXPECT_EQ(u->IsRunning(u->actionCoro), std::string(c.activationInr) != "0");
        // With an increase of 0.25 a second pass must give 0.8 again, not 0.64. The rows with a
        // reduction also show that it survives the recomposition.
        u->SetData();  // recomposed from the card: the increase never accumulates
        EXPECT_EQ(u->baseData.AtkInr(), Decimal::Parse(c.wantAtk));
        u->DestroyUnit();
        EXPECT_FALSE(u->IsRunning(u->attackCoro));
        EXPECT_FALSE(u->IsRunning(u->actionCoro));
    }
    UnitAttack* u = Loose(Card("1", "0", "0.25"));
    EXPECT_FLOAT_EQ(u->GetAtkIntervalIncrese(), 0.64f);  // the already shortened 0.8 s once more
    EXPECT_EQ(u->GetDamageIncrese(), 20);
    // Without an attack interval the increased one is 0 as well.
    EXPECT_FLOAT_EQ(Loose(Card("0", "4"))->GetAtkIntervalIncrese(), 0);
}

TEST_F(UnitAttackTest, TheActivationCycleTicksOnItsOwnIntervalAndReleasesOnItsEvent) {
    // A catapult card attacks through its activation only: every 3 s, the enemy with most health
    // (its stone bursts within 1 unit of that enemy: the weak one stands further off).
    Enemy* weak = Standing(100, {-3.4f, -4.8f});
    // Stands 1.3 units from the weak enemy, outside the burst radius of 1, so the weak one keeps
    // its full 100 health.
    Enemy* strong = Standing(5000, {-3.4f, -3.5f});
    // Puts the weak enemy further along the route, so a unit aiming at the first enemy would pick
    // it, and only the health rule leads to the strong one.
    weak->distance = 5;
    const float t0 = engine::Time::time();
    UnitAttack* catapult = Attacker(UnitName::Catapult, 5);
    EXPECT_FALSE(catapult->IsRunning(catapult->attackCoro));
    const float release = AttackTemplates::TimingOf(UnitName::Catapult).activationRelease;
    RunUntil(t0 + 3 - kSlack);
    EXPECT_EQ(catapult->Animator->currentStateName(), "idle");
    RunUntil(t0 + 3 + kSlack);
    EXPECT_EQ(catapult->Animator->currentStateName(), "activation");
    EXPECT_EQ(catapult->currentTarget.get(), strong);
    RunUntil(t0 + 3 + release + kSlack);
    EXPECT_EQ(ActiveIn("BulletExplosionCatapult"), 1);
    // Late enough for the stone to land and well before the second activation at 6 s, so the
    // damage is that of one stone.
    RunUntil(t0 + 4.5f);
    EXPECT_EQ(strong->GetHealth(), 5000 - catapult->baseData.Dmg());
    EXPECT_EQ(weak->GetHealth(), 100);
}

TEST_F(UnitAttackTest, TargetsFollowTheCardsRuleOverTheUnitsOwnSide) {
    Enemy* furthest = Standing(50, {-3.4f, -4});
    Enemy* middle = Standing(300, {-3.4f, -3});
    Enemy* last = Standing(100, {-3.4f, -2});
    // A greater distance means further along the route, which is what Target::first goes by. The
    // health values rank the enemies differently, so the two rules cannot be confused.
    furthest->distance = 3;
    middle->distance = 2;
    last->distance = 1;
    UnitAttack* u = Attacker(UnitName::archer, 5);

    struct Case {
        Target rule;
        EffectUnit effect;
        Enemy* want;
    };
    furthest->SetVenome(1);
    const Case cases[] = {
        {Target::first, EffectUnit::None, furthest},
        {Target::first, EffectUnit::Venom, middle},  // the furthest one carries venom already
        {Target::MaxHealth, EffectUnit::None, middle},
        {Target::none, EffectUnit::None, nullptr},
    };
    // One unit serves all the cases, because Aim reads the rule and the effect afresh on each
    // call.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumText::Name(c.rule));
        u->myUnitData._target = c.rule;
        u->effectUnit = c.effect;
        EXPECT_EQ(u->Aim(), c.want);
    }
    u->myUnitData._target = Target::rnd;
    u->effectUnit = EffectUnit::None;
    std::set<Enemy*> drawn;
    // If each of the three is drawn a third of the time, the chance that 60 draws miss one of them
    // is below one in a billion. The set comparison also fails if a draw ever returns null.
    for (int i = 0; i < 60; ++i) drawn.insert(u->Aim());
    EXPECT_EQ(drawn, (std::set<Enemy*>{furthest, middle, last}));

    // The opponent's unit sees only the opponent's route, which is empty.
    UnitAttack* theirs = Attacker(UnitName::archer, 5, false);
    // Three enemies stand on the player's side at this point, so null here means that the sides
    // are kept apart, not that the board is empty.
    EXPECT_EQ(theirs->Aim(), nullptr);
    EXPECT_FALSE(theirs->AimAttack());
    Enemy* own = Standing(100, {3.4f, 4}, false);
    EXPECT_EQ(theirs->Aim(), own);
}

TEST_F(UnitAttackTest, ATargetThatDiesAfterAimingGetsAMissAndTheNextTickAimsAfresh) {
    Enemy* first = Standing(1000, {-3.4f, -4});
    Enemy* second = Standing(1000, {-3.4f, -3});
    first->distance = 2;
    const float t0 = engine::Time::time();
    UnitAttack* archer = Attacker(UnitName::archer, 5);
    RunUntil(t0 + 1.1f);
    ASSERT_EQ(archer->currentTarget.get(), first);
    // The death must reach the archer at once: the flag is checked without stepping a frame.
    first->Hit(5000, false);  // killed while the attack clip plays
    EXPECT_TRUE(archer->isDeadTarget);
    // Counted after the kill, so that only the burst of the failed bullet can add to it.
    const int misses = ActiveIn("Faild");
    RunUntil(t0 + 1.5f);
    EXPECT_EQ(ActiveIn("Faild"), misses + 1);  // the released bullet failed at once
    EXPECT_EQ(ActiveIn("Bullet_archer"), 0);
    // The shot aimed at the dead enemy must not pass to the second one. Only the tick at 2 s aims
    // again, clears the flag and costs the second enemy 100 health.
    RunUntil(t0 + 1.95f);
    EXPECT_EQ(second->GetHealth(), 1000);
    RunUntil(t0 + 2.95f);
    EXPECT_FALSE(archer->isDeadTarget);
    EXPECT_EQ(archer->currentTarget.get(), second);
    EXPECT_EQ(second->GetHealth(), 900);
}

TEST_F(UnitAttackTest, APooledEnemyBackInANewLifeIsATargetWhoseDeathIsHeardAgain) {
    Enemy* target = Standing(1000, {-3.4f, -4});
    const float t0 = engine::Time::time();
    UnitAttack* archer = Attacker(UnitName::archer, 5);
    RunUntil(t0 + 1.1f);
    target->Hit(5000, false);
    // The tick at 2 s finds nobody. The wait also lets the first burst go, so that the count of 1
    // at the end belongs to the second death alone.
    RunUntil(t0 + 2.5f);  // no tick without an enemy; the first miss burst is gone
    ASSERT_EQ(ActiveIn("Faild"), 0);
    // The same pooled object starts a new life before the next tick and dies during its clip.
    target->Init(Record(EnemyType::common, "1", 1000), true);
    target->MoveCtrl(false);
    target->CanCritDmg = false;
    PlayerRegistry().Add(target);
    RunUntil(t0 + 3.15f);
    ASSERT_TRUE(Attacking(archer));
    // The pointer is the same as in the first life, so the archer has to take it as a new target
    // and listen for its death once more.
    ASSERT_EQ(archer->currentTarget.get(), target);
    target->Hit(5000, false);
    EXPECT_TRUE(archer->isDeadTarget);
    RunUntil(t0 + 3.5f);
    EXPECT_EQ(ActiveIn("Faild"), 1);
    EXPECT_EQ(ActiveIn("Bullet_archer"), 0);
    // A bullet that fails must also leave the enemy's list, or the pooled object would carry it
    // into its next life.
    EXPECT_TRUE(target->bullets.empty());
}

TEST_F(UnitAttackTest, AnInstantKillIsRolledOnlyWithAChanceAndNeverAgainstABossKind) {
    UnitData card = Card("1");
    // A chance of 1 makes the roll certain, so CanKillHit and the separate shot below must agree,
    // and a false for the boss can come only from its kind.
    card._levelData[0].SetInstantKillChance(Decimal(1));
    UnitAttack* killer = Loose(card);
    Enemy* common = Standing(1000, {-3.4f, -4});
    Enemy* boss = Standing(1000, {-3.4f, -3}, true, EnemyType::BossDiv);
    // A loose unit has no bullet template until one is set. The shots are then fired directly,
    // without waiting for a tick or a clip.
    killer->bullet = AttackTemplates::StandardBullet(UnitName::archer);
    for (auto [target, want] : {std::pair{common, true}, std::pair{boss, false}}) {
        killer->currentTarget = target;
        EXPECT_EQ(killer->CanKillHit(), want);
        killer->ShootBulletAtk();
        ASSERT_EQ(target->bullets.size(), 1u);
        EXPECT_EQ(target->bullets.front()->canKillHit, want);
        // Takes the bullet off the target. The common enemy is shot again below and must then hold
        // exactly one.
        target->bullets.front()->Faild();
    }
    UnitAttack* plain = Loose(Card("1"));
    plain->bullet = killer->bullet;
    plain->currentTarget = common;
    plain->ShootBulletAtk();
    ASSERT_EQ(common->bullets.size(), 1u);
    EXPECT_FALSE(common->bullets.front()->canKillHit);
}

TEST_F(UnitAttackTest, OnlyThePlayersShotsAreHeardAndTheNinjaHasItsOwn) {
    std::shared_ptr<engine::SilentAudio> device = engine::Audio::UseSilent();
    engine::GameObject* audio = scene.CreateObject("AUDGanerate");
    audio->AddComponent<ShootAudioSystem>();
    audio->AddComponent<AUDGanerate>();
    scene.Step(kFrame);
    Standing(100000, {-3.4f, -4});
    Standing(100000, {3.4f, 4}, false);
    const float t0 = engine::Time::time();
    Attacker(UnitName::archer, 5, false);
    RunUntil(t0 + 1.5f);
    EXPECT_EQ(device->PlayCount("Fire1"), 0);
    // Placed at about 1.5 s, this archer ticks first at about 2.5 s and not again until 3.5 s. A
    // count of exactly 1 therefore also shows that the opponent's archer, still firing, stays
    // silent.
    Attacker(UnitName::archer, 5);
    RunUntil(t0 + 2.6f);
    EXPECT_EQ(device->PlayCount("Fire1"), 1);
    Attacker(UnitName::Ninja, 7);
    RunUntil(t0 + 4.6f);
    // At least one, so the check does not depend on how many shots fit into the 2 s.
    EXPECT_GE(device->PlayCount("NinjaBullet"), 1);
}

TEST_F(UnitAttackTest, RandomRoutePointsLieOnTheSidesRouteAndEveryLegIsDrawn) {
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player" : "opponent");
        UnitAttack* u = Attacker(UnitName::alchemist, 5, isPlayer);
        const engine::Vector2 s = At(isPlayer ? match->startP : match->startPOpp);
        const engine::Vector2 a = At(isPlayer ? match->p1 : match->p1Opp);
        const engine::Vector2 b = At(isPlayer ? match->p2 : match->p2Opp);
        const engine::Vector2 e = At(isPlayer ? match->endP : match->endPOpp);
        // Takes the ends in either order, since a leg may run towards smaller or greater
        // coordinates.
        auto between = [](float v, float x, float y) { return v >= std::min(x, y) && v <= std::max(x, y); };
        int legs[3] = {0, 0, 0};
        for (int i = 0; i < 300; ++i) {
            engine::Vector2 p = u->GetRandomPointInMap();
            // The route is two vertical legs joined by a horizontal one. The fixed coordinate is
            // compared exactly, so a point must copy it from the route unchanged. A corner counts
            // for the first leg that matches.
            if (p.x == s.x && between(p.y, s.y, a.y))
                ++legs[0];
            else if (p.y == a.y && between(p.x, a.x, b.x))
                ++legs[1];
            else if (p.x == b.x && between(p.y, b.y, e.y))
                ++legs[2];
            else
                ADD_FAILURE() << "off the route: " << p.x << ", " << p.y;
        }
        // With equal chances the count per leg has a standard deviation of about 8, so 60 lies
        // nearly five deviations below the mean of 100 and chance alone will hardly ever fail
        // this.
        for (int n : legs) EXPECT_GT(n, 60);  // about 100 each, however long the leg
    }
}

TEST_F(UnitAttackTest, EveryAttackingKindsTemplateCarriesItsRigAndClipsThatFitItsIntervals) {
    int attackers = 0;
    for (const std::string& name : units->NodeUnitData->unitTemplates) {
        SCOPED_TRACE(name);
        const UnitName kind = EnumText::TryParse<UnitName>(name).value();
        engine::GameObject* o = BoardTemplates::UnitTemplate(name).Instantiate();
        auto* u = o->GetComponent<UnitAttack>();
        if (kind == UnitName::drum || kind == UnitName::Hex) {
            EXPECT_EQ(u, nullptr);
            continue;
        }
        ASSERT_NE(u, nullptr);
        ++attackers;
        ASSERT_TRUE(u->Animator);
        EXPECT_EQ(u->Animator->gameObject(), u->myBody);
        // The clip events carry the relay's function names, so the relay sits on the animated body
        // and must point back to this very unit.
        auto* relay = u->myBody->GetComponent<UnitAttackCtrl>();
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(relay->codeUnit.get(), u);
        ASSERT_TRUE(u->Gun);
        EXPECT_EQ(u->bullet.name(), "Bullet_" + name);

        const LevelData& first = units->NodeUnitData->GetData(kind)->_levelData.front();
        const auto& controller = *u->Animator->controller();
        // Checks that a clip fires its event exactly once and strictly before its end; an event
        // placed at the very end does not count. A missing state ends only this check, and the
        // remaining states are still examined.
        auto once = [&](const char* state, const char* event, Decimal interval) {
            const engine::AnimatorState* s = controller.FindState(state);
            ASSERT_NE(s, nullptr) << state;
            int n = 0;
            for (const auto& e : s->events) n += e.function == event && e.time < s->length;
            EXPECT_EQ(n, 1) << state;
            // Played at the unit's own pace, the clip ends before its next tick.
            if (!interval.IsZero()) EXPECT_LT(s->length, interval.ToFloat()) << state;
        };
        // Every attack variant needs its own release event, or a unit in that state would play the
        // clip without shooting.
        for (const char* state : {"attack", "attackSecond", "attackIsActive", "enrageAttack"})
            once(state, UnitAttackCtrl::kAttack, first.AtkInr());
        once("activation", UnitAttackCtrl::kActivation, first.ActivationInr());
        engine::Destroy(o);
    }
    // Leaves out drum and Hex, which carry no UnitAttack. The fixed number also catches a template
    // list that came out empty or short, and has to change when an attacking kind is added.
    EXPECT_EQ(attackers, 35);
}

}  // namespace
