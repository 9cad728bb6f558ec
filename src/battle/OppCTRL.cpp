#include "battle/OppCTRL.h"

#include "ai/AICTRL.h"
#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/Player.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/UnitMana.h"
#include "battle/ObjectPooler.h"
#include "battle/WaveCTRL.h"
#include "battle/WoodDownController.h"
#include "battle/actors/Boss.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "data/EnumText.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"

namespace game {

OppCTRL::OppCTRL()
    : Player(std::make_unique<game::Player>()),
      EnemyCollectionHandler(std::make_unique<game::EnemyCollectionHandler>(false)) {}
OppCTRL::~OppCTRL() = default;

void OppCTRL::Awake() {
    ins = this;
    EnsureSideObjects();
}

void OppCTRL::OnDestroy() {
    if (ins == this) ins = nullptr;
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
    ResHeart();
    IsBossTime = false;
    if (!isTournament) {
        for (DeckNode& slot : myDeck.allDeck) slot.lvl = GetUnitLvl(slot._unit);
        Player->Deck = myDeck;
    }
}

Unit* OppCTRL::CreateUnit(UnitName kind, int cell) { return UnitCreator ? UnitCreator->CreateUnit(kind, cell) : nullptr; }

Unit* OppCTRL::FindUnit(int cell) const {
    if (!UnitCreator) return nullptr;
    for (Unit* u : *UnitCreator->UnitGameController->UnitCollection)
        if (u && u->CurrentCell && u->CurrentCell->GetNum() == cell) return u;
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
    std::vector<Unit*> units = *UnitCreator->UnitGameController->UnitCollection;
    for (Unit* u : units)
        if (u) u->WaveTimeBoss(isBossTime);
}

Unit* OppCTRL::GetRndUnitUnSleep(const Unit* ignore) const {
    return UnitCreator ? UnitCreator->GetRndUnitUnSleep(ignore) : nullptr;
}

// ---- Enemies and hearts ------------------------------------------------------------------------------

void OppCTRL::LinkEnemies() {
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    if (!_enemyAttackCtrl && _GameCTRL) _enemyAttackCtrl = _GameCTRL->_enemyAttackCtrl;
    if (!_enemyData && _enemyAttackCtrl) _enemyData = _enemyAttackCtrl->_enemyData;
    if (!_enemyData && EnemyDataCTRL::ins) _enemyData = EnemyDataCTRL::ins->_enemyData;
}

void OppCTRL::InitEnemy() {
    LinkEnemies();
    const std::string name = std::string(prefixNameEnemy) + EnumText::Name(EnemyType::common);
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!pooler || pooler->IsHasKey(name) || !_enemyData) return;
    if (const engine::Prefab* t = _enemyData->GetTemplate(EnemyType::common)) ObjectPooler::CreateObjectPool(name, *t, 50);
}

Enemy* OppCTRL::TakeFromPool(EnemyType type, int32_t poolSize) {
    LinkEnemies();
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!pooler) return nullptr;
    const std::string name = std::string(prefixNameEnemy) + EnumText::Name(type);
    const engine::Vector3 at = startPoint ? startPoint->transform().position() : engine::Vector3{};
    engine::GameObject* object = pooler->IsHasKey(name) ? pooler->SpawnFromPool(name, at) : nullptr;
    if (!object) {
        const engine::Prefab* t = _enemyData ? _enemyData->GetTemplate(type) : nullptr;
        if (!t) {
            engine::Log::Error("OppCTRL: the enemy table has no template of kind " + EnumText::Name(type));
            return nullptr;
        }
        ObjectPooler::CreateObjectPool(name, *t, poolSize);
        object = pooler->SpawnFromPool(name, at);
    }
    return object ? object->GetComponent<Enemy>() : nullptr;
}

Enemy* OppCTRL::CreateEnemy(EnemyType type, int32_t addHealth, int32_t mana) {
    Enemy* enemy = TakeFromPool(type, 20);
    return enemy ? CreateEnemy(enemy, type, addHealth, mana) : nullptr;
}

Enemy* OppCTRL::CreateEnemy(Enemy* enemy, EnemyType type, int32_t addHealth, int32_t mana) {
    LinkEnemies();
    const EnemyDate* record = _enemyData ? _enemyData->GetData(type) : nullptr;
    if (!enemy || !record) {
        if (!record) engine::Log::Error("OppCTRL: the enemy table has no record of kind " + EnumText::Name(type));
        return nullptr;
    }
    if (startPoint) enemy->transform().SetPosition(startPoint->transform().position());
    enemy->Init(*record, false, addHealth, mana);
    EnemyCollectionHandler->Add(enemy);
    if (_enemyAttackCtrl) _enemyAttackCtrl->ChangeCountEnemy(true, false);
    return enemy;
}

Enemy* OppCTRL::CreateEnemy(Enemy* enemy, EnemyType type, int32_t mana) {
    return enemy ? CreateEnemy(enemy, type, enemy->GetHealth(), mana) : nullptr;
}

Enemy* OppCTRL::CreateEnemy(EnemyType type, Decimal factorInHealth, Decimal factorIncMana) {
    Enemy* enemy = TakeFromPool(type, 20);
    WaveCTRL* waves = WaveCTRL::instance;
    if (!enemy || !waves || !waves->CreateDemonEnemy(enemy, false, factorInHealth, factorIncMana)) return nullptr;
    EnemyCollectionHandler->Add(enemy);
    enemy->SetIncManaToOpposite(true);
    return enemy;
}

Boss* OppCTRL::CreateBossOpp(int32_t health, int32_t mana, int32_t addHealth) {
    LinkEnemies();
    if (!_enemyAttackCtrl || !_enemyData) return nullptr;
    const EnemyType kind = _enemyAttackCtrl->selectedBoss;
    Enemy* enemy = TakeFromPool(kind, 3);
    Boss* boss = enemy ? enemy->gameObject()->GetComponent<Boss>() : nullptr;
    const EnemyDate* record = _enemyData->GetData(kind);
    if (!boss || !record) {
        engine::Log::Error("OppCTRL: no boss of kind " + EnumText::Name(kind));
        return nullptr;
    }
    boss->Init(*record, false, true, health, mana, addHealth);
    EnemyCollectionHandler->Add(boss);
    boss->Init(record->Skill(), false);
    return boss;
}

int OppCTRL::GetCountEnemy() const { return EnemyCollectionHandler->GetCount(); }

void OppCTRL::ChangeColorHeart(bool isChange, const std::vector<engine::Ref<engine::ui::Image>>& icons) {
    const engine::Color color = isChange ? engine::Color::black() : engine::Color::white();
    for (const auto& icon : icons)
        if (engine::ui::Image* image = icon.get()) image->SetColor(color);
}

void OppCTRL::ResHeart() {
    heart = 3;
    ChangeColorHeart(false, imgHeart);
}

void OppCTRL::DecHeart(int32_t count) {
    std::vector<engine::Ref<engine::ui::Image>> dark;
    for (int32_t i = 0; i < count && heart > 0; ++i) {
        --heart;
        if (heart < static_cast<int32_t>(imgHeart.size())) dark.push_back(imgHeart[heart]);
    }
    ChangeColorHeart(true, dark);
    if (heart <= 0) EndGame();
}

void OppCTRL::EndGame() {
    if (GameCTRL* match = _GameCTRL ? _GameCTRL.get() : GameCTRL::ins) match->EndGame();
}

}  // namespace game
