#pragma once
// The board fixture with the enemies' side of a match (MatchScene with enemies): the shipped enemy
// table and templates, the pools, both routes with their end points, the player-side spawner, a
// profile whose critical percentage the player's hits use, both sides started with 100 mana and the
// match running. A derived fixture may ask for the wave side too (`setup.withWaves`) first.
#include <gtest/gtest.h>

#include "battle/BoardFixture.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/ObjectPooler.h"
#include "battle/actors/Boss.h"
#include "battle/actors/EndPoint.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "shell/Authorization.h"

namespace test {

class EnemyFixture : public BoardFixture {
protected:
    void SetUp() override;

    // A record of the kind with the given walking speed, health and hearts taken.
    static game::EnemyDate Record(game::EnemyType type, const char* speed, int32_t health, int32_t damage = 1,
                                  int32_t mana = 10);
    // A pooled enemy of the player's (or the opponent's) route, alive with `record`, at the side's
    // route start and registered.
    game::Enemy* Place(const game::EnemyDate& record, bool isPlayer = true);
    // Active copies of a pool.
    int ActiveIn(const char* pool) const;
    game::EnemyCollectionHandler& PlayerRegistry() const { return *match->EnemyCollectionHandler; }
    game::EnemyCollectionHandler& OppRegistry() const { return *opp->EnemyCollectionHandler; }
    engine::Vector2 At(const engine::Ref<engine::GameObject>& point) const { return point->transform().position(); }
    // Steps `seconds` of game time in frames of 0.02 s.
    void Run(float seconds) { scene.Run(seconds, 0.02f); }

    game::Authorization* auth = nullptr;
    game::EnemyAttackCtrl* spawner = nullptr;
};

}  // namespace test
