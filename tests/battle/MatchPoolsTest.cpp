// A seeded match against the bot takes every copy it uses from pools made while it loads: no pool
// is registered after the first frame, the pools made ahead are opened as the match asks for them,
// and the match plays as it does with pools made on demand (the pinned headless checksums).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/GameCTRL.h"
#include "battle/HeadlessMatch.h"
#include "battle/MatchScene.h"
#include "battle/ObjectPooler.h"
#include "battle/actors/Enemy.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace game;

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(MatchPoolsTest, ThePoolsMadeWhileTheMatchLoadsServeAWholeMatch) {
    engine::Random::InitState(1);
    engine::Time::Reset();
    {
        engine::Scene scene("Match");
        MatchObjects m = HeadlessMatch::Build(scene, Difficulty::normal);
        ASSERT_TRUE(m.ok);
        scene.Step(HeadlessMatch::kStep);  // both sides start at the end of the first frame
        ObjectPooler& pools = *m.pooler;
        const std::vector<std::string> atLoad = pools.keyPools;
        for (const char* name : {"playerbossdiv", "playerbosstribunal", "oppbossdiv", "oppbosstribunal", "hittext",
                                 "crithittext", "bullet_archer", "bullet_firemage", "bulletexplosion_firemage",
                                 "explosion", "faild"})
            EXPECT_TRUE(Has(atLoad, name)) << name;
        EXPECT_TRUE(pools.IsAhead(Enemy::KEYHITTEXT));

        int64_t steps = 0;
        while (m.match->isGamePlay && steps < HeadlessMatch::kStepLimit) {
            scene.Step(HeadlessMatch::kStep);
            ++steps;
        }
        EXPECT_FALSE(m.match->isGamePlay);
        EXPECT_EQ(pools.keyPools, atLoad);
        EXPECT_FALSE(pools.IsAhead(Enemy::KEYHITTEXT));  // opened by the first hit
        scene.Clear();
    }
    engine::Prefab::ClearRegistry();
}

}  // namespace
