#pragma once
// The opponent's side of the board. It owns its own spawner, aggregate, board, mana and deck bar
// (as the player's side has them), takes the opponent's deck and cards, and carries out
// the opponent's spawns and merges on its board. It also answers the opponent's card levels for
// the card views, places the enemies and the boss of the opponent's route, keeps that route's
// enemy registry and takes the opponent's hearts when an enemy reaches the route's end.
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/Difficulty.h"
#include "backend/Deck.h"
#include "backend/myUnit.h"
#include "battle/actors/EnemyType.h"
#include "data/Decimal.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace game {

class AICTRL;
class Boss;
class Enemy;
class EnemyAttackCtrl;
class EnemyCollectionHandler;
class NodeEnemyData;
class CellCTRL;
class EnergyCTRL;
class GameCTRL;
class Player;
class Unit;
class UnitCreator;
class UnitMana;
class WoodDownController;

class OppCTRL : public engine::Behaviour {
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

    // The opponent's slots become the deck's.
    void SetDeck(Deck deck);
    // Prepares the side for a match: the aggregate bound to its board, mana, spawner and deck bar
    // with the opponent's cards and deck, the board bound to the side's unit list, mana 100, the
    // slots at the opponent's card levels (unless a tournament).
    void Init(bool isTournament);
    // Links the bot on the same object when it is not linked.
    void RefrenceAI();

    // Spawns the kind on cell `cell` through the side's spawner (the price is paid there).
    Unit* CreateUnit(UnitName kind, int cell);
    // The first unit of the side whose cell has that number; null otherwise.
    Unit* FindUnit(int cell) const;
    bool MergeUnit(Unit* unitSelect, Unit* target);
    bool MergeUnit(Unit* unitSelect, Unit* target, UnitName kind);

    int32_t GetEnergy() const;
    int32_t GetEnergyNeedSpawn() const;
    void IncEnergy(int32_t mana);
    int GetCountOfUnit(UnitName kind) const;
    UnitMana* GetCardMana(UnitName kind) const;
    int32_t GetUnitManaLvl(UnitName kind) const;
    // Tells every unit of the side whether a boss phase runs.
    void BossTime(bool isBossTime);
    // A unit drawn uniformly among the side's units not put to sleep, other than `ignore`.
    Unit* GetRndUnitUnSleep(const Unit* ignore) const;

    // ---- Enemies and hearts ---------------------------------------------------------------------
    static constexpr const char* prefixNameEnemy = "Opp";
    // Makes the pool "Oppcommon" (50 common enemies) when missing.
    void InitEnemy();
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
    // The opponent loses up to `count` hearts, the last icon first; with none left it has lost.
    void DecHeart(int32_t count);
    void ResHeart();
    void ChangeColorHeart(bool isChange, const std::vector<engine::Ref<engine::ui::Image>>& icons);
    // The opponent has lost: the match ends with the player's hearts, a win.
    void EndGame();

    std::vector<myUnit> myUnits;
    Deck myDeck;
    Difficulty difficulty = Difficulty::noob;
    bool IsBossTime = false;
    int32_t CritDmg = 200;
    engine::Ref<game::CellCTRL> _CellCTRL;
    engine::Ref<game::EnergyCTRL> _EnergyCTRL;
    engine::Ref<game::WoodDownController> WoodDownController;
    engine::Ref<game::AICTRL> _AICTRL;
    engine::Ref<game::GameCTRL> _GameCTRL;
    engine::Ref<game::UnitCreator> UnitCreator;
    std::unique_ptr<game::Player> Player;
    // The opponent route's registry, made with the side.
    std::unique_ptr<game::EnemyCollectionHandler> EnemyCollectionHandler;
    engine::Ref<engine::GameObject> startPoint;
    int8_t heart = 3;
    std::vector<engine::Ref<engine::ui::Image>> imgHeart;
    engine::Ref<game::EnemyAttackCtrl> _enemyAttackCtrl;
    std::shared_ptr<game::NodeEnemyData> _enemyData;

private:
    void EnsureSideObjects();
    void LinkEnemies();
    Enemy* TakeFromPool(EnemyType type, int32_t poolSize);
};

}  // namespace game
