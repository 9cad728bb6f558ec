#include "battle/GameCTRL.h"

#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Player.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/WoodDownController.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/Instance.h"
#include "engine/Log.h"

namespace game {

GameCTRL::GameCTRL() : Player(std::make_unique<game::Player>()) {}
GameCTRL::~GameCTRL() = default;

void GameCTRL::Awake() { engine::RegisterInstance(ins, this); }

void GameCTRL::OnDestroy() {
    engine::ClearInstance(ins, this);
}

void GameCTRL::InitPlayerSide(std::vector<myUnit> units, Deck deck) {
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (!Player) Player = std::make_unique<game::Player>();
    Player->Init(true, std::move(units), WoodDownController.get(), std::move(deck), _CellCTRL.get(), _EnergyCTRL.get(),
                 UnitCreator.get(), IsTournament);
    if (_CellCTRL && UnitCreator) _CellCTRL->Init(true, UnitCreator->UnitGameController->UnitCollection);
    SetEnergy(100);
    isEndGamePlay = false;
    isGamePlay = true;
}

void GameCTRL::IncEnergy(int32_t mana) {
    if (Player) Player->IncEnergy(mana);
}

void GameCTRL::DecEnergy(int32_t mana) {
    if (Player) Player->DecEnergy(mana);
}

void GameCTRL::SetEnergy(int32_t mana) {
    if (Player) Player->SetEnergy(mana);
}

int32_t GameCTRL::GetEnergy() const { return _EnergyCTRL ? _EnergyCTRL->currentEnergy : 0; }

int32_t GameCTRL::BaseLvl() {
    engine::Log::Debug("Tournament Unit Level : " + std::to_string(LvlTournament));
    return LvlTournament;
}

void GameCTRL::BossTime(bool isBossTime) {
    IsBossTime = isBossTime;
    if (UnitCreator && UnitCreator->UnitGameController) {
        std::vector<Unit*> units = LiveUnits(*UnitCreator->UnitGameController->UnitCollection);
        for (Unit* u : units)
            if (u) u->WaveTimeBoss(isBossTime);
    }
    if (OppCTRL* opp = _OppCTRL ? _OppCTRL.get() : OppCTRL::ins) opp->BossTime(isBossTime);
}

void GameCTRL::AddToCountMerging(int32_t mergeLvl) {
    if (isQuestMergeAll) ++countMergeAll;
    struct Rank {
        bool& flag;
        int32_t& count;
    };
    Rank ranks[6] = {{isQuestMergeTo2, countMergeTo2}, {isQuestMergeTo3, countMergeTo3},
                     {isQuestMergeTo4, countMergeTo4}, {isQuestMergeTo5, countMergeTo5},
                     {isQuestMergeTo6, countMergeTo6}, {isQuestMergeTo7, countMergeTo7}};
    if (mergeLvl >= 1 && mergeLvl <= 6 && ranks[mergeLvl - 1].flag) ++ranks[mergeLvl - 1].count;
}

void GameCTRL::AddToSPawn() {
    if (isQuestSpawnUnit) ++countSpawnUnit;
}

}  // namespace game
