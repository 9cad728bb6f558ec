#include "battle/OppCTRL.h"

#include "ai/AICTRL.h"
#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/Player.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/UnitMana.h"
#include "battle/WoodDownController.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"

namespace game {

OppCTRL::OppCTRL() : Player(std::make_unique<game::Player>()) {}
OppCTRL::~OppCTRL() = default;

void OppCTRL::Awake() {
    engine::RegisterInstance(ins, this);
    EnsureSideObjects();
}

void OppCTRL::OnDestroy() {
    engine::ClearInstance(ins, this);
}

void OppCTRL::EnsureSideObjects() {
    if (!UnitCreator && gameObject()) UnitCreator = gameObject()->AddComponent<game::UnitCreator>(false);
    if (!Player) Player = std::make_unique<game::Player>();
    RefrenceAI();
}

void OppCTRL::RefrenceAI() {
    if (!_AICTRL && gameObject()) _AICTRL = gameObject()->GetComponent<AICTRL>();
}

int32_t OppCTRL::GetUnitLvl(UnitName kind) const {
    for (const auto& u : myUnits)
        if (u._unit == kind) return u.lvl;
    return UnitDataCTRL::BaseCardLvl(kind);
}

int32_t OppCTRL::GetUnitIndexLvl(UnitName kind) const {
    for (const auto& u : myUnits) {
        if (u._unit != kind) continue;
        UnitDataCTRL* table = UnitDataCTRL::ins;
        return table ? table->GetIndexLvl(kind, u.lvl) : 0;
    }
    return 0;
}

void OppCTRL::SetDeck(Deck deck) { myDeck.allDeck = std::move(deck.allDeck); }

void OppCTRL::Init(bool isTournament) {
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    EnsureSideObjects();
    Player->Init(false, myUnits, WoodDownController.get(), myDeck, _CellCTRL.get(), _EnergyCTRL.get(),
                 UnitCreator.get(), _GameCTRL && _GameCTRL->IsTournament);
    if (_CellCTRL && UnitCreator) _CellCTRL->Init(false, UnitCreator->UnitGameController->UnitCollection);
    if (_EnergyCTRL) _EnergyCTRL->Set(100);
    IsBossTime = false;
    if (!isTournament) {
        for (DeckNode& slot : myDeck.allDeck) slot.lvl = GetUnitLvl(slot._unit);
        Player->Deck = myDeck;
    }
}

Unit* OppCTRL::CreateUnit(UnitName kind, int cell) { return UnitCreator ? UnitCreator->CreateUnit(kind, cell) : nullptr; }

Unit* OppCTRL::FindUnit(int cell) const {
    if (!UnitCreator) return nullptr;
    for (Unit* u : LiveUnits(*UnitCreator->UnitGameController->UnitCollection))
        if (u->CurrentCell && u->CurrentCell->GetNum() == cell) return u;
    return nullptr;
}

bool OppCTRL::MergeUnit(Unit* unitSelect, Unit* target) {
    return unitSelect && target ? unitSelect->Merge(target) : false;
}

bool OppCTRL::MergeUnit(Unit* unitSelect, Unit* target, UnitName kind) {
    return unitSelect && target ? unitSelect->Merge(target, kind) : false;
}

int32_t OppCTRL::GetEnergy() const { return _EnergyCTRL ? _EnergyCTRL->GetEnergy() : 0; }

int32_t OppCTRL::GetEnergyNeedSpawn() const { return UnitCreator ? UnitCreator->NeedManaSpawnUnit : 0; }

void OppCTRL::IncEnergy(int32_t mana) {
    if (Player) Player->IncEnergy(mana);
}

int OppCTRL::GetCountOfUnit(UnitName kind) const { return UnitCreator ? UnitCreator->GetCountOfUnit(kind) : 0; }

UnitMana* OppCTRL::GetCardMana(UnitName kind) const {
    return WoodDownController ? WoodDownController->GetCardMana(kind) : nullptr;
}

int32_t OppCTRL::GetUnitManaLvl(UnitName kind) const {
    UnitMana* button = GetCardMana(kind);
    return button ? button->currentLvl : 0;
}

void OppCTRL::BossTime(bool isBossTime) {
    IsBossTime = isBossTime;
    if (!UnitCreator) return;
    std::vector<Unit*> units = LiveUnits(*UnitCreator->UnitGameController->UnitCollection);
    for (Unit* u : units)
        if (u) u->WaveTimeBoss(isBossTime);
}

}  // namespace game
