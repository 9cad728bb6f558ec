#pragma once
// The bot that plays the opponent's side. It never touches the board itself: every move it decides
// becomes an action record with a running id, handed at once to the opponent side, which carries
// it out as it would a remote player's move. At noob, easy and normal it runs its own decision
// loop (four opening spawns, then cycles of a fuzzy spawn-or-power-up choice, a merge choice and a
// hero decision, each followed by a wait that depends on the last action); at hard it places the
// same four opening units and hands the side to the attack strategy, which uses this controller's
// task runner and board queries.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ai/ChanceAiTask.h"
#include "ai/DPS.h"
#include "ai/Desirability.h"
#include "ai/Difficulty.h"
#include "ai/NodeAIData.h"
#include "ai/StikerUsePersonality.h"
#include "ai/Task.h"
#include "ai/TaskPool.h"
#include "ai/UnitInfo.h"
#include "battle/UnitGameController.h"
#include "data/TypeUnitGamePlay.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class AIStratejyAttack;
class AIUnitsDynamicWeight;
class Cell;
class EnemyAttackCtrl;
class EnergyCTRL;
class FuzzyHandler;
class GameCTRL;
class LogAI;
class NetworkData;
class OppCTRL;
class RemoteConfig;
class Unit;
class WaveCTRL;

class AICTRL : public engine::Behaviour {
public:
    using TaskList = std::vector<std::shared_ptr<Task>>;

    static constexpr int COUNT_SPAWN_UNIT = 4;
    static constexpr const char* KEY_DATA = "data_AI";
    // How far along its route a side's leading enemy has walked when it has passed mid-route.
    static constexpr float MidDistance = 6.96102f;

    AICTRL();
    ~AICTRL() override;

    // Takes the battle controller.
    void Start() override;

    // ---- Called by the battle core --------------------------------------------------------------
    // Once after login: reads the tuning ("data_AI" and the four difficulty entries) and copies
    // the DPS and desirability settings. A missing "data_AI" is logged and leaves the bot untuned.
    void SetData();
    // A match starts playing: links the wave cycle, the bot side's mana and units and the enemy
    // spawner and records whether the bot runs. When it does, it takes the opponent side's
    // difficulty and that difficulty's rules and delays, stops the previous decision routine and
    // starts the loop (the hard routine at hard). Without a tuning entry for the difficulty it
    // logs an error and stays idle.
    void Init(bool canRun);
    // Between matches: every routine of the bot (the decision loop, waiting merges and the hard
    // strategy) ends, the emotes stop and the running id goes back to 0.
    void Res();

    // ---- Task runner (also the hard strategy's) -------------------------------------------------
    // Carries out one task; false for a null task (delayTask unchanged) and for a kind it does not
    // know (delayTask = the default delay). A merge starts a routine that sends its record later;
    // with `weightlyMerge` the merged unit's kind is drawn from those entries.
    bool Run(const std::shared_ptr<Task>& task) { return Run(task, std::nullopt); }
    bool Run(const std::shared_ptr<Task>& task, std::optional<std::vector<UnitInfo>> weightlyMerge);

    // The role factor maps from the tuning and the game data's role lists; nothing once both maps
    // exist (Init builds them at the bot's first start).
    void SetDefultType();
    // An attacker kind of the bot's deck drawn uniformly; None when the deck has none.
    UnitName GetSelectUnit();
    // The hero decision: a hero task when the hero is ready and the boss walks the bot's route
    // (10 or more along it) or, without a boss, more than 10 enemies are on it; else null.
    std::shared_ptr<Task> CalcHero();

    // ---- Board queries ----------------------------------------------------------------------------
    // The number of entries of that kind in the bot's unit list, whatever their state.
    int32_t GetCountUnit(UnitName unitName) const;
    // The bot's units that are not being destroyed.
    int32_t GetUnitsCountInGround() const;
    bool ManaEnoughForSpawn() const { return GetCurrentMana() >= GetNeedManaForSpawnUnit(); }
    int32_t GetCurrentMana() const;
    int32_t GetNeedManaForSpawnUnit() const;
    bool CellsHaveEmptySpace() const;
    // The kind's deck card has a price for its next power-up and the mana covers it.
    bool CanPowerupUnit(UnitName unitName) const;
    // The power-up level of the kind's deck card (0 without one).
    int32_t GetLvlPowerup(UnitName unitName) const;
    int32_t GetLvlMergeUnit(const Unit* unit) const;
    // Whole seconds until the next boss.
    int32_t GetTimeToBoss() const;
    bool BossHasCome() const;
    // Live enemies on the bot's route.
    int32_t GetEnemyCount() const;

    // ---- Merge choice -----------------------------------------------------------------------------
    // The merge step: the best candidate when its desirability reaches the threshold; else null.
    std::shared_ptr<Task> CalcMerge();
    // Every pair of the bot's units that may merge, in list order (a pair that may merge either
    // way twice). With `isAbility` only portal keepers paired with units of other kinds, unchecked.
    TaskList Possible_Merge(bool isAbility, bool withDesirability);
    // The same appended to a list the caller keeps.
    void Possible_Merge(bool isAbility, bool withDesirability, TaskList& out);
    // The base desirability of moving `Selected` (ToMerge is not read).
    float DesirabilityMerge(const Unit* Selected, const Unit* ToMerge = nullptr);
    // The merge threshold: the smaller of the damage term and the free-cell term (halved at noob
    // and easy).
    float Tu_Culc();
    int32_t Culc_DPS();
    // By the entries of the bot's unit list: 100 up to 5, then 150 - 10 c (75 - 5 c at noob and
    // easy) up to 12, then 10.
    int32_t Culc_CellFree() const;
    // The sum of the damage per second of the bot's units, truncated.
    int32_t Culc_TotalDPS() const;
    // A common enemy's health over the total damage per second, clamped (upper bound without
    // damage).
    float Dif() const;
    // Descending by desirability; among equals the earlier stays first.
    static void Sort_List(TaskList& lsTask);

    // ---- Merge rules by unit kind (normal and hard) -----------------------------------------------
    void CalcPriorityMerge(TaskList& task);
    void DicDesirbilityMerge(TaskList& task);
    // Adds the portal keeper's special merges (with their bonuses) to the list.
    void PortalKeeper(TaskList& task);
    // The bot's unit on the cell of that number, or null; its kind, or None.
    Unit* GetUnit(int numCell) const;
    UnitName GetUnitName(int numCell) const;
    // A Mime (when the deck holds one) or a unit of the kind (when the deck holds it) stands one
    // merge level above `currentLvlMerge`.
    bool HasOneMoreRankMerge(UnitName unitName, int32_t currentLvlMerge) const;
    std::vector<Unit*> GetWithTypeUnitCollection(UnitName unitName) const;
    // count(Kurd) + countMines is a Kurd count at which the Kurds' ability is active.
    bool CanActiveKurd(int32_t countMines) const;
    // The leading enemy of that side's route has walked at least MidDistance.
    bool IsMoreMoveMidEnemy(bool isPlayer) const;

    // ---- State ------------------------------------------------------------------------------------
    NodeAIData Data_AI;
    DPS Data_DPS;
    game::Desirability Data_Desirability;
    std::optional<std::map<UnitName, float>> keyValueTypeUnit;
    std::optional<std::map<UnitName, float>> keyValueTypeUnitCrit;
    std::map<TypeUnitGamePlay, std::vector<UnitName>> dictionartTypeUnitGamePlay;
    Difficulty difficulty = Difficulty::noob;
    float DELAY_DEFULT = 0;
    float DELAT_SPAWN = 0;
    float DELAT_POWERUP = 0;
    float DELAT_MERGE = 0;
    // The wait after the next step of the loop, as the task runner last set it.
    float delayTask = 0;
    // The running id of the next action record: 0 after Res, +1 per spawn, power-up and merge.
    int32_t id = 0;
    bool IsRunBot = false;
    bool isDebugMode = false;
    std::optional<std::vector<UnitName>> unitCollectionAttacker;
    std::optional<std::vector<UnitName>> unitCollectionDeck;
    // Real time before which the portal keeper's Monk search is not repeated.
    float lastCheckMonk = 0;
    ChanceAiTask chanceAiTask;  // never filled or drawn from
    // Every task this bot and its hard strategy decide on comes from here.
    TaskPool taskPool;

    engine::Ref<game::FuzzyHandler> fuzzyHandler;
    engine::Ref<game::AIStratejyAttack> AIStratejyAttack;
    // Built on the first hard match and kept.
    std::unique_ptr<game::AIUnitsDynamicWeight> AIUnitsDynamicWeight;
    // The designer's emote personalities, taken from the battle data on first use.
    std::vector<game::StikerUsePersonality> StikerUsePersonality;
    engine::Ref<game::LogAI> logAI;  // the debug panel; optional
    engine::Ref<game::GameCTRL> gameCTRL;
    engine::Ref<game::WaveCTRL> waveCTRL;
    engine::Ref<game::EnemyAttackCtrl> enemyAttackCtrl;
    engine::Ref<game::EnergyCTRL> energyCTRL;
    engine::Ref<game::OppCTRL> oppCTRL;
    engine::Ref<game::RemoteConfig> remoteConfig;
    // Told of every record just before the opponent side carries it out (debug tools, tests).
    std::function<void(const game::NetworkData&)> recordSent;

private:
    // ---- Decision routines ------------------------------------------------------------------------
    engine::Routine StartAi();
    engine::Routine AI_Start();
    engine::Routine AI_SpawnFirstUnits();
    engine::Routine RunMerge(std::shared_ptr<Task> task);
    engine::Routine RunMergeWeightly(std::shared_ptr<Task> task, std::vector<UnitInfo> weightlyUnits);

    // ---- Action records ---------------------------------------------------------------------------
    // A spawn record on a random free cell (none on a full board); the id advances either way.
    void Spawn(UnitName kind);
    void Powerup(UnitName kind);
    // A merge record (with the result kind when given) naming the cells the task's units stand on
    // now; nothing when either unit has left the board.
    void SendMerge(const Task& task, std::optional<UnitName> kind);
    void UseHero();
    // Hands the record to the opponent side.
    void Send(const game::NetworkData& record);

    // ---- Hooks of the emote controller and the hero ----------------------------------------------
    // The emote controller of the bot's object starts with the sticker panel, a personality drawn
    // from StikerUsePersonality and the opponent's sticker deck; hears that the match starts; stops.
    void StickerInit();
    void StickerOnStartGame();
    void StickerStop();
    // Whether the bot's hero has its morale for the skill. A side without a hero on the board counts
    // as ready: its hero record then does nothing.
    bool HeroReady() const;

    // ---- Helpers ----------------------------------------------------------------------------------
    void LinkReferences();
    // The player's side has fewer live enemies than the bot's.
    bool IsMoreCountEnemy() const;
    bool IsEndGame() const;
    // The bot's unit list (units being destroyed included); empty without a side.
    const UnitList& BotUnits() const;
    // The clamp bounds of the damage ratio; 0.5 and 2 when the tuning gives them inverted.
    std::pair<float, float> ClampBounds() const;
    float RoleFactor(UnitName kind, bool crit) const;
    // The units on the side cells of a cell, in the board's neighbour order (at most four).
    struct SideUnits {
        Unit* unit[4] = {};
        size_t count = 0;
        Unit* const* begin() const { return unit; }
        Unit* const* end() const { return unit + count; }
    };
    // The units beside a unit's cell on the bot's board, and how many side cells it has.
    SideUnits Beside(const Unit* unit) const;
    size_t SideCellCount(const Unit* unit) const;
    bool DeckHas(UnitName kind) const;
    void ShowDebug(bool on);

    engine::Coroutine decisionRoutine;
    // Kept between decisions so that scoring the merges makes nothing on the heap.
    TaskList mergeCandidates;
    TaskList keeperPairs;
    std::vector<Unit*> liveUnits;
};

}  // namespace game
