/*
 * Runs one unit on the board, from its card record to its removal. Init copies the record and
 * levels and links the cell, then SetDefult finds the shared data and board and calls SetData,
 * which rebuilds baseData from nothing; later changes of mana level, cell effect or attack speed
 * go through SetData again, so nothing is added twice. A merge takes both units out of play and
 * has the spawner create a new one on the target's cell. Visual effects are played by the cell, so
 * they must be ended before the unit changes cells.
 */
#include "battle/Unit.h"

#include <cmath>
#include <stdexcept>

#include "ai/Difficulty.h"
#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/DragController.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Player.h"
#include "battle/UnitCreator.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/EffectOnCell.h"
#include "data/ExtensionMethods.h"
#include "data/NodeBaseGamePlay.h"
#include "data/NodeUnitData.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "progression/FactionBlessingWindowController.h"

namespace game {

namespace {
// Renderers with this tag are left out of the unit's material, sorting and visibility changes.
constexpr const char* kIgnoreTag = "IgnoreChangeMaterialUnit";
// Awake registers the timed downgrade under this name, and Invoke and CancelInvoke find it by the
// same name.
constexpr const char* kDicMergeMethod = "DicMergeWithVariableChack";

// The address is put together in kept storage: frames are looked up at every spawn and merge.
engine::SpritePtr FrameSprite(const std::string& name) {
    thread_local std::string address;
    address.assign("Battle/Frame[");
    address += name;
    address += ']';
    return engine::SpriteLibrary::Resolve(address);
}
}  // namespace

void Unit::Awake() {
    RegisterMethod(kDicMergeMethod, [this] { DicMergeWithVariableChack(); });
    // The managers a unit talks to, once, at its creation.
    GameCTRL = GameCTRL::ins;
    OppCTRL = OppCTRL::ins;
    audGanerate = AUDGanerate::ins;
    FactionBlessingWindowController = FactionBlessingWindowController::Instance;
}

// ---- Creation and statistics ---------------------------------------------------------------------

void Unit::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                int32_t mana, int32_t merge) {
    // Side, levels and cell must be in place before SetDefult, which computes the statistics from
    // the levels and picks the board by side.
    myUnitData.Clone(record);
    IsPlayer = isPlayer;
    if (!UnitCreator) UnitCreator = creator;
    lvlMerge = merge;
    lvlCard = card;
    lvlMana = mana;
    CurrentCell = cell;
    SetDefult();
    SetPosition();
    // A unit at merge level 0 drops in; a higher one is refused by MoveToPlant(false) and gets the
    // squash of ScaleBeforeMerge instead.
    if (!MoveToPlant(false)) ScaleBeforeMerge();
    if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    SetEndMatch();
}

// Finds the record by kind and asks the spawner for side, card level and mana level. Without a
// record or a spawner it logs an error and returns before any level or cell is set.
void Unit::Init(game::UnitName kind, Cell* cell, game::UnitCreator* creator, int32_t merge) {
    if (!NodeUnitData && UnitDataCTRL::ins) NodeUnitData = UnitDataCTRL::ins->NodeUnitData;
    NodeUnitData::Record record = NodeUnitData ? NodeUnitData->GetData(kind) : nullptr;
    if (!record || !creator) {
        engine::Log::Error("Unit Init: no card record or spawner for " + EnumText::Name(kind));
        return;
    }
    myUnitData.Clone(*record);
    IsPlayer = creator->isPlayer;
    if (!UnitCreator) UnitCreator = creator;
    lvlMerge = merge;
    lvlCard = creator->GetUnitLevelCard(kind);
    lvlMana = creator->GetUnitLevelMana(kind);
    CurrentCell = cell;
    SetDefult();
    SetPosition();
    if (!MoveToPlant(false)) ScaleBeforeMerge();
    SetEndMatch();
}

void Unit::SetDefult() {
    if (!NodeUnitData && UnitDataCTRL::ins) NodeUnitData = UnitDataCTRL::ins->NodeUnitData;
    if (!CoreUnitData && GameCTRL && GameCTRL->CoreGamePlayData) {
        std::shared_ptr<NodeBaseGamePlay> core = GameCTRL->CoreGamePlayData;
        // This pointer aims at a member but shares ownership of the whole core data object, so the
        // object lives as long as the unit holds it.
        CoreUnitData = std::shared_ptr<const game::CoreUnitData>(core, &core->CoreUnitData);
    }
    if (SpriteRendererCollection.empty() && parentVisual) {
        // Through a kept list: this runs for every unit made.
        thread_local std::vector<engine::SpriteRenderer*> found;
        parentVisual->GetComponentsInChildren<engine::SpriteRenderer>(found, true);
        SpriteRendererCollection.reserve(found.size());
        for (engine::SpriteRenderer* r : found)
            if (!r->gameObject()->CompareTag(kIgnoreTag)) SpriteRendererCollection.emplace_back(r);
        // Emptied so that no renderer pointer outlives this call in the kept list; its storage
        // stays for the next unit.
        found.clear();
    }
    SetData();
    game::CellCTRL* board = nullptr;
    if (IsPlayer) {
        if (GameCTRL) board = GameCTRL->_CellCTRL.get();
        if (gameObject()) {
            game::DragController* drag = gameObject()->GetComponent<game::DragController>();
            // Only units of the player's side get a drag controller, and one already on the object
            // is reused.
            if (!drag) drag = gameObject()->AddComponent<game::DragController>();
            DragController = drag;
            drag->Init(this, true);
        }
    } else if (OppCTRL) {
        board = OppCTRL->_CellCTRL.get();
    }
    // Without the match controller or the opponent side (a side set up on its own), the board is
    // the one the spawner's side was given.
    if (!board && UnitCreator && UnitCreator->Player) board = UnitCreator->Player->CellCTRL.get();
    CellCTRL = board;
    SetColorMergeSprite();
    SetSpMrg();
    SetEndMatch();
}

// Sums the statistics: card entries in list order up to the one matching lvlCard, then one merge
// entry, then the first lvlMana mana entries. With card entries 1, 2, 3, 4, lvlCard 3, lvlMerge 2
// and lvlMana 2 it adds card entries 1 to 3, _mergeData[1], _manaData[0] and _manaData[1]. Merge
// entries do not add up, so each must hold the full bonus of its level.
LevelData Unit::GetLevelData() {
    LevelData r;
    for (const LevelData& e : myUnitData._levelData) {
        r.AddData(e);
        if (e.CardLvl() == lvlCard) break;  // without a match every entry has been added once
    }
    if (lvlMerge > 0) {
        size_t i = static_cast<size_t>(lvlMerge - 1);
        if (i < myUnitData._mergeData.size())
            r.AddData(myUnitData._mergeData[i]);
        else
            engine::Log::Error("Merge Bug: no merge entry " + std::to_string(lvlMerge) + " for " +
                               EnumText::Name(UnitName()));
    }
    for (int32_t i = 0; i < lvlMana; ++i) {
        // Running out of mana entries ends the loop; the entries already added still count.
        if (static_cast<size_t>(i) >= myUnitData._manaData.size()) {
            engine::Log::Error("Mana Bug");
            break;
        }
        r.AddData(myUnitData._manaData[static_cast<size_t>(i)]);
    }
    return r;
}

// The order matters: cell effects are added to the fresh sum, and the slowdown then stretches the
// intervals that result.
void Unit::SetData() {
    baseData = GetLevelData();
    ApplyEffectData();
    SetSpeedReduction();
}

void Unit::ApplyEffectData() {
    if (baseCellEffectData) baseData.AddData(*baseCellEffectData);
}

// The argument replaces the previous cell effects, so it must be the total of those now acting on
// the unit.
void Unit::SetCellEffectData(const LevelData& combined) {
    baseCellEffectData = combined;
    SetData();
}

void Unit::SetSpeedReduction() {
    if (speedReduction == Decimal(0)) {
        OffCell(static_cast<int>(EffectOnCell::AttackSpeedReduction));
        return;
    }
    try {
        Decimal percent = -speedReduction;
        // Both intervals come from the sum just rebuilt, so running SetData repeatedly under the
        // same reduction does not compound it.
        baseData.SetAtkInr(ExtensionMethods::GetAttackIntervalIncrese(baseData.AtkInr(), percent));
        baseData.SetActivationInr(ExtensionMethods::GetAttackIntervalIncrese(baseData.ActivationInr(), percent));
    } catch (const std::exception& e) {
        // A reduction of 1 (or an overflow) would stop the unit for ever: keep the intervals.
        engine::Log::Error(std::string("Attack-speed reduction not applied: ") + e.what());
    }
}

void Unit::SetPosition() {
    if (CurrentCell && gameObject()) transform().SetPosition(CurrentCell->transform().position());
}

void Unit::Deactive() { engine::Log::Debug("Deactive " + (gameObject() ? gameObject()->name() : std::string())); }

// ---- Board and movement --------------------------------------------------------------------------

void Unit::ChangePosition(Unit* other) {
    if (!other || other == this) return;
    // Timed effects end while CurrentCell still names the old cell; after the swap their visuals
    // would be switched off on the wrong one.
    RemoveSpeedReduction();
    other->RemoveSpeedReduction();
    ResetDestroyWithTime();
    other->ResetDestroyWithTime();
    if (CurrentCell) CurrentCell->OffEffect(EffectOnCell::MonkManaUp);
    if (other->CurrentCell) other->CurrentCell->OffEffect(EffectOnCell::MonkManaUp);
    // Both cells are read before the first ChangeCell, which overwrites this unit's link.
    Cell* mine = CurrentCell.get();
    Cell* theirs = other->CurrentCell.get();
    ChangeCell(theirs);
    other->ChangeCell(mine);
}

void Unit::ChangeCell(Cell* cell) {
    if (!cell) return;
    // The link is set first because SetPosition and MoveToPlant read it for their destination. The
    // old cell is not cleared here; in a swap the other unit takes it over.
    CurrentCell = cell;
    cell->AddUnit(this, ActionCell::ChangePosition);
    SetPosition();
    if (DragController)
        if (engine::GameObject* ghost = DragController->myGhost.get()) ghost->transform().SetPosition(transform().position());
    // Forced, so that a unit of any merge level plays the drop-in after a swap.
    MoveToPlant(true);
    cell->ApplyEffectOnUnit();
}

void Unit::AddUnitInCell(ActionCell action) {
    if (CurrentCell) CurrentCell->AddUnit(this, action);
}

void Unit::ActionUnitInCell(ActionCell action) {
    if (CurrentCell) CurrentCell->UnitAction(action);
}

// ---- Merging -------------------------------------------------------------------------------------

bool Unit::CanMerge(Unit* other) {
    if (!other) return false;
    // Both units need the same side, merge level and kind, a level other than the maximum, and
    // freedom to move.
    return IsPlayer == other->IsPlayer && lvlMerge == other->lvlMerge && UnitName() == other->UnitName() &&
           lvlMerge != kMaxLvlMerge && CanMove() && other->CanMove();
}

// Asked on the target when CanMerge refuses the pair; its answer becomes the result of Merge.
bool Unit::CanNotMerge(Unit* /*dragged*/) { return false; }
bool Unit::HasMirorMerge() { return false; }
void Unit::SpecialMerge() {}

bool Unit::Merge(Unit* target) {
    // A unit never merges with itself or with a unit already out of play.
    if (!target || target == this || target->IsDestroy || IsDestroy) return false;
    if (!CanMerge(target)) return target->CanNotMerge(this);
    // This unit is the dragged one: the target makes the merged unit on its own cell, then this
    // one leaves.
    target->MergeAction();
    Merged(target);
    return true;
}

void Unit::MergeAction() {
    SpecialMerge();
    // Destroy comes before the level rises, because the booster's cash back is computed from
    // lvlMerge. The unit object is still used afterwards: its cell and raised level go to the new
    // unit, so two units of level 2 give one of level 3.
    Destroy(ActionCell::Merge);
    IncMergeLvl();
    SetEndMatch();
    game::UnitCreator* creator = UnitCreator.get();
    if (!creator) return;
    bool tutorial = GameCTRL && GameCTRL->isTutorial;
    if (!tutorial) {
        std::vector<game::UnitName> kinds;
        if (creator->Player) kinds = creator->Player->DeckKinds();
        game::UnitName weighted = creator->MergeUnitWeightly(creator->GetManualPossibilityToMerge(kinds));
        // Only hard difficulty passes the weighted kind on; otherwise CreateForMerge is called
        // without a kind.
        bool hard = OppCTRL && OppCTRL->difficulty == Difficulty::hard;
        Unit* created = hard ? creator->CreateForMerge(CurrentCell.get(), lvlMerge, weighted)
                             : creator->CreateForMerge(CurrentCell.get(), lvlMerge);
        if (created) AnimAfterMerge(created);
    } else {
        Unit* created = creator->CreateForMerge(CurrentCell.get(), lvlMerge, TypeSelect);
        // The tutorial's merged unit takes over the drag permission, so a unit locked in place
        // stays locked after merging.
        if (created && created->DragController && DragController)
            created->DragController->canDrag = DragController->canDrag;
    }
}

bool Unit::Merge(Unit* target, game::UnitName kind) {
    if (!target || target == this || target->IsDestroy || IsDestroy) return false;
    if (!CanMerge(target)) return target->CanNotMerge(this);
    // The dragged unit leaves before the target makes the new one, the reverse of the overload
    // without a kind.
    Merged(target);
    target->MergeAction(kind);
    return true;
}

void Unit::MergeAction(game::UnitName kind) {
    SpecialMerge();
    Destroy(ActionCell::Merge);
    // Raised directly rather than through IncMergeLvl, so this merge is not added to the player's
    // merge count.
    ++lvlMerge;
    if (UnitCreator) UnitCreator->CreateForMerge(CurrentCell.get(), lvlMerge, kind);
}

void Unit::Merged(Unit* target) {
    // The target's MergeAction runs SpecialMerge for its own kind; the dragged unit runs its own
    // only when the kinds differ.
    if (target && UnitName() != target->UnitName()) SpecialMerge();
    // The cell drops its effects while the unit is still linked to it, before Destroy.
    if (CurrentCell) CurrentCell->CheckRemoveEffect();
    Destroy(ActionCell::Merged);
}

void Unit::IncMergeLvl() {
    ++lvlMerge;
    if (IsPlayer && GameCTRL) GameCTRL->AddToCountMerging(lvlMerge);
}

void Unit::AnimAfterMerge(Unit* created) {
    // The new unit stands on this unit's cell, so the effect shows under it. Its scale then goes
    // to 1.42, 0.8 and back to 1 over 0.55 s.
    if (CurrentCell) CurrentCell->EffectController(EffectOnCell::Merge);
    if (!created || !created->gameObject()) return;
    engine::Transform* t = &created->transform();
    engine::DOScale(*t, 1.42f, 0.25f).SetEase(engine::Ease::InQuad).OnComplete([t] {
        engine::DOScale(*t, 0.8f, 0.2f).OnComplete([t] { engine::DOScale(*t, 1.0f, 0.1f); });
    });
}

void Unit::DicMerge(int32_t count) {
    if (isSafe || IsDestroy) return;
    // Level 0 is still a live unit: level 2 less 2 stays on the board, level 1 less 2 gives -1 and
    // is destroyed. Otherwise frame and statistics follow the new level.
    lvlMerge -= count;
    if (lvlMerge < 0) {
        Destroy(ActionCell::Destroy);
    } else {
        SetSpMrg();
        SetData();
    }
}

void Unit::DownMerge(int32_t count) {
    if (IsDestroy) return;  // a stale link: the cell it names may hold another unit by now
    lvlMerge -= count;
    // Unlike DicMerge this ignores isSafe. The cell is read before a possible Destroy so that the
    // effect plays there even when the unit is lost.
    Cell* cell = CurrentCell.get();
    if (lvlMerge < 0) {
        Destroy(ActionCell::Destroy);
    } else {
        SetSpMrg();
        SetData();
    }
    if (cell) cell->EffectController(EffectOnCell::DestroyUnit);
}

void Unit::MergeUp(Decimal atkSpeedReduction, float negativeEffectDur) {
    // This already rebuilds the statistics, but at the old level, hence the second SetData after
    // the level rises.
    SetSpeedRediction(atkSpeedReduction, negativeEffectDur);
    IncMergeLvl();
    SetData();
    SetSpMrg();
}

// Stores the level only; statistics and frame stay as they are until SetData and SetSpMrg run.
void Unit::SetLvlMerge(int32_t level) { lvlMerge = level; }

// ---- Leaving the board ---------------------------------------------------------------------------

void Unit::Destroy(ActionCell action) {
    // Timed kinds and bosses keep links across waits: a unit already off the board stays off,
    // and its side is not refunded twice.
    if (IsDestroy) return;
    // Cancels a pending downgrade first, so that it cannot fire on a unit that has left play.
    ResetDestroyWithTime();
    if (UnitCreator)
        UnitCreator->UnitDestroy(this, action);
    else
        DestroyUnit();
    if (IsBoosterCashBack()) BoosterCashBack();
}

void Unit::DestroyUnit() {
    IsDestroy = true;
    // The cell is emptied only if it still holds this unit; otherwise a unit that has since taken
    // the place would be removed.
    if (CurrentCell && CurrentCell->MyUnit() == this) CurrentCell->RemoveUnit();
}

bool Unit::IsBoosterCashBack() {
    game::FactionBlessingWindowController* booster = FactionBlessingWindowController.get();
    // The booster pays back only for units of the grouping it is active for.
    return booster && booster->IsActive() && booster->Grouping() == myUnitData._grouping;
}

void Unit::BoosterCashBack() {
    game::FactionBlessingWindowController* booster = FactionBlessingWindowController.get();
    if (!booster) return;
    int32_t amount = booster->GetManaCashBack(lvlMerge);
    GiveSideMana(amount);
    PlayCell(static_cast<int>(EffectOnCell::IncMana), amount);
}

// ---- Mana ----------------------------------------------------------------------------------------

void Unit::GiveSideMana(int32_t amount) {
    // The match controller of the unit's side is tried first; the spawner's own side is the
    // fallback, for a side set up without one.
    if (IsPlayer && GameCTRL && GameCTRL->Player) {
        GameCTRL->IncEnergy(amount);
    } else if (!IsPlayer && OppCTRL && OppCTRL->Player) {
        OppCTRL->IncEnergy(amount);
    } else if (UnitCreator && UnitCreator->Player) {
        UnitCreator->Player->IncEnergy(amount);
    }
}

void Unit::AddMana(int32_t amount) {
    GiveSideMana(amount);
    PlayCell(static_cast<int>(EffectOnCell::IncMana), amount);
}

void Unit::ManaLvlUp(int32_t level) {
    // The level is absolute, not a step: 3 makes SetData add the first three mana entries.
    lvlMana = level;
    PlayCell(static_cast<int>(EffectOnCell::ManaPowerUp));
    SetData();
    if (IsPlayer) AnimScaleForManaPowerUp();
}

void Unit::ManaPower(bool on, bool animate) {
    IsActivePower = on;
    SetData();
    if (IsPlayer && animate) AnimScaleForManaPowerUp();
}

void Unit::SetActivePower(bool on) {
    // An unchanged state returns before the rebuild; ManaPower always rebuilds and can pulse.
    if (on == IsActivePower) return;
    IsActivePower = on;
    SetData();
}

void Unit::AnimScaleForManaPowerUp() {
    if (!canAnimManaUp || !gameObject()) return;
    // Held until the pulse ends, so a second power-up cannot start a competing scale tween.
    canAnimManaUp = false;
    engine::Ref<Unit> self(this);
    engine::Transform* t = &transform();
    // A pulse cut short (a swap's drop-in kills the tweens on the transform) frees the flag too.
    auto release = [self] {
        if (Unit* u = self.get()) u->canAnimManaUp = true;
    };
    // Tells the two ways the growing tween can end apart. If it completes, the flag is already
    // false and the shrinking tween does the release; if it is cut short, the flag is still true
    // and its own kill handler releases.
    auto growing = std::make_shared<bool>(true);
    engine::DOScale(*t, 1.5f, 0.15f)
        .OnComplete([t, growing, release] {
            *growing = false;
            engine::DOScale(*t, 1.0f, 0.3f).OnKill(release);
        })
        .OnKill([growing, release] {
            if (*growing) release();
        });
}

void Unit::ShowEffectManaPawerUp() { PlayCell(static_cast<int>(EffectOnCell::ManaPowerUp)); }

void Unit::AddToSpawn() {
    if (IsPlayer && GameCTRL) GameCTRL->AddToSPawn();
}

// ---- Attack-speed reduction ----------------------------------------------------------------------

void Unit::SetSpeedRediction(Decimal reduction, float seconds) {
    speedReduction = reduction;
    SetData();
    bool on = reduction != Decimal(0);
    if (on)
        PlayCell(static_cast<int>(EffectOnCell::AttackSpeedReduction));
    else
        OffCell(static_cast<int>(EffectOnCell::AttackSpeedReduction));
    if (on) {
        // The old timer must stop, or it would end the renewed reduction early: 4 s renewed after
        // 3 s runs to second 7, not second 4.
        if (RoutineSpeedRediction) StopCoroutine(RoutineSpeedRediction);
        RoutineSpeedRediction = StartCoroutine(EndSpeedReduction(seconds));
    }
}

engine::Routine Unit::EndSpeedReduction(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    RoutineSpeedRediction = {};  // this routine ends here; it must not stop itself
    RemoveSpeedReduction();
}

void Unit::RemoveSpeedReduction() {
    if (speedReduction == Decimal(0)) return;
    // Zeroed before SetData, so the rebuild gives the intervals without the slowdown.
    speedReduction = Decimal(0);
    SetData();
    OffCell(static_cast<int>(EffectOnCell::AttackSpeedReduction));
    if (RoutineSpeedRediction) StopCoroutine(RoutineSpeedRediction);
    RoutineSpeedRediction = {};
}

void Unit::SetStateEffectAttackSpeedReduction(bool on) {
    // Switching on only shows the effect; switching off ends the reduction itself, with its timer.
    if (on)
        PlayCell(static_cast<int>(EffectOnCell::AttackSpeedReduction));
    else
        RemoveSpeedReduction();
}

// ---- Sleep, stun and shield ----------------------------------------------------------------------

void Unit::Stun(bool on) {
    // There is no timer here: the stun lasts until a call with false.
    IsStun = on;
    if (CurrentCell) CurrentCell->EffectController(on, EffectOnCell::StunUnit);
}

void Unit::Safe(float seconds) { StartCoroutine(SetDelaySafe(seconds)); }

engine::Routine Unit::SetDelaySafe(float seconds) {
    SetSafe(true);
    co_await engine::WaitForSeconds(seconds);
    SetSafe(false);
}

void Unit::Sleep(float seconds) {
    SetSleep(true);
    StartCoroutine(SleepFor(seconds));
}

engine::Routine Unit::SleepFor(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetSleep(false);
}

void Unit::SetSleep(bool on) {
    IsSleep = on;
    if (CurrentCell) CurrentCell->EffectController(on, EffectOnCell::Sleep);
}

void Unit::SetSleeped(bool on) {
    if (isSafe) return;
    // This flag is separate from IsSleep, so the end of a timed sleep does not clear it; IsActive
    // needs both to be off.
    IsSleeped = on;
    if (on) {
        PlayCell(static_cast<int>(EffectOnCell::Sleep));
        DefultRotate();
    } else {
        OffCell(static_cast<int>(EffectOnCell::Sleep));
    }
}

engine::Routine Unit::SetDelaySleep(float seconds) {
    SetSleep(true);
    co_await engine::WaitForSeconds(seconds);
    SetSleep(false);
}

// ---- A Shaman's timed downgrade ------------------------------------------------------------------

void Unit::DestroyWithTime(int32_t levels) {
    // An earlier countdown is cancelled first, so one is pending at a time. It must precede
    // Stun(true), since the reset lifts the stun.
    ResetDestroyWithTime();
    countDicMergeLvl = levels;
    IsDestroyWithTime = true;
    Stun(true);
    PlayCell(static_cast<int>(EffectOnCell::ShamanPetOnUnit));
    Invoke(kDicMergeMethod, 5.0f);
}

void Unit::DicMergeWithVariableChack() {
    Cell* cell = CurrentCell.get();
    if (!cell || !cell->IsAbilityDestroyUnit) return;
    // Cleared before DicMerge, so that a Destroy inside it finds no countdown to reset. The cell
    // was read at the start because its ability still has to be ended after the unit may be gone.
    IsDestroyWithTime = false;
    Stun(false);
    DicMerge(countDicMergeLvl);
    cell->EndAbilityDestroy();
}

void Unit::ResetDestroyWithTime() {
    // Without a countdown nothing is touched, so a stun from another source is not lifted.
    if (!IsDestroyWithTime) return;
    IsDestroyWithTime = false;
    countDicMergeLvl = 0;
    OffCell(static_cast<int>(EffectOnCell::ShamanPetOnUnit));
    OffCell(static_cast<int>(EffectOnCell::DecUnitWithShaman));
    Stun(false);
    CancelInvoke(kDicMergeMethod);
}

// ---- Looks ---------------------------------------------------------------------------------------

bool Unit::MoveToPlant(bool force) {
    // The result tells Init whether the squash is still needed: false only for a merged unit that
    // is not forced.
    if (!force && lvlMerge != 0) return false;
    if (!gameObject()) return true;
    // Draws one step higher during the move; the move's kill handler takes the step back, so every
    // raise needs its matching drop.
    SetOrderSpriteCollection(1);
    if (AUDGanerate* aud = Audio()) aud->SoundSpawnUnit();
    engine::Transform* t = &transform();
    // Ends a drop-in still running, whose kill handler undoes its own raise, so the order does not
    // climb over repeated swaps.
    engine::Tweens::Kill(engine::TweenTarget(t));
    engine::Ref<Unit> self(this);
    engine::DOScale(*t, 0.75f, 0.3f).SetEase(engine::Ease::OutCubic).SetUpdate(true).OnComplete([t, self] {
        engine::DOScale(*t, 1.0f, 0.07f).SetUpdate(true).OnComplete([t, self] {
            Unit* u = self.get();
            if (!u) return;
            if (u->CurrentCell) u->CurrentCell->EffectController(EffectOnCell::SpawnUnit);
            engine::DOScaleX(*t, 1.1f, 0.1f)
                .SetEase(engine::Ease::OutCubic)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetUpdate(true);
        });
    });
    engine::Vector3 end = CurrentCell ? CurrentCell->transform().position() : t->position();
    end.z = 0;
    // Starts at the cell plus the offset and slides back: with an offset of (0, 3) the unit enters
    // from 3 units above.
    t->SetPosition({end.x + addToDefultPositionY.x, end.y + addToDefultPositionY.y, end.z});
    // Landing or cut short by the next drop-in (a swap), the unit draws at its resting order again.
    engine::DOMove(*t, end, duration).SetEase(engine::Ease::OutCubic).SetUpdate(true).OnKill([self] {
        if (Unit* u = self.get()) u->SetOrderSpriteCollection(-1);
    });
    return true;
}

void Unit::ScaleBeforeMerge() {
    if (IsPlayer)
        if (AUDGanerate* aud = Audio()) aud->SoundMergeUnit();
    if (!parentVisual) return;
    engine::Transform* t = &parentVisual->transform();
    engine::Tweens::Kill(engine::TweenTarget(t));
    // Starts wide and flat and springs to normal size. It scales the visual child, not the unit's
    // own transform, which AnimAfterMerge scales at the same time.
    t->SetLocalScale({1.8f, 0.5f, 0});
    engine::DOScale(*t, engine::Vector3{1, 1, 1}, duration).SetUpdate(true);
}

void Unit::ChangeColor(bool grey) {
    if (grey) {
        if (spMrgBG) spMrgBG->SetColor(diselectedBackgrounColor);
        if (spMrgBorder) spMrgBorder->SetColor(diselectedBorderColor);
        ForLiveRenderers([this](engine::SpriteRenderer* r) { r->SetMaterial(saturationMat); });
        // The loop above gives the saturation material to the unit's renderers; the frame gets the
        // default one back because it has grey colours of its own.
        if (spMrgBG) spMrgBG->SetMaterial(defaultColor);
        if (spMrgBorder) spMrgBorder->SetMaterial(defaultColor);
    } else {
        ForLiveRenderers([this](engine::SpriteRenderer* r) { r->SetMaterial(defaultColor); });
        SetColorMergeSprite();
    }
}

// Ends a drag: the ghost returns to the unit and hides, and the sprites hidden by OnDrag show
// again.
void Unit::ResetMove() {
    if (DragController)
        if (engine::GameObject* ghost = DragController->myGhost.get()) {
            ghost->transform().SetPosition(transform().position());
            ghost->SetActive(false);
        }
    SetEnableSprites(true);
}

void Unit::OnDrag() { SetEnableSprites(false); }

void Unit::SetSpMrg() {
    if (!NodeUnitData) return;
    try {
        if (spMrgBG) spMrgBG->SetSprite(FrameSprite(NodeUnitData->GetBGGamePlay(lvlMerge)));
        if (spMrgBorder) spMrgBorder->SetSprite(FrameSprite(NodeUnitData->GetBorderGamePlay(lvlMerge)));
    } catch (const std::out_of_range&) {
        // A merge level without a frame is logged, and a sprite not yet replaced keeps its old
        // frame.
        engine::Log::Warning("No merge frame for merge level " + std::to_string(lvlMerge));
    }
}

void Unit::SetColorMergeSprite() {
    auto colours = myUnitData.Color();
    if (!colours) return;
    if (spMrgBG && !(spMrgBG->color() == colours->BG())) spMrgBG->SetColor(colours->BG());
    if (spMrgBorder && !(spMrgBorder->color() == colours->Border())) spMrgBorder->SetColor(colours->Border());
}

std::vector<engine::SpriteRenderer*> Unit::GetAllSpriteRenderer() const {
    std::vector<engine::SpriteRenderer*> out;
    if (!parentVisual) return out;
    // Searches afresh instead of using the kept collection, so renderers added since SetDefult are
    // found too.
    for (engine::SpriteRenderer* r : parentVisual->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (!r->gameObject()->CompareTag(kIgnoreTag)) out.push_back(r);
    return out;
}


void Unit::SetOrderSpriteCollection(int delta) {
    // The change is relative, which keeps the renderers' order among themselves.
    ForLiveRenderers([delta](engine::SpriteRenderer* r) { r->SetSortingOrder(r->sortingOrder() + delta); });
}

void Unit::SetEnableSprites(bool on) {
    ForLiveRenderers([on](engine::SpriteRenderer* r) {
        if (r->enabled() != on) r->setEnabled(on);
    });
}

void Unit::DefultRotate() {
    if (myBody) myBody->transform().SetLocalEulerAngles({0, 0, -90});
}

void Unit::RotateToTarget(engine::Vector3 point) {
    if (!myBody) return;
    engine::Vector3 body = myBody->transform().position();
    // The factor is 180 / pi. An angle of 0 points right: a target 2 to the right and 2 up gives
    // 45 degrees, one straight above gives 90. Only the z rotation changes.
    float degrees = std::atan2(point.y - body.y, point.x - body.x) * 57.29578f;
    engine::Vector3 e = myBody->transform().eulerAngles();
    myBody->transform().SetEulerAngles({e.x, e.y, degrees});
}

// ---- Derived values and helpers ------------------------------------------------------------------

bool Unit::IsActive() const { return !IsSleep && !IsSleeped && !IsStun && GameCTRL && GameCTRL->isGamePlay; }

float Unit::CulcDPS() const {
    int32_t dmg = baseData.Dmg();
    if (dmg == 0) return 0;
    // The activation interval wins over the attack interval when both are set. Damage 30 with no
    // activation interval and an attack interval of 1.5 gives 20; with neither interval the result
    // is 0, which avoids dividing by zero.
    if (baseData.ActivationInr() != Decimal(0)) return static_cast<float>(dmg) / baseData.ActivationInr().ToFloat();
    if (baseData.AtkInr() != Decimal(0)) return static_cast<float>(dmg) / baseData.AtkInr().ToFloat();
    return 0;
}

void Unit::PlayCell(int kind, int value) {
    // A unit without a cell drops the effect silently, so callers need no check of their own.
    if (CurrentCell) CurrentCell->EffectController(static_cast<EffectOnCell>(kind), value);
}

void Unit::OffCell(int kind) {
    if (CurrentCell) CurrentCell->OffEffect(static_cast<EffectOnCell>(kind));
}

AUDGanerate* Unit::Audio() { return audGanerate.get(); }

}  // namespace game
