// A headless match with every unit kind on both boards: four rounds of eleven kinds a side face a
// stream of common enemies on both routes, a boss phase with a boss on each route, and the special
// merges (shaman, demonologist, priestess into a mime, a dryad's lift, a portal keeper's swap),
// until the match ends; nothing logs a warning or an error on the way.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/actors/KindFixture.h"
#include "data/EnumText.h"
#include "engine/Time.h"

using namespace game;

namespace {

constexpr int kKinds = 37;
constexpr int kRounds = 4;
constexpr int kPerRound = 11;  // four cells a side stay free for the special merges
constexpr float kRound = 30;
constexpr float kFrame = 0.02f;

class KindsMatchTest : public test::KindFixture {
protected:
    CellCTRL* Board(bool isPlayer) const { return isPlayer ? board : oppBoard; }
    // The lowest-numbered free cell of a side; -1 on a full board.
    int FreeCell(bool isPlayer) const {
        for (int c = 1; c <= 15; ++c)
            if (Board(isPlayer)->GetCell(c)->MyUnit() == nullptr) return c;
        return -1;
    }
    Unit* Add(UnitName kind, bool isPlayer) {
        const int cell = FreeCell(isPlayer);
        EXPECT_GT(cell, 0) << "no free cell for " << EnumText::Name(kind);
        if (cell < 0) return nullptr;
        Unit* u = isPlayer ? Spawn(kind, cell) : SpawnOpp(kind, cell);
        if (u) placed[isPlayer ? 0 : 1].insert(kind);
        return u;
    }
    // Two units of a kind on free cells, the first dropped on the second.
    void MergePair(UnitName kind, bool isPlayer) {
        Unit* a = Add(kind, isPlayer);
        Unit* b = Add(kind, isPlayer);
        if (a && b) {
            EXPECT_TRUE(a->Merge(b)) << EnumText::Name(kind);
        }
    }
    // A unit of another kind of the side at merge level 0, free to move.
    Unit* AnyPlain(bool isPlayer, const Unit* besides) const {
        for (Unit* u : isPlayer ? PlayerUnits() : OppUnits())
            if (u && u->UnitName() != besides->UnitName() && !u->IsDestroy && u->lvlMerge == 0 && u->CanMove())
                return u;
        return nullptr;
    }
    void SpecialMoves(float t, bool isPlayer) {
        if (t == 8) MergePair(UnitName::Shaman, isPlayer);
        if (t == 11) MergePair(UnitName::Demonologist, isPlayer);
        if (t == 24) {
            Unit* mime = Add(UnitName::Mime, isPlayer);
            Unit* priestess = Add(UnitName::Piestess, isPlayer);
            if (mime && priestess) {
                EXPECT_TRUE(priestess->Merge(mime));
            }
        }
        if (t == 26) {
            Unit* dryad = Add(UnitName::Daryad, isPlayer);
            Unit* target = dryad ? AnyPlain(isPlayer, dryad) : nullptr;
            if (target) {
                EXPECT_TRUE(dryad->Merge(target));
            }
        }
        if (t == 28) {
            Unit* keeper = Add(UnitName::portalKeeper, isPlayer);
            Unit* target = keeper ? AnyPlain(isPlayer, keeper) : nullptr;
            if (target) {
                EXPECT_FALSE(keeper->Merge(target));  // a swap
            }
        }
    }
    void ClearBoards() {
        for (Unit* u : PlayerUnits()) u->Destroy(ActionCell::Destroy);
        for (Unit* u : OppUnits()) u->Destroy(ActionCell::Destroy);
    }

    std::set<UnitName> placed[2];
};

TEST_F(KindsMatchTest, EveryKindOnBothBoardsPlaysThroughStreamingEnemiesAndBossesToTheEnd) {
    int streamed = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < kPerRound; ++i) {
            Add(static_cast<UnitName>(1 + (round * kPerRound + i) % kKinds), true);
            Add(static_cast<UnitName>(1 + (round * kPerRound + i + 20) % kKinds), false);
        }
        spawner->SetBoss(round % 2 == 0 ? EnemyType::BossDiv : EnemyType::BossTribunal);
        const float t0 = engine::Time::time();
        int step = 0;
        while (engine::Time::time() < t0 + kRound) {
            const float t = static_cast<float>(step) * kFrame;
            // A common enemy on each route every second, each a little stronger.
            if (step % 50 == 0) {
                const int32_t extra = streamed;
                spawner->CreateEnemy(EnemyType::common, 40 + extra, 5);
                opp->CreateEnemy(EnemyType::common, extra, 5);
                ++streamed;
            }
            if (step % 50 == 0) {
                SpecialMoves(t, true);
                SpecialMoves(t, false);
            }
            if (step == 700) {  // 14 s: the boss phase, a boss on each route
                match->BossTime(true);
                EXPECT_NE(spawner->CreateBoss(1500, 50, 0), nullptr);
                EXPECT_NE(opp->CreateBossOpp(1500, 50, 0), nullptr);
            }
            if (step == 1100) match->BossTime(false);
            scene.Step(kFrame);
            ++step;
        }
        ClearBoards();
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "player" : "opponent");
        EXPECT_EQ(placed[side].size(), static_cast<size_t>(kKinds));
    }
    EXPECT_TRUE(match->isGamePlay);  // no side has lost its hearts
    EXPECT_GT(waves->GetCountKill(true), streamed / 2);
    EXPECT_GT(waves->GetCountKill(false), streamed / 2);

    match->EndGame();
    EXPECT_TRUE(match->isEndGamePlay);
    EXPECT_FALSE(match->isGamePlay);
    Run(5);  // the board settles with the match over
    EXPECT_EQ(log.Count(engine::Log::Level::Warning) + log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

}  // namespace
