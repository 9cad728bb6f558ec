// Both boards of a running match, headless: plain archers on each side kill a stream of common
// enemies walking their own side's route, one 20-damage shot at a time, the one furthest along
// first, before any reaches the end.
#include <gtest/gtest.h>

#include <vector>

#include "battle/WaveCTRL.h"
#include "battle/actors/AttackFixture.h"
#include "engine/Time.h"

using namespace game;

namespace {

class AttackBoardTest : public test::AttackFixture {};

TEST_F(AttackBoardTest, ArchersOnBothBoardsKillAStreamOfCommonEnemiesInTheOrderTheyCame) {
    constexpr int kStream = 10;
    constexpr int32_t kHealth = 60;  // three archer shots
    constexpr float kEvery = 1.2f;
    for (bool isPlayer : {true, false})
        for (int cell : {4, 5, 6}) Attacker(UnitName::archer, cell, isPlayer);

    struct Walker {
        Enemy* enemy;
        uint32_t life;
        bool isPlayer;
        int index;
        bool dead = false;
    };
    std::vector<Walker> walkers;
    std::vector<int> killOrder[2];
    int badHealth = 0;
    const float t0 = engine::Time::time();
    int placed = 0;
    while (engine::Time::time() < t0 + kStream * kEvery + 8) {
        if (placed < kStream && engine::Time::time() >= t0 + placed * kEvery) {
            for (bool isPlayer : {true, false}) {
                Enemy* e = Place(Record(EnemyType::common, "1", kHealth), isPlayer);
                e->CanCritDmg = false;
                walkers.push_back({e, e->Life(), isPlayer, placed});
            }
            ++placed;
        }
        scene.Step(0.02f);
        for (Walker& w : walkers) {
            if (w.dead) continue;
            if (!w.enemy->IsLife(w.life)) {
                w.dead = true;
                killOrder[w.isPlayer ? 0 : 1].push_back(w.index);
                if (w.enemy->GetHealth() > 0) ++badHealth;  // left by the route's end, not killed
                continue;
            }
            if (w.enemy->GetHealth() % 20 != 0) ++badHealth;
        }
    }
    EXPECT_EQ(badHealth, 0);
    EXPECT_EQ(match->heart, 3);
    EXPECT_EQ(waves->GetCountKill(true), kStream);
    EXPECT_EQ(waves->GetCountKill(false), kStream);
    std::vector<int> inOrder;
    for (int i = 0; i < kStream; ++i) inOrder.push_back(i);
    EXPECT_EQ(killOrder[0], inOrder);
    EXPECT_EQ(killOrder[1], inOrder);
    EXPECT_EQ(PlayerRegistry().GetCount(), 0);
    EXPECT_EQ(OppRegistry().GetCount(), 0);
    EXPECT_EQ(log.Count(engine::Log::Level::Warning) + log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

}  // namespace
