/*
 * A coroutine wakes once per beat and, while the match is in play, makes at most one move. The
 * attempts are chained with ||, so a later one runs only when those before it returned false. Each
 * attempt fetches its controller through the match reference again, and a missing one simply
 * counts as no move.
 */
#include "battle/MatchDriver.h"

#include "battle/CellCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitMana.h"
#include "battle/WoodDownController.h"

namespace game {

namespace {
constexpr int kCells = 15;
}

void MatchDriver::Start() {
    if (!match) match = GameCTRL::ins;
    StartCoroutine(Play());
}

engine::Routine MatchDriver::Play() {
    while (true) {
        // The wait comes before the check, so the first move falls one beat after Start, not at
        // once.
        co_await engine::WaitForSeconds(beat);
        GameCTRL* m = match.get();
        if (m && m->isGamePlay) Move();
    }
}

bool MatchDriver::Move() { return TrySpawn() || TryMerge() || TryPowerup(); }

bool MatchDriver::TrySpawn() {
    GameCTRL* m = match.get();
    UnitCreator* creator = m ? m->UnitCreator.get() : nullptr;
    if (!creator || !creator->CanCreateUnit()) return false;
    if (m->GetEnergy() < creator->NeedManaSpawnUnit) return false;
    if (creator->GetCount() >= kCells) return false;
    // The click returns nothing, so the unit count before and after it shows whether a unit
    // appeared; when it did not, Move goes on to try a merge.
    const int before = creator->GetCount();
    creator->OnClick_CreateUnit();
    if (creator->GetCount() == before) return false;
    ++spawns;
    return true;
}

bool MatchDriver::TryMerge() {
    GameCTRL* m = match.get();
    UnitCreator* creator = m ? m->UnitCreator.get() : nullptr;
    if (!creator) return false;
    for (int a = 1; a <= kCells; ++a) {
        Unit* dragged = creator->GetUnit(a);
        if (!dragged || dragged->IsDestroy) continue;
        // Both orders of a pair are tried because CanMerge is asked of the dragged unit: 1 onto 2
        // is tested in the first pass, 2 onto 1 in the second.
        for (int b = 1; b <= kCells; ++b) {
            Unit* target = b == a ? nullptr : creator->GetUnit(b);
            if (!target || target->IsDestroy || !dragged->CanMerge(target)) continue;
            if (dragged->Merge(target)) {
                ++merges;
                return true;
            }
        }
    }
    return false;
}

bool MatchDriver::TryPowerup() {
    GameCTRL* m = match.get();
    WoodDownController* bar = m ? m->WoodDownController.get() : nullptr;
    if (!bar) return false;
    for (const engine::Ref<UnitMana>& ref : bar->UnitManaCollection) {
        UnitMana* button = ref.get();
        if (!button || !button->CanClick()) continue;
        button->OnClick();
        ++powerups;
        return true;
    }
    return false;
}

}  // namespace game
