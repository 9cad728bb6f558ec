#pragma once
// The opponent's side of the board. It owns its own spawner, aggregate, board, mana and deck bar
// (as the player's side has them) and takes the opponent's deck and cards from the match set-up
// (or a starter deck in the player's first six matches). Every move of the opponent arrives as an
// action record that it carries out on its board: spawns, merges, power-ups, the hero, the loss.
// It answers the bot's questions about its board, deck and mana, places the enemies and the boss
// of the opponent's route, keeps that route's enemy registry and takes the opponent's hearts when
// an enemy reaches the route's end; the last heart lost becomes a loss record that ends the match.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/Difficulty.h"
#include "backend/Deck.h"
#include "backend/myUnit.h"
#include "battle/NetworkData.h"
#include "battle/TaskGamePlay.h"
#include "battle/actors/EnemyType.h"
#include "cards/StickerName.h"
#include "data/Decimal.h"
#include "data/UnitName.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace game {

class AICTRL;
class Boss;
class Cell;
class Enemy;
class EnemyAttackCtrl;
class TestPage;
class HitScren;
class EnemyCollectionHandler;
class NodeEnemyData;
class CellCTRL;
class EnergyCTRL;
class GameCTRL;
class Hero;
class Player;
class Unit;
class UnitCreator;
class UnitDataCTRL;
class UnitMana;
class WaveCTRL;
class WoodDownController;

class OppCTRL : public TaskGamePlay {
public:
    static inline OppCTRL* ins = nullptr;

    OppCTRL();
    ~OppCTRL() override;
    // Sets the singleton and makes the side's own spawner (which never becomes the player's).
    void Awake() override;
    void OnDestroy() override;

    // The card level of the first of the opponent's cards of that kind; else the card level of the
    // kind's first level entry in the unit table.
    int32_t GetUnitLvl(UnitName kind) const;
    // The level position (UnitDataCTRL::GetIndexLvl) of the first of the opponent's cards of that
    // kind; 0 when there is none.
    int32_t GetUnitIndexLvl(UnitName kind) const;

    // ---- Set-up of a match (the match controller) -----------------------------------------------
    // Takes a copy of the opponent's cards and deck: each slot gets its card's level (on hard
    // difficulty the first CountMaxCharecter cards go to level 15; a player above 3000 cups makes
    // that 3); in the player's first six matches, unless a tournament mirror, the starter deck of
    // the play count is played instead. Nothing while a debug test deck is set.
    void SetData(std::vector<myUnit> units, Deck deck, bool isTournamentMirror);
    // The opponent's slots become a copy of the deck's; with the debug menu's deck copy on in
    // debug mode, a copy of the player's active deck instead.
    void SetDeck(Deck deck);
    // Every slot at the tournament's card level, but the first two on hard difficulty.
    void SetTournament();
    void SetStickerDeck(std::vector<StickerName> stickers) { myStickerDeck = std::move(stickers); }
    // Prepares the side for a match: the aggregate bound to its board, mana, spawner and deck bar
    // with the opponent's cards and deck, the board bound to the side's unit list, mana 100, the
    // record counter at 0, the slots at the opponent's card levels (unless a tournament), and the
    // side's hero started with the deck's morale. In the match controller's debug mode the mana
    // and the units standing at the start come from the tester page.
    void Init(bool isTournament);
    // Starts the bot for the match.
    void StartGamePlay() { RunAI(true); }
    void RunAI(bool isBot);
    // Links the bot on the same object when it is not linked.
    void RefrenceAI();
    // For the next match: hearts back, every unit gone, the spawner and the bot reset.
    void Refresh();
    void DestroyUnitAll();

    // ---- Action records -------------------------------------------------------------------------
    // Carries out one record on the side's board before returning. A spawn naming no unit kind, a
    // cell outside 1..15 or a taken cell is ignored (logged) before anything is paid; merges
    // between cells without units do nothing.
    void RunNetworkTask(const game::NetworkData& record);
    void SendNetworkData(const game::NetworkData& record) { RunNetworkTask(record); }
    void GetNetworkData(const game::NetworkData& record) { RunNetworkTask(record); }
    // The hero's bar full at once and its skill used.
    void UseAbilityHero();
    // Presses the side's deck button of that kind (nothing without one).
    void LvlUpUnit(UnitName kind);

    // ---- Units ----------------------------------------------------------------------------------
    // Spawns the kind on cell `cell` through the side's spawner (the price is paid there).
    Unit* CreateUnit(UnitName kind, int cell);
    // On a random free cell, when there is one and the mana reaches the spawn price.
    Unit* CreateUnit(UnitName kind);
    Unit* SpUnits(UnitName kind, int cell) { return CreateUnit(kind, cell); }
    Unit* SpUnits(UnitName kind, Cell* cell);
    // On a random free cell; nothing when the board is full.
    Unit* SpUnits(UnitName kind);
    // A random kind of the deck on that cell.
    Unit* SpUnits(Cell* cell);
    // A kind drawn uniformly from the deck's slots (None for an empty deck).
    UnitName GetUnitRnd() const;
    // The first unit of the side whose cell has that number; null otherwise.
    Unit* FindUnit(int cell) const;
    bool MergeUnit(Unit* unitSelect, Unit* target);
    bool MergeUnit(Unit* unitSelect, Unit* target, UnitName kind);

    // ---- Queries (the bot and the other sides) --------------------------------------------------
    int32_t GetEnergy() const;
    int32_t GetEnergyNeedSpawn() const;
    void IncEnergy(int32_t mana);
    bool IsCheckUnitInDeck(UnitName kind) const;
    int GetCountOfUnit(UnitName kind) const;
    // The kind's units on the board that are not destroyed.
    std::vector<Unit*> GetUnitsInGround(UnitName kind) const;
    // The spawner's live unit list (empty without a spawner).
    std::vector<Unit*> unitInstantiate() const;
    // The price and the level of the kind's next mana level-up (no value without levels).
    std::optional<int32_t> GetEnergyNeedPowerup(UnitName kind) const;
    std::optional<int32_t> GetPowerLvlUnit(UnitName kind) const;
    UnitMana* GetCardMana(UnitName kind) const;
    UnitMana* GetUnitLevelCard(UnitName kind) const { return GetCardMana(kind); }
    int32_t GetUnitManaLvl(UnitName kind) const;
    const std::vector<DeckNode>& GetUnitsDeck() const { return myDeck.allDeck; }
    // The slot whose slot number is `index`, or null.
    const DeckNode* GetUnitAsDeck(int32_t index) const;
    // Tells every unit of the side whether a boss phase runs.
    void BossTime(bool isBossTime);
    // A unit drawn uniformly among the side's units not put to sleep, other than `ignore`.
    Unit* GetRndUnitUnSleep(const Unit* ignore) const;
    void CheckRestStatusUnit();
    void CheckChangeStateUnit();
    void AddUnitToList(Unit* unit);

    // ---- Debug moves (the debug test page) ------------------------------------------------------
    // A spawn of a random deck kind on a random free cell, through the record's text form.
    void TestSendDataSpawn();
    // A merge of the first two units of one kind, front of the unit list first.
    void TestSendDataMerge();
    // A power-up of a random deck kind, when its price (if any) is covered.
    void TestSendDataUpwerup();
    // Every 2.5 s the deck button of a random deck kind is pressed.
    engine::Routine deleyMergeUnit();

    // ---- Enemies and hearts ---------------------------------------------------------------------
    static constexpr const char* prefixNameEnemy = "Opp";
    static constexpr int32_t kEnemyPoolSize = 20;  // copies of a wave kind's pool
    static constexpr int32_t kBossPoolSize = 3;    // copies of a boss kind's pool
    // Makes the pool "Oppcommon" (50 common enemies) when missing.
    void InitEnemy();
    // The pool of one kind of `poolSize` copies, made unless it exists; false, with an error line,
    // when the enemy table has no template of the kind.
    bool EnsurePool(EnemyType type, int32_t poolSize);
    // From pool "Opp" + kind (20 made when the pool gives nothing) at the route start.
    Enemy* CreateEnemy(EnemyType type, int32_t addHealth, int32_t mana);
    // Places the enemy at the route start, starts its life, registers and counts it.
    Enemy* CreateEnemy(Enemy* enemy, EnemyType type, int32_t addHealth, int32_t mana);
    Enemy* CreateEnemy(Enemy* enemy, EnemyType type, int32_t mana);
    // A demon the player's Demonologist sends: its kill mana goes to the player; not counted.
    Enemy* CreateEnemy(EnemyType type, Decimal factorInHealth, Decimal factorIncMana);
    // The opponent's boss of the wave (the spawner's selected kind), with its skills.
    Boss* CreateBossOpp(int32_t health, int32_t mana, int32_t addHealth);
    int GetCountEnemy() const;
    // The bot may show its sorrow; the opponent loses up to `count` hearts, the last icon first;
    // with none left it has lost.
    void DecHeart(int32_t count);
    void ResHeart();
    void ChangeColorHeart(bool isChange, const std::vector<engine::Ref<engine::ui::Image>>& icons);
    // The opponent has lost: a loss record (through its text form) ends the match with the
    // player's hearts, a win.
    void EndGame();

    // The six starter decks, by the player's play count 0 to 5.
    static std::vector<Deck> StarterDecks();

    std::vector<myUnit> myUnits;
    Deck myDeck;
    std::vector<StickerName> myStickerDeck;
    Difficulty difficulty = Difficulty::noob;
    std::string userIdOpp;
    // On hard difficulty, how many leading deck slots play at card level 15.
    int32_t CountMaxCharecter = 0;
    std::vector<Deck> deckStarter = StarterDecks();
    // Set by the debug test page: its deck stays and SetData sets nothing.
    bool isTestDeck = false;
    // The tester page, looked up in the scene when not linked.
    engine::Ref<game::TestPage> TestPage;
    // The builder of the records the side makes itself; its id is the match's counter.
    game::NetworkData NetworkData;
    bool IsBossTime = false;
    int32_t CritDmg = 200;
    engine::Ref<game::CellCTRL> _CellCTRL;
    engine::Ref<game::EnergyCTRL> _EnergyCTRL;
    engine::Ref<game::WoodDownController> WoodDownController;
    engine::Ref<game::AICTRL> _AICTRL;
    engine::Ref<game::Hero> myHero;
    engine::Ref<game::GameCTRL> _GameCTRL;
    engine::Ref<game::UnitCreator> UnitCreator;
    std::unique_ptr<game::Player> Player;
    // The opponent route's registry, made with the side.
    std::unique_ptr<game::EnemyCollectionHandler> EnemyCollectionHandler;
    engine::Ref<engine::GameObject> startPoint;
    int8_t heart = 3;
    std::vector<engine::Ref<engine::ui::Image>> imgHeart;
    // The opponent board's heart-loss flash.
    engine::Ref<game::HitScren> hitScren;
    engine::Ref<game::EnemyAttackCtrl> _enemyAttackCtrl;
    std::shared_ptr<game::NodeEnemyData> _enemyData;
    engine::Ref<game::UnitDataCTRL> unitDataCTRL;
    engine::Ref<game::WaveCTRL> WaveCTRL;

private:
    // The tester page's mana (100 when not an integer) and its rows placed in order, up to the
    // first whose cell is -1 or taken.
    void DebugStart();
    void EnsureSideObjects();
    void LinkEnemies();
    Enemy* TakeFromPool(EnemyType type, int32_t poolSize);
    // Reads a record back from its text form and runs it (a broken one is logged and dropped).
    void RunFromText(const engine::Json& tree);
    void RunSpawn(const game::NetworkData& record);
    void RunMerge(const game::NetworkData& record);
    void RunMergeSetType(const game::NetworkData& record);
    void RunPowerup(const game::NetworkData& record);
    // A unit kind the unit table knows, from a record's text; nullopt otherwise.
    std::optional<UnitName> UnitKindOf(const game::NetworkData::Text& text) const;
};

}  // namespace game
