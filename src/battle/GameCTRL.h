#pragma once
// The match controller. For now it holds the player's side of the board (board, mana, spawner,
// deck bar and the side's aggregate), the match flags the units read, the mana operations that
// other parts forward through it, and the merge and spawn counters of the player's quests.
#include <cstdint>
#include <memory>
#include <vector>

#include "backend/Deck.h"
#include "backend/myUnit.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class CellCTRL;
class NodeBaseGamePlay;
class EnergyCTRL;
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
    // to 100 and the match runs.
    void InitPlayerSide(std::vector<myUnit> units, Deck deck);

    // Forwarded to the player's side.
    void IncEnergy(int32_t mana);
    void DecEnergy(int32_t mana);
    void SetEnergy(int32_t mana);
    int32_t GetEnergy() const;
    // The tournament's base card level (kept in LvlTournament).
    int32_t BaseLvl();
    // Tells every unit of both sides whether a boss phase runs.
    void BossTime(bool isBossTime);

    // Quest counters: a player unit's merge level rose to `mergeLvl`; a player unit was spawned.
    void AddToCountMerging(int32_t mergeLvl);
    void AddToSPawn();

    bool isGamePlay = false;
    bool isEndGamePlay = false;
    bool isTutorial = false;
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
    std::unique_ptr<game::Player> Player;

    // The counters and their flags (a flag says the player has a quest of that kind with room).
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
