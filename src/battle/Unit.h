#pragma once
// Base of every unit standing on a board: its kind (a private copy of the card record), card,
// merge and mana levels, its cell and its effective statistics, recomposed whenever an input
// changes; the states others put on it (sleep, stun, shield, attack-speed reduction, a Shaman's
// timed downgrade); merging; the drop-in and power-up animations; and the hooks the kinds override.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/ActionCell.h"
#include "data/Decimal.h"
#include "data/LevelData.h"
#include "data/UnitData.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AUDGanerate;
class Cell;
class CellCTRL;
class CoreUnitData;
class DragController;
class FactionBlessingWindowController;
class GameCTRL;
class NodeUnitData;
class OppCTRL;
class UnitCreator;

class Unit : public engine::Behaviour {
public:
    static constexpr const char* KEY_SLEEP = "SleepZzz";
    static constexpr int kMaxLvlMerge = 6;

    Unit() = default;
    Unit(const Unit&) = delete;  // a unit is made from its kind's template, never copied

    void Awake() override;

    // ---- Creation and statistics --------------------------------------------------------------
    // The spawner's form: copies the record, sets side, levels and cell, binds the unit, places
    // it, drops it in (a spawned unit) or pops it (a merge product) and activates its object.
    virtual void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
                      int32_t lvlMana, int32_t lvlMerge);
    // The same from a kind, with the spawner's side and levels; the object is not activated.
    virtual void Init(game::UnitName kind, Cell* cell, game::UnitCreator* creator, int32_t lvlMerge);
    // baseData = GetLevelData, then the cell's buffs, then the attack-speed reduction.
    virtual void SetData();
    virtual void SetSpeedReduction();
    virtual void ApplyEffectData();
    // The cell's combined buffs; recomposes the statistics.
    virtual void SetCellEffectData(const LevelData& combined);
    // The unit's own statistics: its card-level entries up to lvlCard, its merge entry and its
    // mana entries.
    virtual LevelData GetLevelData();
    // Resolves the unit's links and binds it to its side's board (a drag handler on the player's).
    virtual void SetDefult();
    virtual void SetPosition();
    virtual void Deactive();

    // ---- Board and movement -------------------------------------------------------------------
    // Swaps the cells of this unit and `other`.
    virtual void ChangePosition(Unit* other);
    virtual void ChangeCell(Cell* cell);

    // ---- Merging ------------------------------------------------------------------------------
    // Same side, merge level and kind, level below 6, neither asleep.
    virtual bool CanMerge(Unit* other);
    // This (dragged) unit merges into `target`; false when refused (the target's CanNotMerge
    // answers then).
    virtual bool Merge(Unit* target);
    // The target's half: it leaves and a unit one level higher takes its cell.
    virtual void MergeAction();
    // The same merge with the kind of the new unit given.
    virtual bool Merge(Unit* target, game::UnitName kind);
    // Loses `count` merge levels unless shielded; below 0 the unit leaves the board. Nothing for a
    // unit already off the board (so are DownMerge and Destroy).
    virtual void DicMerge(int32_t count);
    virtual bool CanNotMerge(Unit* dragged);
    virtual bool HasMirorMerge();
    virtual void SpecialMerge();
    // The dragged unit's half: it leaves.
    virtual void Merged(Unit* target);

    // ---- Drag presentation --------------------------------------------------------------------
    virtual void ResetMove();
    virtual void OnDrag();

    virtual void SetLvlMerge(int32_t level);
    // Loses `count` merge levels even when shielded, and shows it on the cell.
    virtual void DownMerge(int32_t count);
    // Takes the unit out of play; a unit already out of play is left alone.
    virtual void Destroy(ActionCell action);
    virtual void AddUnitInCell(ActionCell action);
    virtual void ActionUnitInCell(ActionCell action);
    virtual void SpecialPower() {}

    // ---- States -------------------------------------------------------------------------------
    virtual void Stun(bool on);
    virtual void Safe(float seconds);
    virtual engine::Routine SetDelaySafe(float seconds);
    virtual void SetSafe(bool on) { isSafe = on; }
    // Greys the unit (a unit that cannot take the dragged one) or restores its look.
    virtual void ChangeColor(bool grey);
    virtual void WaveTimeBoss(bool on) { IsWaveBoss = on; }
    virtual void ChechForActive(int32_t /*count*/) {}
    // Marks the unit destroyed and empties its cell.
    virtual void DestroyUnit();
    // The unit's side gains mana from this unit; the cell shows the amount.
    virtual void AddMana(int32_t amount);
    // One merge level more in place, with an attack-speed reduction for a time.
    virtual void MergeUp(Decimal atkSpeedReduction, float negativeEffectDur);
    virtual void SetSpeedRediction(Decimal reduction, float seconds);
    virtual void SetStateEffectAttackSpeedReduction(bool on);
    virtual void ManaLvlUp(int32_t level);
    virtual void ManaPower(bool on, bool animate);
    virtual void RotateToTarget(engine::Vector3 point);
    virtual void ActionInSild(ActionCell /*action*/) {}
    virtual void Sleep(float seconds);
    virtual void SetSleep(bool on);
    // Put to sleep by a boss; ignored while shielded.
    virtual void SetSleeped(bool on);
    virtual engine::Routine SetDelaySleep(float seconds);
    virtual void AddEnergy() {}
    virtual void CheckCountEnemyActive(int32_t /*count*/) {}
    virtual void OnSpawnEnemy(int32_t /*count*/) {}
    virtual void SetConnectHorizontal(bool on) { IsHorizontal = on; }
    virtual void SetConnectVertical(bool on) { IsVertical = on; }
    virtual void SetActivePower(bool on);
    virtual bool IsCanNotMerge(Unit* other) { return CanMerge(other); }

    // ---- Non-virtual operations ---------------------------------------------------------------
    void IncMergeLvl();
    void MergeAction(game::UnitName kind);
    void AnimAfterMerge(Unit* created);
    bool MoveToPlant() { return MoveToPlant(false); }
    // The drop-in from above the cell; without force only for a spawned unit (merge level 0).
    bool MoveToPlant(bool force);
    void ScaleBeforeMerge();
    void RemoveSpeedReduction();
    void DestroyWithTime(int32_t levels);
    void ResetDestroyWithTime();
    void DicMergeWithVariableChack();
    bool IsBoosterCashBack();
    void BoosterCashBack();
    void AddToSpawn();
    void SetEndMatch() {}
    void SetSpMrg();
    void SetColorMergeSprite();
    std::vector<engine::SpriteRenderer*> GetAllSpriteRenderer() const;
    void SetOrderSpriteCollection(int delta);
    void SetEnableSprites(bool on);
    void DefultRotate();
    void AnimScaleForManaPowerUp();
    void ShowEffectManaPawerUp();

    // ---- Derived values -----------------------------------------------------------------------
    game::UnitName UnitName() const { return myUnitData._unit; }
    game::UnitName MyUnitName() const { return myUnitData._unit; }
    // Awake, not stunned, and the match is running.
    bool IsActive() const;
    bool CanMove() const { return !IsSleep && !IsSleeped; }
    float DPS() const { return CulcDPS(); }
    float CulcDPS() const;
    bool IsBufferInSide() const { return baseCellEffectData.has_value(); }

    // ---- Fields -------------------------------------------------------------------------------
    game::UnitName TypeSelect = game::UnitName::None;
    engine::Ref<game::FactionBlessingWindowController> FactionBlessingWindowController;
    bool IsBuffer = false;
    bool IsPlayer = false;
    bool IsWaveBoss = false;
    bool canAnimManaUp = true;
    bool IsActiveAbility = false;
    bool IsActivePower = false;
    bool IsTired = false;
    engine::Ref<engine::GameObject> parentVisual;
    engine::Ref<engine::GameObject> myBody;
    int32_t CountConnect = 0;
    engine::Vector2 addToDefultPositionY{0, 2};
    float duration = 0.45f;
    bool IsHorizontal = false;
    bool IsVertical = false;
    int32_t lvlMerge = 0;
    int32_t lvlCard = 0;
    int32_t lvlMana = 0;
    bool IsDestroy = false;
    int32_t maxLvlMerge = 0;
    engine::Ref<Cell> CurrentCell;
    bool IsSleeped = false;
    bool IsSleep = false;
    bool IsStun = false;
    bool isSafe = false;
    engine::Ref<game::CellCTRL> CellCTRL;
    engine::Ref<game::GameCTRL> GameCTRL;
    engine::Ref<game::OppCTRL> OppCTRL;
    std::shared_ptr<game::NodeUnitData> NodeUnitData;
    UnitData myUnitData;
    LevelData baseData;
    std::optional<LevelData> baseCellEffectData;
    std::vector<int32_t> backupOrderCollection;
    float incAttatackSpeed = 0;
    engine::Ref<game::DragController> DragController;
    engine::Ref<game::UnitCreator> UnitCreator;
    engine::Ref<AUDGanerate> audGanerate;
    std::shared_ptr<const game::CoreUnitData> CoreUnitData;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRendererCollection;
    engine::Ref<engine::SpriteRenderer> spMrgBG;
    engine::Ref<engine::SpriteRenderer> spMrgBorder;
    engine::Color diselectedBorderColor{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    engine::Color diselectedBackgrounColor{175 / 255.0f, 175 / 255.0f, 175 / 255.0f, 1};
    engine::MaterialPtr saturationMat = engine::Material::Greyscale();
    engine::MaterialPtr defaultColor = engine::Material::Default();
    Decimal speedReduction;
    engine::Coroutine RoutineSpeedRediction;
    bool IsDestroyWithTime = false;
    int32_t countDicMergeLvl = 0;
    engine::Ref<engine::Animator> Animator;  // the unit's animator (attack and activation clips)

protected:
    // The side's mana gain (player's side through the match controller, else the opponent's).
    void GiveSideMana(int32_t amount);
    void PlayCell(int kind, int value = 0);  // kind: an EffectOnCell value; nothing without a cell
    void OffCell(int kind);
    AUDGanerate* Audio();

private:
    // Calls `f` with each renderer of SpriteRendererCollection that still exists, in order (the
    // collection does not change meanwhile: a renderer's setters do not reach the unit).
    template <class F>
    void ForLiveRenderers(F&& f) const {
        for (const engine::Ref<engine::SpriteRenderer>& r : SpriteRendererCollection)
            if (engine::SpriteRenderer* live = r.get()) f(live);
    }
    engine::Routine EndSpeedReduction(float seconds);
    engine::Routine SleepFor(float seconds);
    bool linked_ = false;
};

}  // namespace game
