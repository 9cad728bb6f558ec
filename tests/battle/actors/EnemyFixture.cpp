/*
 * Starts both sides of a board match and puts pooled enemies straight onto a route. Place makes
 * the pool on first use, moves a copy to the side's route start, initialises it from a record and
 * registers it, so a test needs no spawner call to get a live enemy.
 */
#include "battle/actors/EnemyFixture.h"

#include "battle/UnitCreator.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"

namespace test {

using namespace game;

void EnemyFixture::SetUp() {
    setup.withEnemies = true;
    BoardFixture::SetUp();
    auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
    // A percentage, so a critical hit of 40 takes 40 x 250 / 100 = 100. The opponent gets the same
    // value below, which lets one set of expected numbers serve both routes.
    auth->user.CritDmg = 250;
    spawner = objects.spawner.get();
    StartPlayer(kDeck);
    StartOpp(kDeck);
    opp->CritDmg = 250;
    scene.Step(0.02f);
    ASSERT_FALSE(log.Contains("EnemyData")) << log.Text();
}

EnemyDate EnemyFixture::Record(EnemyType type, const char* speed, int32_t health, int32_t damage, int32_t mana) {
    return EnemyDate(Decimal::Parse(speed), health, damage, mana, type, nullptr);
}

Enemy* EnemyFixture::Place(const EnemyDate& record, bool isPlayer) {
    const std::string pool = std::string(isPlayer ? "Player" : "Opp") + EnumText::Name(record.Type());
    if (!objects.pooler->IsHasKey(pool))
        ObjectPooler::CreateObjectPool(pool, *objects.enemyTable->_enemyData->GetTemplate(record.Type()), 5);
    engine::Vector2 start = isPlayer ? At(match->startP) : At(match->startPOpp);
    engine::GameObject* object = objects.pooler->SpawnFromPool(pool, engine::Vector3(start));
    Enemy* enemy = object->GetComponent<Enemy>();
    enemy->Init(record, isPlayer);
    (isPlayer ? PlayerRegistry() : OppRegistry()).Add(enemy);
    return enemy;
}

int EnemyFixture::ActiveIn(const char* pool) const {
    int n = 0;
    for (engine::GameObject* o : objects.pooler->Ring(pool))
        if (o && o->activeSelf()) ++n;
    return n;
}

}  // namespace test
