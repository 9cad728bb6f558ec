#pragma once
// The match controller. For now it holds the player's side of the board (board, mana, spawner,
// deck bar and the side's aggregate), the match flags the units and enemies read, the routes of
// both sides' enemies and the player's enemy registry, the player's hearts, the mana operations
// that other parts forward through it, the critical-damage rule, the wave's boss and boss phase,
// and the kill, merge and spawn counters of the player's quests.
#include <cstdint>
#include <memory>
#include <vector>

#include "backend/Deck.h"
#include "backend/myUnit.h"
#include "battle/actors/EnemyType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace game {

class CellCTRL;
class EnemyAttackCtrl;
class EnemyCollectionHandler;
class NodeBaseGamePlay;
class EnergyCTRL;
class Hero;
class QuestController;
class WaveCTRL;
class OppCTRL;
class Player;
class UnitCreator;
class WoodDownController;

class GameCTRL : public engine::Behaviour {
public:
    static inline GameCTRL* ins = nullptr;

    GameCTRL();
    ~GameCTRL() override;
    void Awake() override;
    void OnDestroy() override;

    // The board set-up of a match start: the player's side is bound to its board, mana, spawner and
    // deck bar with the player's cards and deck, its board to the side's unit list, the mana is set
    // to 100, the hearts to 3, and the match runs (and may end). The player's hero starts first,
    // with the profile's selected hero and the deck's morale at the cards' levels.
    void InitPlayerSide(std::vector<myUnit> units, Deck deck);
    // The morale per second of a deck: each slot's unit morale at the level of the first card of
    // its kind (the kind's lowest card level without one); a kind the unit table lacks adds 0.
    static float DeckMorale(const std::vector<myUnit>& units, const Deck& deck);

    // Forwarded to the player's side.
    void IncEnergy(int32_t mana);
    void DecEnergy(int32_t mana);
    void SetEnergy(int32_t mana);
    int32_t GetEnergy() const;
    // The tournament's base card level (kept in LvlTournament).
    int32_t BaseLvl();
    // Tells every unit of both sides whether a boss phase runs.
    void BossTime(bool isBossTime);
    // The damage of a critical hit on a side's route: `dmg` times the side's critical percentage
    // (the profile's for the player, the opponent side's for the opponent) divided by 100,
    // truncated.
    int32_t CritDmg(bool isPlayer, int32_t dmg) const;
    // BossDiv or BossTribunal with equal chance.
    static EnemyType SelectBoss();
    // The wave's boss, the same for both sides, kept by the player side's enemy spawner.
    void SetBoss();
    // Shows or hides the boss widget.
    void ChangeActiveBossUI(bool isActive);
    // The end of the pre-match sequence: the wave cycle and the quest counters start.
    void StartWave();
    // The wave cycle stops.
    void StopGame();

    // ---- Hearts and the end of a match ----------------------------------------------------------
    // An enemy reached the end of the player's route: the bot may gloat; up to `countDec` hearts go
    // dark, the last icon first; with no heart left the match is lost.
    void DecHeart(int32_t countDec);
    // Hearts back to 3, every icon white.
    void ResHeart();
    // The icons turn black (`isChange`) or white.
    void ChangeColorHeart(bool isChange, const std::vector<engine::Ref<engine::ui::Image>>& icons);
    // Ends the running match (the waves stop); `heart`: the player's hearts left, 0 for a defeat.
    // Ignored when the match has already ended.
    void EndGame(int32_t heart);
    void EndGame() { EndGame(heart); }

    // Quest counters: arms each counter's flag from the player's quests and zeroes the counters
    // (when the waves start).
    void SetQuestForStart();
    // An enemy of that kind died on the player's route.
    void AddToCountKill(EnemyType enemyType);
    // A player unit's merge level rose to `mergeLvl`; a player unit was spawned.
    void AddToCountMerging(int32_t mergeLvl);
    void AddToSPawn();

    bool isGamePlay = false;
    bool isEndGamePlay = false;
    bool isEnd = true;
    bool winPlayer = false;
    int8_t heart = 3;
    bool isTutorial = false;
    // The match runs in debug mode: the bot shows its decision values on its debug panel.
    bool isDebugMode = false;
    bool IsTournament = false;
    bool IsBossTime = false;
    int32_t LvlTournament = 1;

    // The designer battle data; units and deck buttons read it through the controller.
    std::shared_ptr<game::NodeBaseGamePlay> CoreGamePlayData;
    engine::Ref<game::CellCTRL> _CellCTRL;
    engine::Ref<game::EnergyCTRL> _EnergyCTRL;
    engine::Ref<game::UnitCreator> UnitCreator;
    engine::Ref<game::WoodDownController> WoodDownController;
    engine::Ref<game::OppCTRL> _OppCTRL;
    engine::Ref<game::Hero> myHero;
    std::unique_ptr<game::Player> Player;
    engine::Ref<game::EnemyAttackCtrl> _enemyAttackCtrl;
    engine::Ref<game::WaveCTRL> waveCTRL;
    engine::Ref<game::QuestController> questController;
    // The player's enemy registry, made with the controller.
    std::unique_ptr<game::EnemyCollectionHandler> EnemyCollectionHandler;
    // The enemy routes: start, first corner, second corner and end of each side.
    engine::Ref<engine::GameObject> startP, p1, p2, endP;
    engine::Ref<engine::GameObject> startPOpp, p1Opp, p2Opp, endPOpp;
    // The boss widget's object.
    engine::Ref<engine::GameObject> shakeController;
    // The player's three heart icons; the icon at i stands for the (i + 1)-th heart.
    std::vector<engine::Ref<engine::ui::Image>> imgHeart;
    std::vector<engine::Ref<engine::ui::Image>> tmpHeart;

    // The counters and their flags (a flag says the player has a quest of that kind with room).
    int32_t CountKillCommon = 0, CountKillFaster = 0, CountKillMiniBoss = 0, CountKillBoss = 0;
    bool isQuestKillCommon = false, isQuestKillFaster = false, isQuestKillMiniBoss = false, isQuestKillBoss = false;
    // The player's record kill count when the waves started.
    int32_t lastCountKill = 0;
    int32_t countMergeAll = 0;
    bool isQuestMergeAll = false;
    // A merge to merge level 1 .. 6 (rank 2 .. 7).
    int32_t countMergeTo2 = 0, countMergeTo3 = 0, countMergeTo4 = 0, countMergeTo5 = 0, countMergeTo6 = 0,
            countMergeTo7 = 0;
    bool isQuestMergeTo2 = false, isQuestMergeTo3 = false, isQuestMergeTo4 = false, isQuestMergeTo5 = false,
         isQuestMergeTo6 = false, isQuestMergeTo7 = false;
    int32_t countSpawnUnit = 0;
    bool isQuestSpawnUnit = false;
};

}  // namespace game
