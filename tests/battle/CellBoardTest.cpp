// One side's board: neighbour lists, the free-cell pick, buffs and their display, the scans of
// Monk lines and Engineer clusters, and what a unit's arrival and departure tell the units around.
#include <gtest/gtest.h>

#include <set>

#include "battle/BoardFixture.h"
#include "battle/actors/Drum.h"
#include "battle/actors/EffectGamePlay.h"
#include "battle/actors/Engineer.h"
#include "battle/actors/Hex.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

using namespace game;

namespace {

class CellBoardTest : public test::BoardFixture {
protected:
    // The base has to build the scene first, because starting the player works on its objects.
    void SetUp() override {
        BoardFixture::SetUp();
        StartPlayer(kDeck);
    }
    std::vector<int> Numbers(const std::vector<Cell*>& cells) {
        std::vector<int> out;
        for (Cell* c : cells) out.push_back(c->GetNum());
        return out;
    }
    // A buffer unit that stands nowhere: only its identity and its record matter to a cell.
    template <class T>
    T* Buffer() {
        return scene.CreateObject("Buffer")->AddComponent<T>();
    }
    static LevelData Speed(const char* v) {
        LevelData d;
        d.SetAtkSpeedInc(Decimal::Parse(v));
        return d;
    }
    static LevelData Kill(const char* v) {
        LevelData d;
        d.SetInstantKillChance(Decimal::Parse(v));
        return d;
    }
    // Looks the effect up with find, since indexing the map would add an empty entry and spoil
    // tests that count a cell's effects. An effect that is listed but switched off counts as not
    // shown.
    bool Shows(Cell* cell, EffectOnCell kind) {
        auto it = cell->effectCollection.find(kind);
        return it != cell->effectCollection.end() && it->second && it->second->gameObject()->activeSelf();
    }
};

TEST_F(CellBoardTest, NeighbourListsComeVerticalFirstThenRightThenLeft) {
    // Cells are numbered 1 to 15 in columns of three, so vertical neighbours differ by 1 and
    // horizontal ones by 3. Cell 5 has 4 and 6 in its column, 8 to the right and 2 to the left.
    // Cells 3 and 4 follow each other in number but are no neighbours, as a column ends between
    // them.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {1, {2, 4}},   {2, {1, 3, 5}},  {3, {2, 6}},     {5, {4, 6, 8, 2}},
        {7, {8, 10, 4}}, {13, {14, 10}}, {14, {13, 15, 11}}, {15, {14, 12}}};
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(Numbers(board->GetSideCell(n)), expected) << "cell " << n;
        EXPECT_EQ(Numbers(board->GetCell(n)->Sides()), expected) << "cell " << n;
    }
    // Numbers just outside 1 to 15 give an empty list or null, so callers can probe past the edge.
    EXPECT_TRUE(board->GetSideCell(0).empty());
    EXPECT_TRUE(board->GetSideCell(16).empty());
    EXPECT_EQ(board->GetCell(16), nullptr);
}

TEST_F(CellBoardTest, TheRandomCellIsAlwaysAFreeOne) {
    // Six of the fifteen cells are taken, which leaves nine to be drawn. The fixture's fixed seed
    // makes the 300 draws the same on every run.
    std::set<int> taken = {1, 5, 6, 9, 10, 14};
    for (int c : taken) ASSERT_NE(Spawn(UnitName::archer, c), nullptr);
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
        int n = board->GetNumCellRnd();
        EXPECT_EQ(taken.count(n), 0u) << n;
        drawn.insert(n);
    }
    EXPECT_EQ(drawn.size(), 9u);  // every free cell comes up
    EXPECT_EQ(board->CountFreeCell(), 9);
}

TEST_F(CellBoardTest, AFullBoardHasNoCellAndOneFreeCellIsAlwaysChosen) {
    for (int c = 1; c <= 15; ++c) {
        if (c == 11) continue;
        ASSERT_NE(Spawn(UnitName::archer, c), nullptr);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(board->GetNumCellRnd(), 11);
    Spawn(UnitName::archer, 11);
    // A full board answers -1 as a number and null as a cell; callers have to check before using
    // either.
    EXPECT_EQ(board->GetNumCellRnd(), -1);
    EXPECT_EQ(board->GetCellRnd(), nullptr);
}

TEST_F(CellBoardTest, OfSeveralBuffsOfOneKindOnlyTheStrongestCountsAndKindsAddUp) {
    Unit* shooter = Spawn(UnitName::reaper, 5);  // a plain attacker: the archer counts its speed twice
    Cell* cell = board->GetCell(5);
    // Taken before any buff, as the base for the interval check below.
    Decimal baseInterval = shooter->baseData.AtkInr();
    auto* drumA = Buffer<Drum>();
    auto* drumB = Buffer<Drum>();
    auto* hex = Buffer<Hex>();

    cell->ApplyCellEffectData(drumA, Speed("0.1"));
    cell->ApplyCellEffectData(drumB, Speed("0.3"));
    // The stronger buff wins outright: the result is 0.3, not the sum 0.4.
    EXPECT_EQ(cell->GetEffectData().AtkSpeedInc(), Decimal::Parse("0.3"));
    cell->ApplyCellEffectData(hex, Kill("0.05"));
    LevelData combined = cell->GetEffectData();
    EXPECT_EQ(combined.AtkSpeedInc(), Decimal::Parse("0.3"));
    EXPECT_EQ(combined.InstantKillChance(), Decimal::Parse("0.05"));
    // The unit standing there took the combined record into its statistics.
    EXPECT_EQ(shooter->baseData.AtkSpeedInc(), Decimal::Parse("0.3"));
    EXPECT_EQ(shooter->baseData.InstantKillChance(), Decimal::Parse("0.05"));
    // An increase of 0.3 divides the interval by 1 + 0.3; it does not take 30 percent off it.
    EXPECT_EQ(shooter->baseData.AtkInr(), baseInterval / Decimal::Parse("1.3"));  // the attack-speed increase

    // A buffer that applies again replaces its own buff.
    cell->ApplyCellEffectData(drumB, Speed("0.05"));
    // Records are kept per buffer, so the second call of drumB overwrites its 0.3 and the count
    // stays at three: two drums and the hex. The strongest speed is now drumA's 0.1, and once that
    // is removed drumB's 0.05 takes over.
    EXPECT_EQ(cell->baseEffectData.size(), 3u);
    EXPECT_EQ(cell->GetEffectData().AtkSpeedInc(), Decimal::Parse("0.1"));
    cell->RemoveCellEffectData(drumA);
    EXPECT_EQ(cell->GetEffectData().AtkSpeedInc(), Decimal::Parse("0.05"));
    cell->RemoveCellEffectData(drumA);  // nothing left of it: still refreshes
    EXPECT_EQ(shooter->baseData.AtkSpeedInc(), Decimal::Parse("0.05"));
}

TEST_F(CellBoardTest, TheBuffDisplayShowsTheHexFirstAndNothingOnAnEmptyCell) {
    Spawn(UnitName::archer, 5);
    Cell* cell = board->GetCell(5);
    cell->ApplyCellEffectData(Buffer<Drum>(), Speed("0.2"));
    EXPECT_TRUE(Shows(cell, EffectOnCell::AttackSpeedInc));
    EXPECT_FALSE(Shows(cell, EffectOnCell::HexInSide));
    cell->ApplyCellEffectData(Buffer<Hex>(), Kill("0.1"));
    // The hex does not push out the speed display; both stay on when both buffs are present.
    EXPECT_TRUE(Shows(cell, EffectOnCell::HexInSide));
    EXPECT_TRUE(Shows(cell, EffectOnCell::AttackSpeedInc));

    Cell* empty = board->GetCell(9);
    empty->ApplyCellEffectData(Buffer<Hex>(), Kill("0.1"));
    EXPECT_FALSE(Shows(empty, EffectOnCell::HexInSide));
    EXPECT_EQ(empty->baseEffectData.size(), 1u);  // the buff waits for the next unit
}

TEST_F(CellBoardTest, ARealDrumBuffsItsNeighboursAndTakesTheBuffAlongWhenItLeaves) {
    // Cell 2 borders on cell 5 and cell 15 does not. The drum comes last, so its buff has to reach
    // a unit that is already standing.
    Unit* left = Spawn(UnitName::archer, 2);
    Unit* far = Spawn(UnitName::archer, 15);
    Unit* drum = Spawn(UnitName::drum, 5);
    ASSERT_NE(dynamic_cast<Drum*>(drum), nullptr);
    EXPECT_TRUE(drum->IsBuffer);
    // The value comes from the unit table. Were it zero, the comparison below would hold even with
    // no buff handed out.
    ASSERT_NE(drum->baseData.AtkSpeedInc(), Decimal(0));
    EXPECT_EQ(left->baseData.AtkSpeedInc(), drum->baseData.AtkSpeedInc());
    EXPECT_EQ(far->baseData.AtkSpeedInc(), Decimal(0));
    EXPECT_FALSE(drum->IsBufferInSide());  // a buffer takes no buffs
    drum->Destroy(ActionCell::Destroy);
    EXPECT_EQ(left->baseData.AtkSpeedInc(), Decimal(0));
}

TEST_F(CellBoardTest, NeighbourQueriesListUnitsInNeighbourOrder) {
    // The units arrive in the order the neighbour list of cell 5 has: 4, then 8, then 2. Cell 6 is
    // empty and is skipped, not reported as null.
    Unit* below = Spawn(UnitName::fireMage, 4);
    Unit* right = Spawn(UnitName::archer, 8);
    Unit* left = Spawn(UnitName::archer, 2);
    Cell* five = board->GetCell(5);
    EXPECT_EQ(board->GetUnitInSide(five), (std::vector<Unit*>{below, right, left}));
    EXPECT_EQ(board->CheckUnitTypeInSide(five, UnitName::archer), 2);
    EXPECT_TRUE(five->IsSide(UnitName::fireMage));
    EXPECT_FALSE(five->IsSide(UnitName::poisoner));
    // The template argument filters by class: all three are units, none is a drum.
    EXPECT_EQ(five->GetUnitsInSide<Unit>().size(), 3u);
    EXPECT_TRUE(five->GetUnitsInSide<Drum>().empty());
    // The result is not sorted by cell number, as the unit on 8 comes before the one on 2.
    EXPECT_EQ(board->GetTypeUnit(UnitName::archer), (std::vector<Unit*>{right, left}));
    EXPECT_FALSE(board->HasBufShaman());
}

TEST_F(CellBoardTest, MonkRowsAndColumnsAreCompleteOnlyWhenFull) {
    std::vector<Unit*> row;
    // The middle row: each step of 3 moves one column to the right.
    for (int c : {2, 5, 8, 11, 14}) row.push_back(Spawn(UnitName::Monk, c));
    board->ScanMonk();
    for (Unit* m : row) EXPECT_TRUE(m->IsHorizontal);
    // One other unit in the row is enough for the next scan to take the flag back from all four
    // remaining Monks. Entry 2 is left out below because that Monk is gone.
    row[2]->Destroy(ActionCell::Destroy);
    Unit* stranger = Spawn(UnitName::archer, 8);
    board->ScanMonk();
    for (int i : {0, 1, 3, 4}) EXPECT_FALSE(row[i]->IsHorizontal) << i;
    EXPECT_FALSE(stranger->IsHorizontal);

    // A column of two Monks and another unit: all three false (cells 4, 5, 6).
    Unit* m4 = Spawn(UnitName::Monk, 4);
    // The Monk of the row on cell 5 is the second Monk of this column, so only the fireMage on 6
    // keeps it incomplete.
    Unit* other = Spawn(UnitName::fireMage, 6);
    board->ScanMonk();
    EXPECT_FALSE(m4->IsVertical);
    EXPECT_FALSE(row[1]->IsVertical);
    EXPECT_FALSE(other->IsVertical);
    // Three Monks in a column (7, 8, 9): all three true.
    Unit* m7 = Spawn(UnitName::Monk, 7);
    Unit* m9 = Spawn(UnitName::Monk, 9);
    // The archer has to leave before the Monk can take cell 8, which closes the column 7, 8, 9 and
    // the row 2, 5, 8, 11, 14 at once.
    stranger->Destroy(ActionCell::Destroy);
    Unit* m8 = Spawn(UnitName::Monk, 8);
    board->ScanMonk();
    EXPECT_TRUE(m7->IsVertical);
    EXPECT_TRUE(m8->IsVertical);
    EXPECT_TRUE(m9->IsVertical);
    EXPECT_TRUE(row[1]->IsHorizontal);  // the middle row is full again
    // Its column still holds the fireMage, so the full row through cell 5 does not help it.
    EXPECT_FALSE(m4->IsVertical);
    EXPECT_TRUE(m8->IsHorizontal);
}

TEST_F(CellBoardTest, EngineersCountTheirClusters) {
    auto count = [](Unit* u) { return u->CountConnect; };
    Unit* a = Spawn(UnitName::engineer, 1);
    ASSERT_NE(dynamic_cast<Engineer*>(a), nullptr);
    // A lone engineer counts 0, not 1; from two on, the count includes the engineer itself.
    EXPECT_EQ(count(a), 0);  // alone
    Unit* b = Spawn(UnitName::engineer, 2);
    // The arrival of the second engineer also updated the first, with no scan called by the test.
    EXPECT_EQ(count(a), 2);
    EXPECT_EQ(count(b), 2);
    Unit* c = Spawn(UnitName::engineer, 5);  // an L: 1, 2, 5
    EXPECT_EQ(count(a), 3);
    EXPECT_EQ(count(c), 3);
    // A second group of two.
    Unit* d = Spawn(UnitName::engineer, 13);
    // Cells 13 and 10 are three apart and so side by side, but neither touches 1, 2 or 5: the
    // first group keeps its count of 3.
    Unit* e = Spawn(UnitName::engineer, 10);
    EXPECT_EQ(count(d), 2);
    EXPECT_EQ(count(e), 2);
    EXPECT_EQ(count(a), 3);
    Unit* joiner = Spawn(UnitName::engineer, 8);  // next to 5: joins the L
    EXPECT_EQ(count(joiner), 4);
    // The group of four, the pair and the new engineer give 4 + 2 + 1 = 7, and every member has to
    // learn the new count, not just those next to the bridge.
    Unit* bridge = Spawn(UnitName::engineer, 7);  // next to 8 and 10: both groups become one
    for (Unit* u : {a, b, c, d, e, joiner, bridge}) EXPECT_EQ(count(u), 7);
    EXPECT_GT(static_cast<Engineer*>(a)->damageInc, 0);
    // Without cell 7 the group falls apart into 10 and 13 on one side and 1, 2, 5 and 8 on the
    // other, so counts have to be worked out anew, not just lowered by one.
    bridge->Destroy(ActionCell::Destroy);
    EXPECT_EQ(count(d), 2);
    EXPECT_EQ(count(a), 4);
}

// A unit that records what its cell tells it.
class ListeningUnit : public Unit {
public:
    // The base version is not called, so the unit records the action and does nothing else with
    // it.
    void ActionInSild(ActionCell action) override { heard.push_back(action); }
    std::vector<ActionCell> heard;
};

TEST_F(CellBoardTest, ArrivalsTellTheNeighboursAndADepartureOnlyTheUnitItself) {
    // Has to be registered before the first spawn: the casts below are valid only because the
    // spawner builds coldMage units from this prefab.
    engine::Prefab::Register(engine::Prefab("coldMage", [](engine::GameObject& root) {
        root.AddComponent<ListeningUnit>();
    }));
    auto* listener = static_cast<ListeningUnit*>(Spawn(UnitName::coldMage, 4));
    auto* neighbour = static_cast<ListeningUnit*>(Spawn(UnitName::coldMage, 5));
    // The unit on 4 heard only the arrival on 5, not its own.
    EXPECT_EQ(listener->heard, (std::vector<ActionCell>{ActionCell::Create}));
    EXPECT_TRUE(neighbour->heard.empty());
    neighbour->Destroy(ActionCell::Destroy);
    EXPECT_EQ(neighbour->heard, (std::vector<ActionCell>{ActionCell::Destroy}));
    // Still a single Create: the departure next door was not passed on.
    EXPECT_EQ(listener->heard, (std::vector<ActionCell>{ActionCell::Create}));
    EXPECT_EQ(board->GetCell(5)->MyUnit(), nullptr);
}

TEST_F(CellBoardTest, AShamanMarkNeedsAnUnshieldedUnit) {
    Cell* empty = board->GetCell(3);
    // With no unit standing there, no mark is set that a later arrival could inherit.
    empty->AbilityDestroyUnit(2);
    EXPECT_FALSE(empty->IsAbilityDestroyUnit);
    Unit* shielded = Spawn(UnitName::archer, 4);
    // The shield stops both halves of the mark, the flag on the cell and the timed destruction of
    // the unit.
    shielded->SetSafe(true);
    board->GetCell(4)->AbilityDestroyUnit(2);
    EXPECT_FALSE(board->GetCell(4)->IsAbilityDestroyUnit);
    EXPECT_FALSE(shielded->IsDestroyWithTime);
    Spawn(UnitName::archer, 6);
    board->GetCell(6)->AbilityDestroyUnit(1);
    // One marked cell is enough for the whole board to report it.
    EXPECT_TRUE(board->HasBufShaman());
}

}  // namespace

// The match load builds each cell's effects; a kind's first use on a cell moves its copy onto the
// cell instead of building one, and only then does the cell list it.
TEST_F(CellBoardTest, EffectsMadeAtLoadEnterTheirCellAtFirstUseOnly) {
    Cell* cell = board->GetCell(5);
    Cell* other = board->GetCell(9);
    ASSERT_TRUE(cell && other);
    EXPECT_EQ(cell->effectCollection.count(EffectOnCell::Merge), 0u);
    // This local count hides the fixture's member of the same name for the rest of the test. It is
    // taken after the load, so the later comparisons show whether anything was built since.
    const size_t objects = scene.AllObjects().size();
    board->PrepareEffects();  // a second load (a new match on the same board) builds nothing more
    EXPECT_EQ(scene.AllObjects().size(), objects);

    for (EffectOnCell kind : {EffectOnCell::Merge, EffectOnCell::Sleep, EffectOnCell::IncMana}) {
        cell->EffectController(kind, 3);
        ASSERT_EQ(cell->effectCollection.count(kind), 1u) << EnumText::Name(kind);
        EffectGamePlay* effect = cell->effectCollection.at(kind).get();
        ASSERT_NE(effect, nullptr);
        // First use attaches the copy to the cell and sets its link back to it; both have to agree
        // for the effect to appear in the right place.
        EXPECT_EQ(effect->transform().parent(), &cell->transform());
        EXPECT_EQ(effect->cell.get(), cell);
        EXPECT_TRUE(effect->gameObject()->activeSelf());
    }
    EXPECT_EQ(scene.AllObjects().size(), objects);  // every copy was made at load

    other->EffectController(EffectOnCell::Merge);
    ASSERT_TRUE(other->effectCollection.count(EffectOnCell::Merge));
    // Cells do not share copies, so showing an effect on one leaves the other alone.
    EXPECT_NE(other->effectCollection.at(EffectOnCell::Merge).get(), cell->effectCollection.at(EffectOnCell::Merge).get());
    cell->EffectController(EffectOnCell::Merge);  // shown again: the same object
    // Still Merge, Sleep and IncMana: the repeat adds no fourth entry.
    EXPECT_EQ(cell->effectCollection.size(), 3u);
}
