// The bot's hand-written merge rules by unit kind (normal and hard): the priorities, the penalties
// and the portal keeper's special merges, applied to the candidate list before it is sorted.
#include <algorithm>

#include "ai/AICTRL.h"
#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/UnitBuf.h"
#include "data/CoreUnitData.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/Time.h"

namespace game {

namespace {
using U = UnitName;

// Adjusts merge scores by what the two units are, where they stand and how many of a kind the bot
// has. CalcPriorityMerge adds bonuses, DicDesirbilityMerge then subtracts from, divides or
// overwrites the result, and PortalKeeper finally appends scored pairs of its own; CalcMerge runs
// them in that order before sorting. The first two write through references into the tasks and
// leave the list's length and order alone. The queries read the board as it stands, so counts and
// neighbours still include the two units about to merge.
constexpr float kMonkSearchPause = 1.5f;
// In the whole seconds of GetTimeToBoss. The Demonologist rule includes 20 itself, the Bruiser
// rule does not.
constexpr int32_t kBossNear = 20;

bool Is(const Unit* u, UnitName kind) { return u && u->UnitName() == kind; }
bool IsBufferKind(const Unit* u) { return Is(u, U::drum) || Is(u, U::Hex); }
// Reads the unit without a null check, so callers pass only units that exist; Beside leaves out
// empty cells for this reason.
bool Attacker(const Unit* u) { return u->baseData.AtkInr() != Decimal(0); }
bool InLine(const Unit* u) { return u->IsHorizontal || u->IsVertical; }
// The unit's cell carries a buff from a buffer beside it. (Every placed unit holds a combined cell
// record, buffs or none, so the record's presence alone would call every unit buffed.)
bool Buffed(const Unit* u) { return u->CurrentCell && !u->CurrentCell->baseEffectData.empty(); }
// A cell's row: 1 bottom, 2 middle, 0 top.
int Row(int cell) { return cell % 3; }
// The -1 for a unit without a cell is no board number, and Row(-1) is -1, so it matches none of
// the three rows.
int CellOf(const Unit* u) { return u && u->CurrentCell ? u->CurrentCell->GetNum() : -1; }
// Takes a count, not a unit: the rules pass the present count less one to ask whether the ability
// would hold with one Pyrotechnic fewer.
bool Odd(int32_t n) { return CoreUnitData::IsActivePyrotechnic(n); }

// Calls `visit` with the numbers of a cell's side neighbours on a 5x3 board, as the board orders
// them: in its row first, then in its column.
template <class Visit>
void ForEachSideNumber(int n, Visit&& visit) {
    // Cells are numbered in groups of three, so n - 1 and n + 1 count only inside the same group,
    // while n - 3 and n + 3 reach the groups beside it. Cell 5 visits 4, 6, 8 and 2; cell 1 visits
    // 2 and 4.
    if (n < 1 || n > 15) return;
    if (n % 3 != 1) visit(n - 1);
    if (n % 3 != 0) visit(n + 1);
    if (n <= 12) visit(n + 3);
    if (n > 3) visit(n - 3);
}

// A unit of a buffer kind stands on a neighbour cell of the cell.
bool BufferBeside(const Cell& cell) {
    for (const engine::Ref<Cell>& c : cell.CellInSildeCollection)
        if (const Cell* side = c.get())
            if (dynamic_cast<const UnitBuf*>(side->MyUnit())) return true;
    return false;
}
}  // namespace

// ---- Supporting queries -------------------------------------------------------------------------------

AICTRL::SideUnits AICTRL::Beside(const Unit* unit) const {
    // A unit without a cell, or a missing board, gives an empty set. The none_of tests of the
    // buffer rules then hold, as they do for a unit with no neighbours.
    SideUnits out;
    OppCTRL* opp = oppCTRL.get();
    if (!unit || !unit->CurrentCell || !opp || !opp->_CellCTRL) return out;
    const CellCTRL& board = *opp->_CellCTRL;
    ForEachSideNumber(unit->CurrentCell->GetNum(), [&](int n) {
        if (Cell* side = board.GetCell(n))
            if (Unit* u = side->MyUnit()) out.unit[out.count++] = u;
    });
    return out;
}

// Counts side cells whether occupied or not: 2 in a corner, 3 on an edge, 4 inside. An unplaced
// unit gives 0, which also meets the buffer rule's limit of 2.
size_t AICTRL::SideCellCount(const Unit* unit) const {
    OppCTRL* opp = oppCTRL.get();
    if (!unit || !unit->CurrentCell || !opp || !opp->_CellCTRL) return 0;
    const CellCTRL& board = *opp->_CellCTRL;
    size_t count = 0;
    ForEachSideNumber(unit->CurrentCell->GetNum(), [&](int n) {
        if (board.GetCell(n)) ++count;
    });
    return count;
}

Unit* AICTRL::GetUnit(int numCell) const { return oppCTRL ? oppCTRL->FindUnit(numCell) : nullptr; }

UnitName AICTRL::GetUnitName(int numCell) const {
    const Unit* u = GetUnit(numCell);
    return u ? u->UnitName() : U::None;
}

std::vector<Unit*> AICTRL::GetWithTypeUnitCollection(UnitName unitName) const {
    std::vector<Unit*> out;
    for (const engine::Ref<Unit>& u : BotUnits())
        if (Is(u.get(), unitName)) out.push_back(u.get());
    return out;
}

bool AICTRL::HasOneMoreRankMerge(UnitName unitName, int32_t currentLvlMerge) const {
    auto oneAbove = [&](UnitName kind) {
        for (const engine::Ref<Unit>& ref : BotUnits())
            if (const Unit* u = ref.get(); Is(u, kind) && u->lvlMerge == currentLvlMerge + 1) return true;
        return false;
    };
    if (DeckHas(U::Mime) && oneAbove(U::Mime)) return true;
    return DeckHas(unitName) && oneAbove(unitName);
}

// The offset is added to the present Kurd count, so callers pass a negative number for Kurds a
// merge would use up: with 4 Kurds, -1 asks about 3. Without game data the answer is false.
bool AICTRL::CanActiveKurd(int32_t countMines) const {
    const NodeBaseGamePlay* data = gameCTRL ? gameCTRL->CoreGamePlayData.get() : nullptr;
    return data && data->CoreUnitData.IsActiveKurd(GetCountUnit(U::Kurd) + countMines);
}

bool AICTRL::IsMoreMoveMidEnemy(bool isPlayer) const {
    const EnemyCollectionHandler* registry = nullptr;
    if (isPlayer)
        registry = gameCTRL ? gameCTRL->EnemyCollectionHandler.get() : nullptr;
    else
        registry = oppCTRL ? oppCTRL->EnemyCollectionHandler.get() : nullptr;
    // A missing registry or a route without enemies answers false, so rules that add or subtract
    // on this test see no pressure.
    const Enemy* first = registry ? registry->GetFirst() : nullptr;
    return first && first->distance >= MidDistance;
}

// ---- Priorities -----------------------------------------------------------------------------------------

void AICTRL::CalcPriorityMerge(TaskList& task) {
    for (const std::shared_ptr<Task>& candidate : task) {
        Unit* a = candidate->id.get();
        Unit* b = candidate->unitSelect.get();
        if (!a || !b) continue;
        // A reference into the task, so each bonus lands directly in the score that is sorted
        // later.
        float& d = candidate->desirbility;
        const int32_t la = a->lvlMerge;
        const int32_t lb = b->lvlMerge;
        const int32_t n = GetCountUnit(a->UnitName());
        auto count = [&](UnitName k) { return GetCountUnit(k); };

        // Level 0 is handled apart to avoid dividing by zero. The division is in whole numbers and
        // uses the first unit's level even when the second is the timed one: level 3 adds 33.
        if (a->IsDestroyWithTime || b->IsDestroyWithTime) d += la == 0 ? 100 : 100 / la;
        if (a->IsBoosterCashBack()) d += 35 / std::max(la, 1);
        if (b->IsBoosterCashBack()) d += 35 / std::max(lb, 1);

        // Here n counts units of the first unit's kind. Once a kind reaches its minimum the bonus
        // grows with the count: 3 archers add nothing, 4 add 240. The merge threshold never
        // exceeds 100, so a bonus of that size usually decides the step.
        switch (a->UnitName()) {
            case U::archer: if (n >= 4) d += 60 * n; break;
            case U::coldMage: if (n >= 2) d += 60 + 50 * n; break;
            case U::fireMage: if (n >= 2) d += 50 * n; break;
            case U::poisoner: if (n >= 2) d += 50 + 50 * n; break;
            case U::engineer: if (n >= 6) d += 60 * n; break;
            case U::reaper: if (n >= 3) d += 60 * n; break;
            case U::portalKeeper: if (n >= 3) d += 50 * n; break;
            case U::drum:
            case U::Hex: {
                // The buffer rule: F holds when no unit beside either of the pair attacks.
                const bool drum = a->UnitName() == U::drum;
                const SideUnits besideA = Beside(a);
                const SideUnits besideB = Beside(b);
                const bool quietB = std::none_of(besideB.begin(), besideB.end(), Attacker);
                const bool f = quietB && std::none_of(besideA.begin(), besideA.end(), Attacker);
                // With no attacker beside either unit, 4 drums add 215 here and 80 below, 295 in
                // all, and 85 more when the first drum has at most two side cells. Four Hex units
                // add 55 and 10, with 15 for the same position.
                if (f && n > (drum ? 3 : 2)) d += drum ? 15 + 50 * n : 55;
                // Leaves only the switch, so the tail still applies. Two drums stop here with
                // nothing added, while three go on to the position checks.
                if (f && n < (drum ? 3 : 4)) break;  // straight to the tail
                if (SideCellCount(a) <= 2 && quietB) d += drum ? 85 : 15;
                if (f) d += drum ? 80 : 10;
                break;
            }
            case U::magicCauldron: break;
            case U::alchemist:
                if (n > 3) d += 80;
                if (n >= 2) d += 50 * n;
                break;
            case U::plagueDoctor: if (n >= 3) d += 80 + 50 * n; break;
            case U::lightningMage: if (n >= 2) d += 80 * n; break;
            case U::hunter: if (n >= 5) d += 60 * n; break;
            case U::chemist: if (n >= 3) d += 80 + 40 * n; break;
            case U::Rogue: if (n >= 3) d += 60 * n; break;
            case U::Tesla: if (n >= 4) d += 50 * n; break;
            case U::Executioner: if (n >= 3) d += 60 * n; break;
            case U::Sentry: if (n >= 3) d += 50 * n; break;
            case U::Zealot: if (n >= 4) d += 50 * n; break;
            case U::Joker: if (n >= 3) d += 6 + 50 * n; break;
            case U::Thrower: if (n >= 4) d += 50 * n; break;
            case U::Mime: {
                if (b->IsDestroyWithTime) d += 100;
                if (b->IsBoosterCashBack()) d += 50;
                if (Is(b, U::Kurd)) {
                    // Asks whether the Kurds' ability would still be active after the Mime's merge
                    // takes one of them; the Pyrotechnic test below works the same way. With 3
                    // Kurds the pair gains 150 for the count, and 80 if the answer is yes.
                    if (CanActiveKurd(-1)) d += 80;
                    if (count(U::Kurd) > 2) d += 50 * count(U::Kurd);
                }
                if (Is(b, U::Pyrotechnic)) {
                    if (Odd(count(U::Pyrotechnic) - 1)) d += 80;
                    if (count(U::Pyrotechnic) > 2) d += 50 * count(U::Pyrotechnic);
                }
                d += Is(b, U::Mime) ? 30 : 20;
                if (n >= 3) d += 50 * n;
                break;
            }
            case U::Catapult: if (n >= 3) d += 60 * n; break;
            case U::Piestess:
                d += Is(b, U::Piestess) ? 70 : 60;
                if (n >= 3) d += 50 * n;
                break;
            case U::Thunderer:
                if (la == 0) d += 1;
                if (count(U::Thrower) >= 3) d += 40 * count(U::Thrower);
                break;
            case U::Daryad:
                d += 30;
                // The partner's damage goes in unscaled, so between otherwise equal Daryad pairs
                // the partner with more damage ranks higher.
                if (b->DPS() != 0) d += b->DPS();
                if (b->IsActiveAbility) d += 60;
                if (Is(b, U::Demonologist) && HasOneMoreRankMerge(a->UnitName(), la)) d += 80;
                if (n >= 3) d += 50 * n;
                break;
            case U::Shaman:
                d += 100;
                if (Is(b, U::Mime)) d += 10;
                if (n >= 2) d += 50 * n;
                break;
            case U::Stasis:
                // Whole-number division: 2 or 3 units add nothing here, 4 to 7 add 100. Four units
                // reach 300 with the next line; fewer than four have their score overwritten in
                // the penalty pass.
                if (n >= 2) d += 100 * (n / 4);
                if (n >= 3) d += 50 * n;
                break;
            case U::Kurd:
                // Two Kurds fewer this time, against one in the Mime's rule.
                if (CanActiveKurd(-2)) d += 80;
                if (n >= 4) d += 40 * n;
                break;
            case U::Ninja: if (n >= 4) d += 60 * n; break;
            case U::Demonologist:
                if (Is(b, U::Mime)) d += 90;
                // An advanced enemy on either side's route is enough, and the bonus is given once
                // even when both have one.
                if (IsMoreMoveMidEnemy(false) || IsMoreMoveMidEnemy(true)) d += 100;
                if (waveCTRL && waveCTRL->HasBoss) d += 50;
                if (waveCTRL && waveCTRL->CurrentWave() == 1) d += 50;
                d += 10 * lb;
                if (n >= 3) d += 60 * n;
                break;
            case U::Vampire:
                if (count(U::Sentry) > 2) d += la == 0 ? 100 : 80 / la;
                if (n >= 3) d += 30 * count(U::Trapper);
                break;
            case U::Pyrotechnic:
                if (!a->IsActiveAbility && Is(b, U::Pyrotechnic)) d += 25;
                if (n >= 3) d += 60 * n;
                break;
            case U::Bruiser: if (n >= 3) d += 60 * n; break;
            case U::Trapper: if (n >= 4) d += 60 * n; break;
            case U::Monk: if (n >= 6) d += 60 * n; break;
            default: break;
        }
        // The tail.
        if (DeckHas(U::engineer) && !Is(a, U::engineer) && !Is(b, U::engineer) && oppCTRL && oppCTRL->_CellCTRL &&
            b->CurrentCell) {
            // Looks around the second unit's cell, and only for pairs without an engineer. A
            // result of 2 adds 12, while 0 adds nothing.
            const int e = oppCTRL->_CellCTRL->CheckUnitTypeInSide(b->CurrentCell.get(), U::engineer);
            if (e != 0) d += e + 10;
        }
        const SideUnits besideB = Beside(b);
        if (std::any_of(besideB.begin(), besideB.end(), [](const Unit* u) { return Is(u, U::Tesla); })) {
            // Only Teslas whose ability is not active count: one adds 61, two add 71. The first
            // unit is among them if it is such a Tesla standing beside the second.
            const auto k = std::count_if(besideB.begin(), besideB.end(),
                                         [](const Unit* u) { return Is(u, U::Tesla) && !u->IsActiveAbility; });
            if (k != 0) d += 10 * static_cast<float>(k) + 51;
        }
        // Tests the second unit's cell for a buff that a non-buffer there profits from, with more
        // for a unit that attacks; the next line rewards moving a buffer that itself stands on a
        // buffed cell.
        if (Buffed(b) && !b->IsBuffer) d += Attacker(b) ? 15 : 10;
        if (Buffed(a) && a->IsBuffer) d += 15;
    }
}

// ---- Penalties ------------------------------------------------------------------------------------------

void AICTRL::DicDesirbilityMerge(TaskList& task) {
    for (const std::shared_ptr<Task>& candidate : task) {
        Unit* a = candidate->id.get();
        Unit* b = candidate->unitSelect.get();
        if (!a || !b) continue;
        float& d = candidate->desirbility;
        const int32_t la = a->lvlMerge;
        const int32_t lb = b->lvlMerge;
        auto count = [&](UnitName k) { return GetCountUnit(k); };
        const bool activeA = a->IsActiveAbility;
        const bool activeB = b->IsActiveAbility;

        // The stop rule: a timed pair that is worth keeping as it is ends the pass.
        if (a->IsDestroyWithTime || b->IsDestroyWithTime) {
            const bool k = (Is(a, U::Kurd) || Is(b, U::Kurd)) && (CanActiveKurd(-1) || activeA || activeB);
            const bool x = (Is(a, U::Pyrotechnic) || Is(b, U::Pyrotechnic)) ? k || Odd(count(U::Pyrotechnic) - 1) : k;
            // This returns rather than continues: the pair and all those after it in list order
            // keep their scores from the priority pass, while earlier ones already carry their
            // penalties. A second unit of level 2 or more does not stop the pass.
            if (x && lb < 2) return;
        }

        if (a->IsBuffer && IsBufferKind(a)) {
            const SideUnits besideA = Beside(a);
            // Moving this buffer would take it from an attacker it stands beside. The same 10 is
            // charged again below when the second unit is also a drum or Hex next to an attacker,
            // so the pair can lose 20.
            if (std::any_of(besideA.begin(), besideA.end(), Attacker)) d -= 10;
            if (Is(a, U::Ninja) || Is(b, U::Ninja)) {
                if (activeA && activeB)
                    d -= 30;
                else if (activeA || activeB)
                    d -= 15;
            }
            if (IsBufferKind(b)) {
                const SideUnits besideB = Beside(b);
                if (std::any_of(besideB.begin(), besideB.end(), Attacker)) d -= 10;
            }
        }

        switch (a->UnitName()) {
            case U::engineer:
                // A single connection costs nothing. A first engineer with 3 and a second with 2
                // lose 15 and 10, together 25.
                if (a->CountConnect > 1) d -= 5 * a->CountConnect;
                if (Is(b, U::engineer) && b->CountConnect >= 2) d -= 5 * b->CountConnect;
                break;
            case U::Tesla: {
                const bool activeTeslaB = Is(b, U::Tesla) && activeB;
                if (activeTeslaB) d -= 25;
                // Adds to the line above: an active second Tesla costs 75 whether or not the first
                // is active, and an active first one alone costs 50.
                if (activeA || activeTeslaB) d -= 50;
                break;
            }
            case U::Sentry:
                if (count(U::Sentry) >= 3 && la != 0) {
                    if (activeA) d -= 10 * la;
                    if (activeB) d -= 10 * lb;
                }
                break;
            case U::Catapult: if (la != 0) d -= 5 * la; break;
            case U::Thunderer:
                if (la != 0) d -= 5 * la;
                if (Is(b, U::Thunderer) && lb != 0) d -= 5 * lb;
                d -= 3 * count(U::Thunderer);
                break;
            case U::Shaman:
                // The board asked is gameCTRL's, not the bot's own. Setting -1 discards the base
                // score and the bonuses, so the pair fails a threshold of 0 or more; the other
                // rules that assign -1 work alike.
                if (gameCTRL && gameCTRL->_CellCTRL && gameCTRL->_CellCTRL->HasBufShaman()) d = -1;
                break;
            case U::Stasis: if (count(U::Stasis) < 4) d = -1; break;
            case U::Kurd:
            case U::Pyrotechnic:
                // Divides what the bonuses have built up, so a score of 180 falls to 36. A Daryad
                // as second unit is exempt.
                if (!Is(b, U::Daryad) && (activeA || activeB)) d /= 5;
                break;
            case U::Demonologist:
                // With the boss at most 20 seconds away and the bot's leading enemy past mid-route
                // the score is dropped altogether. Otherwise 25 is charged except on wave 1; a
                // missing wave controller counts as a later wave.
                if (GetTimeToBoss() <= kBossNear && IsMoreMoveMidEnemy(false))
                    d = -1;
                else if (!waveCTRL || waveCTRL->CurrentWave() != 1)
                    d -= 25;
                break;
            // The added 1 makes even a level 0 partner cost something; at level 2 the charge is
            // 31.
            case U::Vampire: if (count(U::Vampire) <= 2) d -= 15 * lb + 1; break;
            case U::Bruiser: if (GetTimeToBoss() < kBossNear) d -= 5 * count(U::Bruiser); break;
            case U::Trapper:
                if (la != 0) d -= la;
                if (count(U::Trapper) >= 4) d -= 40 - 10 * count(U::Trapper);
                break;
            case U::Monk:
                if (!Is(b, U::Daryad)) {
                    // An active first Monk is checked before the line flags, so it gets -1 even if
                    // it also stands in a line. Both values replace the score instead of lowering
                    // it.
                    if (activeA)
                        d = -1;
                    else if (InLine(a) || InLine(b))
                        d = -30;
                }
                break;
            default: break;
        }
    }
}

// ---- The portal keeper's merges ---------------------------------------------------------------------------

void AICTRL::PortalKeeper(TaskList& task) {
    if (!DeckHas(U::portalKeeper)) return;
    TaskList& pairs = keeperPairs;
    pairs.clear();
    // Collects each keeper with each unit of another kind, already carrying the base score. Only
    // pairs that earn a bonus below, or the favoured one, reach the candidate list.
    Possible_Merge(true, true, pairs);
    std::shared_ptr<Task> favoured;
    for (const std::shared_ptr<Task>& pair : pairs) {
        Unit* p = pair->id.get();
        Unit* b = pair->unitSelect.get();
        if (!p || !b || !p->CurrentCell || !b->CurrentCell) continue;
        float bonus = 0;

        if (Is(b, U::engineer)) {
            const SideUnits besideP = Beside(p);
            // With an engineer beside the keeper, each one there that has more connections than
            // the partner adds 80: a partner with 1 beside neighbours with 2 and 3 gives 160.
            // Otherwise the partner's own place beside an engineer gives 100.
            if (p->CurrentCell->IsSide(U::engineer)) {
                for (const Unit* e : besideP)
                    if (Is(e, U::engineer) && e->CountConnect > b->CountConnect) bonus += 80;
            } else {
                bonus = b->CurrentCell->IsSide(U::engineer) ? 100 : 0;
            }
        }

        const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
        if (DeckHas(U::Monk) && now > lastCheckMonk) {
            // The time moves 1.5 seconds ahead as soon as one pair is searched, so the pairs that
            // follow within that span skip the Monk search.
            lastCheckMonk = now + kMonkSearchPause;
            const int32_t monks = GetCountUnit(U::Monk);
            if (monks > 2) {
                const int rowB = Row(CellOf(b));
                const bool bIsMonk = Is(b, U::Monk);
                // The first column (not in a vertical line) whose two cells outside B's row hold Monks.
                for (int bottom = 1; bottom <= 13; bottom += 3) {
                    if (bIsMonk && InLine(b)) break;
                    const Unit* base = GetUnit(bottom);
                    if (base && base->IsVertical) continue;
                    bool monksOutside = true;
                    int cellInRowB = -1;
                    for (int c = bottom; c < bottom + 3; ++c) {
                        if (Row(c) == rowB)
                            cellInRowB = c;
                        else if (GetUnitName(c) != U::Monk)
                            monksOutside = false;
                    }
                    if (!monksOutside) continue;
                    if (!bIsMonk || CellOf(p) == cellInRowB) bonus = 100;
                    break;
                }
                // Needs at least 7 Monks. The unit in the first column tells whether a row is
                // already a line. A Monk partner earns 101 when the keeper stands in an open row;
                // another kind earns 90 when it stands in one and the keeper does not. Either
                // value replaces the 100 from the column search.
                if (monks > 6 && !InLine(b)) {
                    for (int r = 1; r <= 3; ++r) {
                        const Unit* first = GetUnit(r);
                        if (first && first->IsHorizontal) continue;
                        const int row = Row(r);
                        if (bIsMonk) {
                            if (Row(CellOf(p)) == row) bonus = 101;
                        } else if (rowB == row && Row(CellOf(p)) != row) {
                            bonus = 90;
                        }
                    }
                }
            }
        }

        // Applies when the keeper stands next to a buffer and the partner, not a buffer itself,
        // does not. Unlike the Monk values, the Ninja's 50 is added to the bonus so far.
        if (BufferBeside(*p->CurrentCell) && !BufferBeside(*b->CurrentCell) && !b->IsBuffer) {
            const Unit* favouredKeeper = favoured ? favoured->id.get() : nullptr;
            if (!favoured || (favouredKeeper && favouredKeeper->DPS() < b->DPS())) favoured = pair;
            if (Is(b, U::Ninja)) bonus += 50;
        }

        if (bonus != 0) {
            pair->desirbility += bonus;
            task.push_back(pair);
        }
    }
    // The pairs that were passed on, and the favoured one, stay alive through their own pointers;
    // the rest are released here.
    pairs.clear();
    // The favoured pair may already be in the list through its own bonus. Both entries then point
    // to the same task, so the added 100 shows in each: a Ninja partner with no other bonus ends
    // 150 above its base score.
    if (favoured) {
        favoured->desirbility += 100;
        task.push_back(favoured);
    }
}

}  // namespace game
