// How enemies walk: the three legs of each route with the leftover carried over corners, the slows
// and their caps, stuns with their immunity, trap holds (and the life they belong to), the dash, and
// what the route end costs.
#include <gtest/gtest.h>

#include "battle/actors/EnemyFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

using namespace game;

namespace {

class EnemyMoveTest : public test::EnemyFixture {
protected:
    Enemy* Walker(const char* speed, bool isPlayer = true, int32_t damage = 1) {
        return Place(Record(EnemyType::common, speed, 100, damage, 10), isPlayer);
    }
    static engine::Vector2 Pos(const Enemy* e) { return e->transform().position(); }
};

TEST_F(EnemyMoveTest, AStepOverACornerCarriesItsLeftoverOntoTheNextLeg) {
    struct Case {
        bool isPlayer;
        int corner;  // legs passed before the step
        engine::Vector2 from, to, dir;
    };
    const Case cases[] = {
        {true, 0, {-3.4f, -1.04f}, {-3.34f, -1}, {1, 0}},
        {true, 1, {3.36f, -1}, {3.4f, -1.06f}, {0, -1}},
        {false, 0, {-3.4f, 1.04f}, {-3.34f, 1}, {1, 0}},
        {false, 1, {3.36f, 1}, {3.4f, 1.06f}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.isPlayer ? "player" : "opponent") << " corner " << c.corner + 1);
        Enemy* e = Walker("1", c.isPlayer);
        if (c.corner == 1) {
            e->curpointindex = 1;
            e->dir = {1, 0};
            e->target = At(c.isPlayer ? match->p2 : match->p2Opp);
        }
        e->transform().SetPosition({c.from.x, c.from.y, 0});
        scene.Step(0.1f);
        EXPECT_NEAR(Pos(e).x, c.to.x, 1e-4f);
        EXPECT_NEAR(Pos(e).y, c.to.y, 1e-4f);
        EXPECT_EQ(e->dir, c.dir);
        EXPECT_EQ(e->curpointindex, c.corner + 1);
        EXPECT_NEAR(e->distance, 0.1f, 1e-5f);
        e->Dead(false);
    }
}

TEST_F(EnemyMoveTest, AnEnemyWalksItsRouteAndCostsItsSideHeartsAtTheEnd) {
    std::vector<engine::Ref<engine::ui::Image>> icons;
    for (int i = 0; i < 3; ++i) icons.emplace_back(scene.CreateObject("Heart")->AddComponent<engine::ui::Image>());
    match->imgHeart = icons;
    waves->isEndTime = false;
    opp->InitEnemy();
    Enemy* e = Walker("2", true, 2);  // 4 + 6.8 + 4 = 14.8 route units: 7.4 s
    EXPECT_EQ(e->GetdirectionMoving(), DirectionOfMovement::ToUP);
    Run(3);
    EXPECT_EQ(e->GetdirectionMoving(), DirectionOfMovement::ToRight);
    Run(4.3f);
    EXPECT_FALSE(e->IsDead);
    EXPECT_EQ(e->GetdirectionMoving(), DirectionOfMovement::ToDown);
    EXPECT_GE(PlayerRegistry().GetFirst()->distance, 14.5f);
    Run(0.3f);
    EXPECT_TRUE(e->IsDead);
    EXPECT_EQ(match->heart, 1);
    EXPECT_EQ(icons[2]->color(), engine::Color::black());  // the last heart goes dark first
    EXPECT_EQ(icons[1]->color(), engine::Color::black());
    EXPECT_EQ(icons[0]->color(), engine::Color::white());
    EXPECT_EQ(mana->GetEnergy(), 110);       // it dies as a kill: its mana to its side
    EXPECT_EQ(waves->GetCountKill(true), 1);  // and the kill counts
    EXPECT_EQ(waves->enemyCollectionOPP.size(), 1u);

    Enemy* harmless = Walker("4", true, 0);
    Run(4);
    EXPECT_TRUE(harmless->IsDead);
    EXPECT_EQ(match->heart, 1);

    Enemy* theirs = Walker("4", false, 2);
    Run(4);
    EXPECT_TRUE(theirs->IsDead);
    EXPECT_EQ(opp->heart, 1);
    EXPECT_EQ(match->heart, 1);

    Walker("4", true, 1);
    Run(4);
    EXPECT_EQ(match->heart, 0);
    EXPECT_FALSE(match->isGamePlay);  // the last heart lost the match
    EXPECT_FALSE(match->winPlayer);
}

TEST_F(EnemyMoveTest, AfterTheMatchHasEndedTheRouteEndCostsNothing) {
    Enemy* e = Walker("2");
    Run(7.2f);  // inside the end's area, not on its point yet
    ASSERT_FALSE(e->IsDead);
    ASSERT_FALSE(objects.endPlayer->lsAllEnemy.empty());
    match->EndGame(2);
    EXPECT_TRUE(match->winPlayer);
    Run(0.1f);
    e->transform().SetPosition(engine::Vector3(At(match->endP)));
    match->isGamePlay = true;
    Run(0.5f);
    EXPECT_EQ(match->heart, 3);
    EXPECT_FALSE(e->IsDead);
    match->EndGame(0);  // a second end is ignored
    EXPECT_TRUE(match->winPlayer);
}

TEST_F(EnemyMoveTest, SlowsAddUpToTheirCapsAndNeverReverseTheWalk) {
    Enemy* e = Walker("2");
    e->ColdMageSlow(Decimal::Parse("0.3"));
    EXPECT_FALSE(e->IsFreaz);
    EXPECT_TRUE(e->objIce->activeSelf());
    e->ColdMageSlow(Decimal::Parse("0.3"));
    EXPECT_EQ(e->coldMageSlow, Decimal::Parse("0.5"));
    EXPECT_TRUE(e->IsFreaz);
    EXPECT_FLOAT_EQ(e->tmpSpeed, 1.0f);
    EXPECT_FLOAT_EQ(e->animator->GetFloat("speed"), 0.5f);
    EXPECT_TRUE(e->TraperSlow(Decimal::Parse("0.2"), Decimal::Parse("0.5")));
    EXPECT_FLOAT_EQ(e->tmpSpeed, 0.6f);  // 30 % of the kind's speed
    EXPECT_TRUE(e->TraperSlow(Decimal::Parse("0.6"), Decimal::Parse("0.7")));
    EXPECT_EQ(e->trapSlow, Decimal::Parse("0.7"));
    EXPECT_FALSE(e->TraperSlow(Decimal::Parse("0.1"), Decimal::Parse("0.7")));  // at its cap
    EXPECT_FLOAT_EQ(e->tmpSpeed, 0.0f);                                         // a full stop, not backwards
    const float before = e->distance;
    Run(1);
    EXPECT_FLOAT_EQ(e->distance, before);
    e->RemoveTraperSlow(Decimal(1));
    EXPECT_EQ(e->trapSlow, Decimal{});
    Run(1);
    EXPECT_NEAR(e->distance, before + 1.0f, 0.03f);
}

TEST_F(EnemyMoveTest, StunsHoldTheEnemyAndImmunityRunsOnRealTime) {
    Enemy* e = Walker("1");
    e->stun(1, true);
    EXPECT_TRUE(e->isStun);
    EXPECT_TRUE(e->objStun->activeSelf());
    const float held = e->distance;
    Run(0.9f);
    EXPECT_FLOAT_EQ(e->distance, held);
    Run(0.2f);
    EXPECT_FALSE(e->isStun);
    Run(3.9f);  // 5 s after the first stun: still immune to such stuns
    e->stun(1, true);
    EXPECT_FALSE(e->isStun);
    e->stun(0.5f);  // a stun that asks for no immunity is never ignored
    EXPECT_TRUE(e->isStun);
    Run(4.5f);  // past 9 s
    e->stun(1, true);
    EXPECT_TRUE(e->isStun);
    Run(1.2f);

    e->StunLight();
    EXPECT_TRUE(e->isStun);
    Run(3);
    e->StunLight();  // 3 s later: too soon
    EXPECT_FALSE(e->isStun);
    Run(1.1f);
    e->StunLight();
    EXPECT_TRUE(e->isStun);
}

TEST_F(EnemyMoveTest, TrapHoldsAndSlowsActOnlyOnTheLifeTheyCaught) {
    Enemy* e = Walker("1");
    const uint32_t first = e->Life();
    e->ApplyTrap(1, first);
    EXPECT_TRUE(e->isTrap());
    const float held = e->distance;
    Run(1);
    EXPECT_FLOAT_EQ(e->distance, held);
    EXPECT_TRUE(e->TraperSlow(Decimal::Parse("0.2"), Decimal::Parse("0.5"), first));

    e->Dead(false);
    e->Init(Record(EnemyType::common, "1", 100), true);  // the pooled object's next life
    EXPECT_FALSE(e->IsLife(first));
    EXPECT_EQ(e->countTrap, 0);
    EXPECT_EQ(e->trapSlow, Decimal{});  // no slow of the old trap on the new life
    e->ApplyTrap(-1, first);            // the old trap letting go leaves the new life alone
    e->RemoveTraperSlow(Decimal::Parse("0.2"), first);
    EXPECT_FALSE(e->TraperSlow(Decimal::Parse("0.2"), Decimal::Parse("0.5"), first));
    EXPECT_EQ(e->countTrap, 0);
    EXPECT_FLOAT_EQ(e->tmpSpeed, 1.0f);
    Run(1);
    EXPECT_NEAR(e->distance, 1.0f, 0.03f);
}

TEST_F(EnemyMoveTest, ADashGlidesHalfAUnitAlongTheRouteOverACorner) {
    Enemy* e = Walker("0");
    e->transform().SetPosition({-3.4f, -1.3f, 0});
    e->StartCoroutine(e->SkillJump());
    EXPECT_TRUE(e->WaitForSkiilJump);
    EXPECT_TRUE(e->DashJump->activeSelf());
    EXPECT_FLOAT_EQ(e->distance, 0.5f);
    EXPECT_EQ(e->dir, (engine::Vector2{1, 0}));  // the next leg begins at once
    Run(0.5f);
    EXPECT_FALSE(e->WaitForSkiilJump);
    EXPECT_FALSE(e->DashJump->activeSelf());
    EXPECT_NEAR(Pos(e).x, -3.2f, 1e-3f);
    EXPECT_NEAR(Pos(e).y, -1.0f, 1e-3f);

    Enemy* held = Walker("0");
    held->ApplyTrap(1);
    const engine::Vector2 start = Pos(held);
    held->StartCoroutine(held->SkillJump());
    Run(0.5f);
    EXPECT_EQ(Pos(held), start);  // a held enemy does not dash
    EXPECT_FLOAT_EQ(held->distance, 0);
}

}  // namespace
