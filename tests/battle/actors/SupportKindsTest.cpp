// The support, mana and special-merge kinds on running boards: the buffers' records follow them
// around, the cauldron and the priestess pay mana, the dryad lifts a unit in place, the mime
// merges with any kind both ways, the portal keeper swaps, the demonologist sends a demon, the
// shaman's curse downgrades a unit of the other side, Engineers count their clusters and Monks
// their full lines.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/actors/Bullet.h"
#include "battle/actors/BulletExplosion.h"
#include "battle/actors/Daryad.h"
#include "battle/actors/Drum.h"
#include "battle/actors/EffectGamePlay.h"
#include "battle/actors/Engineer.h"
#include "battle/actors/Hex.h"
#include "battle/actors/KindFixture.h"
#include "battle/actors/MagicCauldron.h"
#include "battle/actors/Mime.h"
#include "battle/actors/Monk.h"
#include "battle/actors/Piestess.h"
#include "battle/actors/PortalKeeper.h"
#include "battle/actors/Shaman.h"
#include "battle/actors/UnitKindTemplates.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

using namespace game;

namespace {

// Decimals are parsed from text, so a value such as 0.1 is compared exactly and not through a
// float.
Decimal D(const char* text) { return Decimal::Parse(text); }

// Cells are numbered down columns of three: 1 to 3 are the first column, 4 to 6 the second, and
// cells 1, 4, 7, 10 and 13 make the first row. Neighbours therefore differ by 3, or by 1 within a
// column; 3 and 4 do not touch.
class SupportKindsTest : public test::KindFixture {
protected:
    // An effect counts only if the cell has an entry for the kind, the entry is not null and its
    // object is active, so one that was shown and then hidden reads as absent. The cell number
    // must exist on that side.
    bool EffectOn(CellCTRL* side, int cell, EffectOnCell kind) const {
        Cell* c = side->GetCell(cell);
        auto it = c->effectCollection.find(kind);
        return it != c->effectCollection.end() && it->second && it->second->gameObject()->activeSelf();
    }
    // Removes every unit of both sides.
    void ClearBoards() {
        // Cases in a table reuse the same cell numbers, so whatever a case leaves on either board
        // has to go before the next one spawns.
        for (Unit* u : PlayerUnits()) u->Destroy(ActionCell::Destroy);
        for (Unit* u : OppUnits()) u->Destroy(ActionCell::Destroy);
    }
};

// ---- Buffers --------------------------------------------------------------------------------------

TEST_F(SupportKindsTest, ABuffersRecordFollowsItAcrossTheBoardAndItTakesNoBuffItself) {
    // The reader in stat picks the one field the buffer changes, which lets the same steps check
    // both kinds.
    struct Case {
        const char* what;
        UnitName kind;
        std::function<Decimal(const LevelData&)> stat;
        Decimal lent;
    };
    const std::vector<Case> cases = {
        {"drum: attack speed", UnitName::drum, [](const LevelData& l) { return l.AtkSpeedInc(); }, D("0.1")},
        {"hex: instant kills", UnitName::Hex, [](const LevelData& l) { return l.InstantKillChance(); }, D("0.02")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Unit* buffer = Spawn(c.kind, 5);  // neighbours 4, 6, 8 and 2
        ASSERT_TRUE(dynamic_cast<UnitBuf*>(buffer));
        // These units arrive after the buffer, so the record must also reach a unit placed next to
        // a buffer that is already there.
        std::vector<Unit*> around = {Spawn(UnitName::reaper, 4), Spawn(UnitName::reaper, 6),
                                     Spawn(UnitName::reaper, 8)};
        Unit* far = Spawn(UnitName::reaper, 15);
        // Cell 12 touches 15 but not 5: this unit gets nothing at first and gains the record only
        // when the buffer moves.
        Unit* later = Spawn(UnitName::reaper, 12);
        // The buffer of the other kind stands on the fourth neighbouring cell, where any ordinary
        // unit would be buffed.
        Unit* other = Spawn(c.kind == UnitName::drum ? UnitName::Hex : UnitName::drum, 2);
        for (Unit* u : around) EXPECT_EQ(c.stat(u->baseData), c.lent);
        EXPECT_EQ(c.stat(far->baseData), D("0"));
        EXPECT_FALSE(other->IsBufferInSide());  // a buffer takes no buff
        EXPECT_EQ(c.stat(other->baseData), D("0"));

        // A stronger record after a mana level: re-applied to the same neighbours.
        buffer->ManaLvlUp(1);
        // The expected value is read from the buffer's own data after the level, so the test does
        // not depend on the size of the step, only on it being an increase.
        const Decimal stronger = c.stat(buffer->baseData);
        EXPECT_GT(stronger, c.lent);
        // Equality with the new value also shows that the old record was replaced and not added
        // to.
        for (Unit* u : around) EXPECT_EQ(c.stat(u->baseData), stronger);

        // Swapped to cell 15 (neighbours 14 and 12): the old neighbours lose it, the new gain it.
        buffer->ChangePosition(far);
        EXPECT_EQ(buffer->CurrentCell->GetNum(), 15);
        for (Unit* u : around) EXPECT_EQ(c.stat(u->baseData), D("0"));
        EXPECT_EQ(c.stat(far->baseData), D("0"));  // now on cell 5, away from the buffer
        EXPECT_EQ(c.stat(later->baseData), stronger);

        // Destroying the buffer must withdraw its record from the neighbours it has now, not only
        // from those it had when it was placed.
        buffer->Destroy(ActionCell::Destroy);
        EXPECT_EQ(c.stat(later->baseData), D("0"));
        ClearBoards();
    }
}

TEST_F(SupportKindsTest, AMagicCauldronBrewsItsManaEveryActivationUnhurriedByADrum) {
    auto* cauldron = Put<MagicCauldron>(UnitName::magicCauldron, 5);  // 10 mana every 6 s
    Spawn(UnitName::drum, 4);
    const int32_t start = mana->GetEnergy();
    // The wait shows that the drum has no effect. If its 0.1 shortened the interval, 6 / 1.1 is
    // about 5.45 s and the mana would already have been paid.
    Run(5.9f);
    EXPECT_EQ(mana->GetEnergy(), start);
    Run(0.2f);
    EXPECT_EQ(mana->GetEnergy(), start + 10);
    EXPECT_TRUE(EffectOn(board, 5, EffectOnCell::IncMana));
    // The clock now stands at 12.1 s, just past the second activation.
    Run(6);
    EXPECT_EQ(mana->GetEnergy(), start + 20);
    // The opponent's cauldron pays the opponent.
    const int32_t oppStart = oppMana->GetEnergy();
    // Action is called directly, so the opponent is paid at once and no time passes in which the
    // player's cauldron could pay again.
    Put<MagicCauldron>(UnitName::magicCauldron, 5, false)->Action();
    EXPECT_EQ(oppMana->GetEnergy(), oppStart + 10);
    EXPECT_EQ(mana->GetEnergy(), start + 20);
    // The brewing does not run on the attack coroutine, which stays idle even after two payments.
    EXPECT_FALSE(cauldron->IsRunning(cauldron->attackCoro));
}

TEST_F(SupportKindsTest, APriestessPaysManaForEveryMergeItTakesPartInAndEveryLevelItLoses) {
    // Each act spawns its own units on cells that earlier cases left free, so the board needs no
    // clearing in between.
    struct Case {
        const char* what;
        std::function<void()> act;
        int32_t gained;
    };
    // One payment is 15, so a merge of two priestesses gives 30. The refused merge pairs level 0
    // with level 1.
    const std::vector<Case> cases = {
        {"two priestesses merge: both pay", [&] { Spawn(UnitName::Piestess, 1)->Merge(Spawn(UnitName::Piestess, 2)); },
         30},
        {"the Shaman's downgrade", [&] { Spawn(UnitName::Piestess, 3)->DicMerge(1); }, 15},
        {"the boss skill", [&] { Spawn(UnitName::Piestess, 4)->DownMerge(1); }, 15},
        {"a refused merge pays nothing",
         [&] { EXPECT_FALSE(Spawn(UnitName::Piestess, 5)->Merge(Spawn(UnitName::Piestess, 6, 1))); }, 0},
        {"a priestess already off the board pays nothing",
         [&] {
             // The unit is off the board before the downgrade is called, so the call itself must
             // notice this and pay nothing.
             Unit* p = Spawn(UnitName::Piestess, 7);
             p->Destroy(ActionCell::Destroy);
             p->DownMerge(1);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The balance is read anew for each case, and no time runs during act, so the difference
        // comes from that act alone.
        const int32_t before = mana->GetEnergy();
        c.act();
        EXPECT_EQ(mana->GetEnergy() - before, c.gained);
    }
}

// ---- Merge rules of their own -----------------------------------------------------------------------

TEST_F(SupportKindsTest, ADryadLiftsAUnitOfItsLevelOneMergeLevelInPlaceAndVanishes) {
    // Dryad and archer are both level 2, as the lift needs equal levels.
    auto* dryad = Put<Daryad>(UnitName::Daryad, 1, true, 2);
    Unit* archer = Spawn(UnitName::archer, 5, 2);
    // The attack interval at level 2, kept to show that the lifted archer ends up faster.
    const Decimal before = archer->baseData.AtkInr();
    EXPECT_TRUE(dryad->Merge(archer));
    EXPECT_TRUE(dryad->IsDestroy);
    EXPECT_EQ(board->GetCell(1)->MyUnit(), nullptr);
    EXPECT_EQ(board->GetCell(5)->MyUnit(), archer);  // the same unit, in place
    EXPECT_EQ(archer->UnitName(), UnitName::archer);
    EXPECT_EQ(archer->lvlMerge, 3);
    // The lifted unit is slowed at first. The slowed interval is saved below while this lasts, to
    // be compared with the plain one afterwards.
    EXPECT_EQ(archer->speedReduction, D("0.2"));
    const Decimal slowed = archer->baseData.AtkInr();
    Run(5.1f);  // NegativeEffectDur
    EXPECT_EQ(archer->speedReduction, D("0"));
    EXPECT_EQ(archer->baseData.AtkInr(), D("0.85"));  // a plain level-3 archer
    // A smaller interval means faster attacks: 0.85 at level 3 is below both the slowed value and
    // the one at level 2.
    EXPECT_GT(slowed, archer->baseData.AtkInr());
    EXPECT_LT(archer->baseData.AtkInr(), before);

    // In each of these cases Merge must return false and leave both units as they were.
    struct Refusal {
        const char* what;
        int dryadLevel, targetLevel;
        bool asleep;
    };
    // Level 6 is the highest, so equal levels do not help there. In the sleeping case the levels
    // match, so only the sleep can be the cause of the refusal.
    for (const Refusal& r : std::vector<Refusal>{
             {"the highest level", 6, 6, false}, {"another level", 1, 2, false}, {"a sleeping target", 1, 1, true}}) {
        SCOPED_TRACE(r.what);
        auto* d = Put<Daryad>(UnitName::Daryad, 10, true, r.dryadLevel);
        Unit* target = Spawn(UnitName::reaper, 11, r.targetLevel);
        if (r.asleep) target->SetSleep(true);
        EXPECT_FALSE(d->Merge(target));
        EXPECT_FALSE(d->IsDestroy);
        EXPECT_EQ(target->lvlMerge, r.targetLevel);
        // A refused merge leaves both units standing, so cells 10 and 11 are freed by hand for the
        // next case.
        d->Destroy(ActionCell::Destroy);
        target->Destroy(ActionCell::Destroy);
    }
    // A unit of another kind dropped on a dryad follows the common rule.
    auto* d = Put<Daryad>(UnitName::Daryad, 10);
    // Both units are level 0 here, so it is the difference in kind that refuses the merge. The
    // dryad's own rule works only when the dryad is the one dragged.
    EXPECT_FALSE(Spawn(UnitName::reaper, 11)->Merge(d));
    EXPECT_FALSE(d->IsDestroy);
}

TEST_F(SupportKindsTest, AMimeMergesWithAUnitOfAnyKindOfItsLevelWhicheverIsDragged) {
    // The mime is level 0 in every case, so an otherLevel of 1 makes the levels differ.
    struct Case {
        const char* what;
        bool mimeDragged;
        int otherLevel;
        bool merges;
    };
    const std::vector<Case> cases = {
        {"an archer dropped on the mime", false, 0, true},
        {"the mime dropped on an archer", true, 0, true},
        {"an archer of another level dropped on the mime", false, 1, false},
        {"the mime dropped on an archer of another level", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* mime = Put<Mime>(UnitName::Mime, 5);
        Unit* archer = Spawn(UnitName::archer, 9, c.otherLevel);
        EXPECT_TRUE(mime->HasMirorMerge());
        Unit* dragged = c.mimeDragged ? static_cast<Unit*>(mime) : archer;
        Unit* target = c.mimeDragged ? archer : static_cast<Unit*>(mime);
        // Both cell numbers are taken before the merge, because a merge removes the two units from
        // the board.
        const int targetCell = target->CurrentCell->GetNum(), draggedCell = dragged->CurrentCell->GetNum();
        EXPECT_EQ(dragged->Merge(target), c.merges);
        // A successful merge consumes both halves, and a refused one consumes neither.
        EXPECT_EQ(mime->IsDestroy, c.merges);
        EXPECT_EQ(archer->IsDestroy, c.merges);
        if (c.merges) {
            // The unit found here is a new one, made in the cell that was dropped on. Its kind is
            // not checked, only its level, 0 + 1.
            Unit* made = board->GetCell(targetCell)->MyUnit();
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->lvlMerge, 1);  // the new unit takes the target's cell
            EXPECT_EQ(board->GetCell(draggedCell)->MyUnit(), nullptr);
        }
        // The made unit, or the two refused ones, would otherwise be in the way of the next case.
        ClearBoards();
    }
    EXPECT_EQ(Put<Mime>(UnitName::Mime, 5)->effectUnit, EffectUnit::TakeMana);
}

TEST_F(SupportKindsTest, APortalKeeperSwapsWithAnotherKindOfItsLevelAndMergesWithItsOwn) {
    // When swaps is false, both units must keep their cells and stay unprotected, and the keeper
    // must stay awake.
    struct Case {
        const char* what;
        bool keeperDragged;
        int keeperLevel, otherLevel;
        bool otherAsleep;
        bool swaps;
    };
    const std::vector<Case> cases = {
        {"dropped on a reaper", true, 0, 0, false, true},      {"a reaper dropped on it", false, 0, 0, false, true},
        {"at the highest level too", true, 6, 6, false, true}, {"not with another level", true, 1, 2, false, false},
        {"not with a sleeping unit", true, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cells 1 and 15 lie far apart, so the swap cannot depend on the two being neighbours.
        auto* keeper = Put<PortalKeeper>(UnitName::portalKeeper, 1, true, c.keeperLevel);
        Unit* reaper = Spawn(UnitName::reaper, 15, c.otherLevel);
        if (c.otherAsleep) reaper->SetSleep(true);
        Unit* dragged = c.keeperDragged ? static_cast<Unit*>(keeper) : reaper;
        Unit* target = c.keeperDragged ? reaper : static_cast<Unit*>(keeper);
        // Merge returns false both for a swap and for a refusal, so the caller cannot tell them
        // apart from the result. The cells checked below can.
        EXPECT_FALSE(dragged->Merge(target));  // a swap is no merge
        EXPECT_FALSE(keeper->IsDestroy);
        EXPECT_FALSE(reaper->IsDestroy);
        EXPECT_EQ(keeper->CurrentCell->GetNum(), c.swaps ? 15 : 1);
        EXPECT_EQ(reaper->CurrentCell->GetNum(), c.swaps ? 1 : 15);
        // The cell's own record is checked besides the units' CurrentCell, as a swap has to update
        // both sides of the link.
        EXPECT_EQ(board->GetCell(15)->MyUnit(), c.swaps ? static_cast<Unit*>(keeper) : reaper);
        // Both swapped units are protected, but only the keeper is put to sleep.
        EXPECT_EQ(keeper->isSafe, c.swaps);
        EXPECT_EQ(reaper->isSafe, c.swaps);
        EXPECT_EQ(keeper->IsSleep, c.swaps);  // it can neither attack nor be dragged meanwhile
        if (c.swaps) {
            EXPECT_FALSE(keeper->CanMove());
            // The recharge takes 3 s, and the extra 0.1 s makes sure that it has ended. Protection
            // and sleep end together.
            Run(3.1f);  // Recharge
            EXPECT_FALSE(keeper->isSafe);
            EXPECT_FALSE(reaper->isSafe);
            EXPECT_TRUE(keeper->CanMove());
        }
        ClearBoards();
    }
    // Two keepers of one level merge as usual.
    Unit* a = Spawn(UnitName::portalKeeper, 1);
    Unit* b = Spawn(UnitName::portalKeeper, 2);
    EXPECT_TRUE(a->Merge(b));
    EXPECT_TRUE(a->IsDestroy);
    EXPECT_TRUE(b->IsDestroy);
    ASSERT_NE(board->GetCell(2)->MyUnit(), nullptr);
    EXPECT_EQ(board->GetCell(2)->MyUnit()->lvlMerge, 1);
}

TEST_F(SupportKindsTest, ADemonologistConsumedByAMergeSendsADemonToTheOtherSidesRoute) {
    // Null entries and dead enemies are skipped, so the count is of living demons on one side's
    // route.
    auto demons = [](EnemyCollectionHandler& r) {
        int n = 0;
        for (Enemy* e : r.EnemyCollection()) n += e && !e->IsDead && e->Type() == EnemyType::Demon;
        return n;
    };
    // Both halves are Demonologists, yet only the one dropped on summons.
    ASSERT_TRUE(Spawn(UnitName::Demonologist, 1)->Merge(Spawn(UnitName::Demonologist, 2)));
    EXPECT_EQ(demons(OppRegistry()), 1);  // one: the dragged partner of the same kind summons nothing
    EXPECT_EQ(demons(PlayerRegistry()), 0);
    // The opponent's merge sends its demon to the player's route, the mirror image of the first
    // check.
    ASSERT_TRUE(SpawnOpp(UnitName::Demonologist, 1)->Merge(SpawnOpp(UnitName::Demonologist, 2)));
    EXPECT_EQ(demons(PlayerRegistry()), 1);
    // Dragged onto a unit of another kind under a mime's rule, it summons as the dragged half.
    ASSERT_TRUE(Spawn(UnitName::Demonologist, 3)->Merge(Spawn(UnitName::Mime, 4)));
    // One demon from the first merge and one from this. No time has run, so the first is still
    // alive and counted.
    EXPECT_EQ(demons(OppRegistry()), 2);
}

TEST_F(SupportKindsTest, AShamansCurseFliesForASecondAndDowngradesAUnitOfTheOtherSide) {
    // The chance is kept as text for D. With "0" and "1" the double strike is certain either way,
    // so no case depends on the random sequence.
    struct Case {
        const char* what;
        const char* doubleChance;
        bool shielded, goneInFlight;
        int levelsLost;
    };
    const std::vector<Case> cases = {
        {"a single strike", "0", false, false, 1},
        {"a double strike", "1", false, false, 2},
        {"a shielded unit", "1", true, false, 0},
        {"a unit gone during the flight", "0", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The victim is the only unit on the opponent's board, so the curse has no other target.
        // Level 3 leaves room for two downgrades.
        Unit* victim = SpawnOpp(UnitName::reaper, 8, 3);
        Unit* a = Spawn(UnitName::Shaman, 1);
        Unit* b = Spawn(UnitName::Shaman, 2);
        // The chance is set on b, the unit that is dropped on, because it is that half of the
        // merge that casts the curse.
        Tune(b, [&](LevelData& l) { l.SetDoubleTriggering(D(c.doubleChance)); });
        // The shield of 30 s outlasts the whole case, which runs for 0.95 + 0.1 + 5.1 = 6.15 s.
        if (c.shielded) victim->Safe(30);
        ASSERT_TRUE(a->Merge(b));
        // The curse flies even at a shielded unit. The shield counts only when it lands.
        ASSERT_EQ(ActiveIn("EffectDestroyUnit"), 1);
        // The target leaves after the launch, so the effect must finish its flight and land on an
        // empty cell without marking it.
        if (c.goneInFlight) victim->Destroy(ActionCell::Destroy);
        // The two waits stand on either side of the 1 s flight: nothing may have happened at 0.95
        // s, and the strike must be there at 1.05 s.
        Run(0.95f);
        EXPECT_FALSE(oppBoard->GetCell(8)->IsAbilityDestroyUnit);
        Run(0.1f);
        EXPECT_EQ(ActiveIn("EffectDestroyUnit"), 0);  // landed
        const bool struck = c.levelsLost > 0;
        // A strike marks the cell and stuns the unit at landing. The level is read only after the
        // longer wait below.
        EXPECT_EQ(oppBoard->GetCell(8)->IsAbilityDestroyUnit, struck);
        EXPECT_EQ(victim->IsStun, struck);
        // After this the stun is over and the levels are gone: a double strike takes level 3 down
        // to 1.
        Run(5.1f);
        if (!c.goneInFlight) {
            EXPECT_EQ(victim->lvlMerge, 3 - c.levelsLost);
        }
        EXPECT_FALSE(victim->IsStun);
        ClearBoards();
    }
    // No unit on the other side: nothing flies.
    ASSERT_TRUE(Spawn(UnitName::Shaman, 1)->Merge(Spawn(UnitName::Shaman, 2)));
    // Merging must still succeed when there is nobody to curse.
    EXPECT_EQ(ActiveIn("EffectDestroyUnit"), 0);
    // The opponent's shaman strikes the player's units.
    Unit* mine = Spawn(UnitName::reaper, 8, 2);
    // The Shaman made by the merge above is still on the player's board. It is removed so that the
    // curse can only hit cell 8.
    for (Unit* u : PlayerUnits())
        if (u != mine) u->Destroy(ActionCell::Destroy);
    ASSERT_TRUE(SpawnOpp(UnitName::Shaman, 1)->Merge(SpawnOpp(UnitName::Shaman, 2)));
    Run(1.1f);
    EXPECT_TRUE(board->GetCell(8)->IsAbilityDestroyUnit);
    // This covers every case above: even a curse whose target is gone must end without a warning
    // or an error in the log.
    EXPECT_EQ(log.Count(engine::Log::Level::Warning) + log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

// ---- Position-bound kinds ---------------------------------------------------------------------------

TEST_F(SupportKindsTest, EngineersCountTheirClustersAndHitHarderAndLookBiggerInLargerOnes) {
    // A lone Engineer counts 0, not 1. Otherwise the count is the size of the whole cluster, the
    // unit itself included, and not the number of direct neighbours.
    struct Case {
        const char* what;
        std::vector<int> cells;
        std::vector<int> counts;  // per Engineer, in cell order
    };
    // In the L, cells 4 and 8 touch only cell 5, yet all three count 3. Cells 1 and 5 meet at a
    // corner, which does not connect them.
    const std::vector<Case> cases = {
        {"a lone Engineer", {5}, {0}},
        {"a pair", {5, 6}, {2, 2}},
        {"an L of three", {4, 5, 8}, {3, 3, 3}},
        {"two pairs and a lone one apart", {1, 2, 9, 13, 14}, {2, 2, 0, 2, 2}},
        {"a square of four", {1, 2, 4, 5}, {4, 4, 4, 4}},
        {"a block of six", {1, 2, 3, 4, 5, 6}, {6, 6, 6, 6, 6, 6}},
        {"neighbours by corners only", {1, 5}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Engineer*> es;
        // The whole group is placed before anything is checked, since each new Engineer can change
        // the counts of those already standing.
        for (int cell : c.cells) es.push_back(Put<Engineer>(UnitName::engineer, cell));
        for (size_t i = 0; i < es.size(); ++i) {
            const int n = c.counts[i];
            EXPECT_EQ(es[i]->CountConnect, n);
            // The bonus grows with the count: a pair deals 100 + 2 x 0.2 x 100 = 140, three deal
            // 160, six deal 220, and a lone Engineer the plain 100.
            EXPECT_EQ(es[i]->GetDamage(), 100 + (Decimal(n) * D("0.2") * Decimal(100)).ToInt32());  // Dmg 100, DmgInc 0.2
            // The look changes at 2, 4 and 6, so a cluster of three still looks like a pair
            // although it hits harder. Body and weapon change at the same counts.
            const engine::SpritePtr& body = n >= 6   ? es[i]->body4
                                            : n >= 4 ? es[i]->body3
                                            : n >= 2 ? es[i]->body2
                                                     : es[i]->body1;
            const engine::SpritePtr& weapon = n >= 6   ? es[i]->weapon4
                                              : n >= 4 ? es[i]->weapon3
                                              : n >= 2 ? es[i]->weapon2
                                                       : es[i]->weapon1;
            EXPECT_EQ(es[i]->spriteBody->sprite(), body);
            EXPECT_EQ(es[i]->spriteWeapon->sprite(), weapon);
        }
        ClearBoards();
    }
    // Taking the middle of an L apart leaves two lone Engineers; the other side counts its own.
    Engineer* a = Put<Engineer>(UnitName::engineer, 4);
    Engineer* middle = Put<Engineer>(UnitName::engineer, 5);
    Engineer* b = Put<Engineer>(UnitName::engineer, 8);
    // Cell 6 is next to cell 5 by number, but on the other board, so it joins no cluster of the
    // player's.
    Engineer* theirs = Put<Engineer>(UnitName::engineer, 6, false);
    EXPECT_EQ(theirs->CountConnect, 0);
    middle->Destroy(ActionCell::Destroy);
    // Cells 4 and 8 do not touch, so without the middle both fall back from 3 to 0, and the damage
    // bonus goes with it.
    EXPECT_EQ(a->CountConnect, 0);
    EXPECT_EQ(b->CountConnect, 0);
    EXPECT_EQ(a->GetDamage(), 100);
    // A new Engineer on cell 7, next to both, joins them into one cluster.
    Engineer* c = Put<Engineer>(UnitName::engineer, 7);
    // Cell 7 touches both 4 and 8. The older Engineers must be counted again too, not just the new
    // one.
    EXPECT_EQ(a->CountConnect, 3);
    EXPECT_EQ(c->CountConnect, 3);
}

TEST_F(SupportKindsTest, MonksInFullLinesHitHarderAttackFasterAndFireTheirLinesBullets) {
    // One standing enemy serves as the target for every shot of this test.
    Enemy* target = Standing(100000, {-3.4f, -4});
    // Row 1 (cells 1, 4, 7, 10, 13) and column 1 (cells 1, 2, 3): the Monk on cell 1 stands at
    // the crossing.
    std::map<int, Monk*> monks;
    // Seven Monks fill both lines, as cell 1 belongs to each. The looks and bonuses are checked
    // only when all of them stand, because a line counts only when it is full.
    for (int cell : {1, 4, 7, 10, 13, 2, 3}) monks[cell] = Put<Monk>(UnitName::Monk, cell);
    // The reaper stands in the second row and the second column, so it breaks no line yet. It is
    // used below to break both at once.
    Unit* stranger = Spawn(UnitName::reaper, 5);
    // A Monk has its ability only when its row and its column are both full.
    struct Case {
        const char* what;
        int cell;
        bool row, column, ability;
        int32_t damage;  // Dmg 100: the row adds 0.3, the crossing 0.5 more
        float interval;  // AtkInr 1: the column divides by 1.3
        const char* bullet;
        const char* mark;
    };
    // The crossing deals 100 + 30 + 50 = 180 and attacks every 1 / 1.3, about 0.77 s. A row alone
    // raises only the damage, and a column alone only the speed.
    const std::vector<Case> cases = {
        {"the crossing", 1, true, true, true, 180, 1 / 1.3f, "Bullet_Monk_Cross", UnitKindTemplates::kLookAbility},
        {"in the row", 4, true, false, false, 130, 1, "Bullet_Monk_Row", UnitKindTemplates::kLookRow},
        {"in the column", 2, false, true, false, 100, 1 / 1.3f, "Bullet_Monk_Column", UnitKindTemplates::kLookColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monk* m = monks[c.cell];
        EXPECT_EQ(m->IsHorizontal, c.row);
        EXPECT_EQ(m->IsVertical, c.column);
        EXPECT_EQ(m->IsActiveAbility, c.ability);
        EXPECT_EQ(m->GetDamage(), c.damage);
        EXPECT_NEAR(m->GetAtkInterval(), c.interval, 1e-5);
        ShootAt(m, target);
        // Each kind of line has a bullet name of its own, so bullets still in flight from earlier
        // cases are not counted here.
        EXPECT_EQ(Flying<Bullet>(c.bullet).size(), 1u);
        EXPECT_TRUE(Shown(m, c.mark));
    }
    EXPECT_FALSE(stranger->IsHorizontal);  // its row is not all Monks
    EXPECT_FALSE(stranger->IsVertical);

    // With its mana power on, the crossing Monk fires explosions: area AreaDmg x Dmg, and the
    // power's share on the row's bonus.
    Monk* cross = monks[1];
    cross->ManaPower(true, false);
    EXPECT_TRUE(EffectOn(board, 1, EffectOnCell::MonkManaUp));
    // The crossing's bonus of 0.3 + 0.5 = 0.8 rises to 1.3, so the power adds 0.5 and the damage
    // goes from 180 to 230.
    EXPECT_EQ(cross->GetDamage(), 100 + 100 * 13 / 10);
    ShootAt(cross, target);
    std::vector<BulletExplosion*> bursts = Flying<BulletExplosion>("BulletExplosion_Monk");
    ASSERT_EQ(bursts.size(), 1u);
    // The direct hit carries the full 230 with the line bonuses. The area damage is worked out
    // from the plain Dmg of 100 and stays at 200.
    EXPECT_EQ(bursts[0]->Damage, 230);
    EXPECT_EQ(bursts[0]->AreaDamage, 200);
    // Swapped elsewhere (the partner moves first, as a portal keeper's swap does), the mark follows
    // it and the lines are counted again.
    stranger->ChangePosition(cross);
    // The mark must leave the old cell as well as appear on the new one, or the reaper would seem
    // to have the power.
    EXPECT_FALSE(EffectOn(board, 1, EffectOnCell::MonkManaUp));
    EXPECT_TRUE(EffectOn(board, 5, EffectOnCell::MonkManaUp));
    EXPECT_FALSE(cross->IsActiveAbility);
    // One swap breaks both lines, since cell 1 belonged to each. The Monks on 2 and 4 have not
    // moved themselves, yet they must lose their bonuses and looks.
    EXPECT_FALSE(monks[4]->IsHorizontal);  // row 1 now holds a reaper
    EXPECT_FALSE(Shown(monks[2], UnitKindTemplates::kLookColumn));
    EXPECT_FALSE(monks[2]->IsVertical);
    // Switching the power off has to clear the mark on cell 5, where the Monk stands now, and not
    // on the cell where it was switched on.
    cross->ManaPower(false, false);
    EXPECT_FALSE(EffectOn(board, 5, EffectOnCell::MonkManaUp));
    EXPECT_FALSE(Shown(monks[4], UnitKindTemplates::kLookRow));  // a broken line resets its looks
}

}  // namespace
