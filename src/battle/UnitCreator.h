#pragma once
// One side's spawner: the rising spawn price and the spawn button, the choice of the kind and the
// cell of a new unit (uniform, or weighted while the bot plays hard), the creation of units (also
// those made by merges) and their removal, and the side's unit registry.
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/UnitInfo.h"
#include "battle/ActionCell.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine::ui {
class Image;
class InputField;
class Label;
}  // namespace engine::ui

namespace game {

class AIStratejyAttack;
class AIUnitsDynamicWeight;
class Cell;
class CellCTRL;
class NodeUnitData;
class Player;
class Unit;
class UnitGameController;

class UnitCreator : public engine::Behaviour {
public:
    // The player's spawner. A spawner made for the opponent's side (isPlayerSide false) never
    // takes it, whatever order the sides are created in.
    static inline UnitCreator* ins = nullptr;

    explicit UnitCreator(bool isPlayerSide = true);
    ~UnitCreator() override;

    void Awake() override;
    void OnDestroy() override;

    // Binds the spawner to its side (the Player stays owned by the side) and resets it.
    void Init(game::Player* player);
    // Price back to 10, every unit object of the side destroyed, the registry emptied.
    void Res();

    // The player's spawn button: weighted while the bot plays hard, else uniform; then the deck
    // buttons are refreshed.
    void OnClick_CreateUnit();
    // A uniformly drawn deck kind on a random free cell, when the button is enabled, a cell is
    // free and the mana reaches the price; null otherwise.
    Unit* CreateUnit();
    Unit* CreateUnitWeightly(const std::vector<UnitInfo>& weights);
    // Pays the price (unchecked), raises it by 10 and spawns the kind on cell `number`.
    Unit* CreateUnit(UnitName kind, int number);
    // Creates and places one unit; null when the kind has no template or the cell is missing.
    Unit* SpawnUnit(UnitName kind, Cell* cell, int32_t lvlMerge, ActionCell action);
    // Makes the pools of the kinds' shots, and of what their ends take from, before the first
    // shot (the side's deck is known when the side starts): a template copy of each kind is built
    // under a holder that stays inactive, so none of its parts wakes, and is removed again.
    void PreparePools(const std::vector<UnitName>& kinds);
    // A merge product on the cell: a uniformly drawn deck kind, or `kind` (None: uniform).
    Unit* CreateForMerge(Cell* cell, int32_t lvlMerge);
    Unit* CreateForMerge(Cell* cell, int32_t lvlMerge, UnitName kind);

    // The weights of a weighted spawn (35, 35, 10, 10, 10) and merge (40, 40, 7, 7, 6) over the
    // deck ordered by dynamic spawn weight, lowest first.
    std::vector<UnitInfo> GetManualPossibilityToCreate(const std::vector<UnitName>& deck);
    std::vector<UnitInfo> GetManualPossibilityToMerge(const std::vector<UnitName>& deck);
    UnitName MergeUnitWeightly(const std::vector<UnitInfo>& weights);

    // The spawn button follows the mana and the free cells (player's side only).
    void CheckCreateUnitable();
    bool CanCreateUnit() const;
    // Pays from the side's mana without refreshing the buttons (the deck buttons pay so).
    void DecEnergy(int32_t n);
    int32_t GetEnergy() const;
    int32_t GetUnitLevelCard(UnitName kind) const;
    int32_t GetUnitLevelMana(UnitName kind) const;

    void AddUnitToList(Unit* unit);
    // The unit leaves the board: marked destroyed, out of the registry, its object kept inactive
    // until the side is reset.
    void UnitDestroy(Unit* unit, ActionCell action);
    void UnitDestroyAll();

    void CheckRestStatusUnit();
    void CheckRestStatusUnit(UnitName kind);
    // Every unit hears how many units of its own kind the side has.
    void CheckChangeStateUnit();
    int GetCountOfUnit(UnitName kind) const;
    int GetCount() const;
    Unit* GetUnit(int cell) const;
    // A unit drawn uniformly among those not put to sleep, other than `ignore`; null when none.
    Unit* GetRndUnitUnSleep(const Unit* ignore) const;

    // Debug buttons: a unit of deck slot k on a random free cell.
    void BtnSpawnUnit1() { BtnSpawnUnit(0); }
    void BtnSpawnUnit2() { BtnSpawnUnit(1); }
    void BtnSpawnUnit3() { BtnSpawnUnit(2); }
    void BtnSpawnUnit4() { BtnSpawnUnit(3); }
    void BtnSpawnUnit5() { BtnSpawnUnit(4); }
    // Debug input: the merge level of spawned units from the input's text (its value minus 1).
    void SetLevelMerge();

    std::shared_ptr<game::NodeUnitData> unitData;
    std::shared_ptr<game::UnitGameController> UnitGameController;
    std::vector<engine::Ref<Unit>> pollUnitCollection;
    int32_t NeedManaSpawnUnit = 10;
    int32_t maltipyEnergy = 0;
    bool isPlayer = true;
    engine::Ref<engine::ui::Label> txtBtn;
    engine::Ref<game::Player> Player;  // the side's aggregate, owned by the side
    engine::SpritePtr spriteActive;
    engine::SpritePtr spriteDeactive;
    engine::Ref<engine::ui::Image> myImg;
    bool isActive = false;
    std::unique_ptr<game::AIUnitsDynamicWeight> AIUnitsDynamicWeight;
    std::unique_ptr<game::AIStratejyAttack> AIStratejyAttack;
    int32_t LevelMerge = 0;
    engine::Ref<engine::ui::InputField> input;

private:
    void BtnSpawnUnit(int slot);
    game::CellCTRL* Board() const;
    void EnsureWeights(const std::vector<UnitName>& deck);
    std::vector<UnitInfo> Weigh(const std::vector<UnitName>& deck, const int32_t (&counts)[5]);
    bool BotPlaysHard() const;
    bool playerSide_ = true;
    std::vector<Unit*> liveUnits_;  // kept for CheckChangeStateUnit
    bool checkingStates_ = false;   // a nested check takes a list of its own
};

}  // namespace game
