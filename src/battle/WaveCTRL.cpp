#include "battle/WaveCTRL.h"

#include "battle/ObjectPooler.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void WaveCTRL::AddEnemyToQueue(bool isPlayer) {
    if (isEndTime) return;
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!pooler) return;
    engine::GameObject* object = pooler->SpawnFromPool(isPlayer ? "Playercommon" : "Oppcommon", engine::Vector3{});
    Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
    if (!enemy) return;
    enemy->SetDefult();
    (isPlayer ? enemyCollectionPlayer : enemyCollectionOPP).emplace_back(enemy);
}

void WaveCTRL::AddToCountKill(bool isPlayer) { ++(isPlayer ? countKillPlayer : countKillOpp); }

bool WaveCTRL::CreateDemonEnemy(Enemy* enemy, bool isPlayer, Decimal factorIncHealth, Decimal factorIncMana) {
    const EnemyDate* record = EnemyDataCTRL::ins ? EnemyDataCTRL::ins->_enemyData->GetData(EnemyType::Demon) : nullptr;
    if (!enemy || !record) {
        if (!record) engine::Log::Error("WaveCTRL: the enemy table has no record of kind Demon");
        return false;
    }
    const int32_t mana = enemyWaveDataCurrent ? enemyWaveDataCurrent->Mana() : 0;
    const int32_t health = (Decimal(healthCommon) * factorIncHealth).ToInt32();
    enemy->Init(*record, isPlayer, health, (Decimal(mana) * factorIncMana).ToInt32());
    return true;
}

}  // namespace game
