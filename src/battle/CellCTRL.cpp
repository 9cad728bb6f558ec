/*
 * Runs one side's board of cells numbered 1 to 15 in groups of three: numbers one apart within a
 * group are neighbours, and so are numbers three apart. Until Init shares the side's unit list,
 * that list reads as empty. Neighbour queries start from SidesOf, which yields bare numbers, and
 * turn them into cells through GetCell. Occupancy has two sources: the random draw and the free
 * count go by the units' CurrentCell, while CheckNullCell and the queries for neighbouring units
 * ask the cell itself. The two scans write their results straight into the units.
 */
#include "battle/CellCTRL.h"

#include <algorithm>

#include "battle/Cell.h"
#include "battle/Unit.h"
#include "battle/actors/EffectParticalController.h"
#include "battle/actors/Engineer.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace game {

namespace {
// Units returns a reference, so its fallback has to outlive the call; with it, callers can loop
// before a list is bound.
const UnitList kNoUnits;
}

const UnitList& CellCTRL::Units() const { return unitInstantiate ? *unitInstantiate : kNoUnits; }

void CellCTRL::Init(bool player, std::shared_ptr<UnitList> units) {
    isPlayer = player;
    ResCell();
    // Neighbours are found by number in allCell, so the cells need their numbers before Init. A
    // cell that already has neighbours keeps them when Init runs again.
    for (const engine::Ref<Cell>& ref : allCell)
        if (Cell* c = ref.get(); c && !c->HasCellInSide()) {
            c->CellInSildeCollection.clear();
            for (Cell* side : GetSideCell(c)) c->CellInSildeCollection.emplace_back(side);
        }
    unitInstantiate = std::move(units);
    PrepareEffects();
}

void CellCTRL::OnDestroy() {
    engine::ClearInstance(ins, this);
    // The store is a scene object created by this board, so it is removed together with it.
    if (engine::GameObject* store = effectStore_.get()) engine::Destroy(store);
}

void CellCTRL::PrepareEffects() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    // Created once and reused by later calls. Being inactive, it keeps whatever the cells parent
    // under it inactive too.
    if (!effectStore_) {
        effectStore_ = scene->CreateObject("CellEffectStore");
        effectStore_->SetActive(false);
    }
    for (const engine::Ref<Cell>& ref : allCell)
        if (Cell* c = ref.get()) c->PrepareEffects(effectStore_->transform());
}

void CellCTRL::ResCell() {
    for (const engine::Ref<Cell>& ref : allCell)
        if (Cell* c = ref.get()) c->Res();
}

Cell* CellCTRL::GetCell(int number) const {
    for (const engine::Ref<Cell>& ref : allCell)
        if (Cell* c = ref.get(); c && c->GetNum() == number) return c;
    return nullptr;
}

// Gathers the free cells first and then draws one index among them. freeCell and checkCell keep
// this call's outcome until the next call.
int CellCTRL::GetNumCellRnd() {
    freeCell.clear();
    const auto& units = Units();
    for (const engine::Ref<Cell>& ref : allCell) {
        Cell* c = ref.get();
        if (!c) continue;
        int n = c->GetNum();
        // Cells are matched by number, and a unit without a CurrentCell takes up none.
        bool taken = std::any_of(units.begin(), units.end(), [n](const engine::Ref<Unit>& u) {
            return u && u->CurrentCell && u->CurrentCell->GetNum() == n;
        });
        if (!taken) freeCell.emplace_back(c);
    }
    checkCell = !freeCell.empty();
    if (freeCell.empty()) return -1;
    // With 4 free cells k must lie in 0 to 3, so this relies on Range leaving out its upper bound.
    int k = engine::Random::Range(0, static_cast<int>(freeCell.size()));
    return freeCell[static_cast<size_t>(k)]->GetNum();
}

int CellCTRL::CountFreeCell() const {
    const auto& units = Units();
    int count = 0;
    for (const engine::Ref<Cell>& ref : allCell) {
        Cell* c = ref.get();
        if (!c) continue;
        int n = c->GetNum();
        bool taken = std::any_of(units.begin(), units.end(), [n](const engine::Ref<Unit>& u) {
            return u && u->CurrentCell && u->CurrentCell->GetNum() == n;
        });
        if (!taken) ++count;
    }
    return count;
}

bool CellCTRL::CheckNullCell(int number) const {
    Cell* c = GetCell(number);
    return c && !c->myUnit;
}

namespace {
// The numbers of a cell's side neighbours: in its row first, then in its column (at most four).
struct SideNumbers {
    int number[4] = {};
    int count = 0;
    void Add(int n) { number[count++] = n; }
};

// Needs no board, only the number: 5 gives 4, 6, 8, 2 and 1 gives 2, 4, while a number outside 1
// to 15 gives nothing. The order of the Add calls is the order in which GetSideCell and
// GetUnitInSide return their results.
SideNumbers SidesOf(int n) {
    SideNumbers s;
    if (n < 1 || n > 15) return s;
    // The remainder is the place within the group of three: 1 starts a group and has no n - 1, 0
    // ends it and has no n + 1. That is why 3 and 4 are not neighbours.
    switch (n % 3) {
        case 1: s.Add(n + 1); break;
        case 2: s.Add(n - 1); s.Add(n + 1); break;
        default: s.Add(n - 1); break;
    }
    // The first group, 1 to 3, has nothing three lower, and the last, 13 to 15, nothing three
    // higher.
    if (n <= 3) {
        s.Add(n + 3);
    } else if (n <= 12) {
        s.Add(n + 3);
        s.Add(n - 3);
    } else {
        s.Add(n - 3);
    }
    return s;
}
}  // namespace

std::vector<Cell*> CellCTRL::GetSideCell(int n) const {
    const SideNumbers sides = SidesOf(n);
    std::vector<Cell*> out;
    out.reserve(static_cast<size_t>(sides.count));
    for (int i = 0; i < sides.count; ++i)
        if (Cell* c = GetCell(sides.number[i])) out.push_back(c);
    return out;
}

std::vector<Cell*> CellCTRL::GetSideCell(const Cell* cell) const { return cell ? GetSideCell(cell->GetNum()) : std::vector<Cell*>{}; }

std::vector<Unit*> CellCTRL::GetTypeUnit(UnitName kind) const {
    std::vector<Unit*> out;
    for (const engine::Ref<Unit>& ref : Units())
        if (Unit* u = ref.get(); u && u->UnitName() == kind) out.push_back(u);
    return out;
}

int CellCTRL::CheckUnitTypeInSide(const Cell* cell, UnitName kind) const {
    if (!cell) return 0;
    const SideNumbers sides = SidesOf(cell->GetNum());
    int count = 0;
    for (int i = 0; i < sides.count; ++i)
        if (Cell* side = GetCell(sides.number[i]))
            if (Unit* u = side->MyUnit())
                if (u->UnitName() == kind) ++count;
    return count;
}

std::vector<Unit*> CellCTRL::GetUnitInSide(const Cell* cell) const {
    std::vector<Unit*> out;
    if (!cell) return out;
    const SideNumbers sides = SidesOf(cell->GetNum());
    out.reserve(static_cast<size_t>(sides.count));
    for (int i = 0; i < sides.count; ++i)
        if (Cell* side = GetCell(sides.number[i]))
            if (Unit* u = side->MyUnit()) out.push_back(u);
    return out;
}

bool CellCTRL::HasBufShaman() const {
    return std::any_of(allCell.begin(), allCell.end(), [](const engine::Ref<Cell>& c) { return c && c->IsAbilityDestroyUnit; });
}

Unit* CellCTRL::UnitOn(int number) const {
    Cell* c = GetCell(number);
    return c ? c->MyUnit() : nullptr;
}

void CellCTRL::ScanMonk() {
    auto isMonk = [](Unit* u) { return u && u->UnitName() == UnitName::Monk; };
    for (int r = 1; r <= 3; ++r) {
        // For r = 2 the line is cells 2, 5, 8, 11 and 14. The result is known only after the fifth
        // cell, hence a second pass to write it. Units of other kinds receive it as well, which
        // for them is false.
        bool complete = true;
        for (int k = 0; k < 5; ++k) complete = complete && isMonk(UnitOn(r + 3 * k));
        for (int k = 0; k < 5; ++k)
            if (Unit* u = UnitOn(r + 3 * k)) u->SetConnectHorizontal(complete);
    }
    // For c = 4 the line is cells 4, 5 and 6. An incomplete line is written as false, so a line
    // broken since the last scan loses its flag.
    for (int c = 1; c <= 13; c += 3) {
        Unit* column[3] = {UnitOn(c), UnitOn(c + 1), UnitOn(c + 2)};
        bool full = column[0] && column[1] && column[2];
        bool complete = isMonk(column[0]) && isMonk(column[1]) && isMonk(column[2]);
        for (Unit* u : column)
            if (u) u->SetConnectVertical(full && complete);
    }
}

// Compares each pair of engineers once, grows clusters from the pairs that touch, and writes each
// cluster's size to its members at the end. An engineer with no neighbour of its kind joins no
// cluster and keeps the 0 set at the start of its turn; two side by side get 2 each.
void CellCTRL::ScanEngineer() {
    std::vector<Unit*> engineers = GetTypeUnit(UnitName::engineer);
    if (engineers.empty()) return;
    std::vector<std::vector<Unit*>> clusters;
    auto clusterOf = [&clusters](Unit* u) -> int {
        for (size_t k = 0; k < clusters.size(); ++k)
            if (std::find(clusters[k].begin(), clusters[k].end(), u) != clusters[k].end()) return static_cast<int>(k);
        return -1;
    };
    auto setCount = [](Unit* u, int count) {
        if (auto* e = dynamic_cast<Engineer*>(u))
            e->SetConectedUnit(count);
        else
            u->CountConnect = count;
    };
    for (size_t i = 0; i < engineers.size(); ++i) {
        Unit* ei = engineers[i];
        setCount(ei, 0);
        for (size_t j = i + 1; j < engineers.size(); ++j) {
            Unit* ej = engineers[j];
            if (!ei->CurrentCell || !ej->CurrentCell || !ei->CurrentCell->IsSide(ej->CurrentCell.get())) continue;
            // A pair with a destroyed engineer is not joined, so a cluster cannot spread through
            // one.
            if (ei->IsDestroy || ej->IsDestroy) {
                if (clusterOf(ej) < 0) clusters.push_back({ej});
                continue;
            }
            // Looked up again for each pair, because the erase below shifts the indices of later
            // clusters.
            int ci = clusterOf(ei), cj = clusterOf(ej);
            if (ci < 0 && cj >= 0) {
                clusters[static_cast<size_t>(cj)].push_back(ei);
            } else if (ci >= 0 && cj < 0) {
                clusters[static_cast<size_t>(ci)].push_back(ej);
            } else if (ci < 0 && cj < 0) {
                clusters.push_back({ei, ej});
            } else if (ci != cj) {
                // Two clusters found to touch become one. With engineers listed on cells 1, 8, 2
                // and 5, the pairs 1-2 and 8-5 form first, then 2-5 joins them and all four get 4.
                auto moved = clusters[static_cast<size_t>(cj)];
                auto& target = clusters[static_cast<size_t>(ci)];
                target.insert(target.end(), moved.begin(), moved.end());
                clusters.erase(clusters.begin() + cj);
            }
        }
    }
    for (const auto& cluster : clusters)
        for (Unit* u : cluster) setCount(u, static_cast<int>(cluster.size()));
}

void CellCTRL::EffectEndMatchLightning() {
    if (particalEndMatchLightning) particalEndMatchLightning->Init();
}

void CellCTRL::EffectEndMatchPortal() {
    if (particalEndMatchPortal) particalEndMatchPortal->Init();
}

}  // namespace game
