/*
 * Builds the enemy side of a match in dependency order: pools and table first, then shared
 * effects, then route points, and last the spawner, which is tied to the table and the points. The
 * spawner and the opponent side share one table asset, so a reload through the table object
 * reaches both. The finished links are written into the match and opponent controllers passed in.
 */
#include "battle/actors/EnemyRoutes.h"

#include "battle/GameCTRL.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/EndPoint.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "battle/actors/EnemyTemplates.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace game {

namespace {
engine::GameObject* Point(engine::Scene& scene, engine::GameObject& parent, const char* name, engine::Vector2 at) {
    engine::GameObject* o = scene.CreateObject(name, &parent.transform());
    o->transform().SetPosition({at.x, at.y, 0});
    return o;
}

// A trigger area only reports overlaps and pushes nothing, so enemies can walk into the end point.
EndPoint* AddEnd(engine::GameObject& point) {
    auto* area = point.AddComponent<engine::CircleCollider2D>(EnemyRoutes::kEndRadius);
    area->SetIsTrigger(true);
    return point.AddComponent<EndPoint>();
}
}  // namespace

EnemyRoutes::Built EnemyRoutes::Build(engine::Scene& scene, GameCTRL& match, OppCTRL& opp, engine::Vector2 playerBoard,
                                      engine::Vector2 oppBoard) {
    Built out;
    out.pooler = ObjectPooler::ins ? ObjectPooler::ins : scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();

    out.table = scene.CreateObject("EnemyDataCTRL")->AddComponent<EnemyDataCTRL>();
    // Templates go in before init(), whose closing check also reports kinds that have none.
    out.table->_enemyData->templateEnemy = EnemyTemplates::EnemyKinds();
    if (out.table->LoadShippedText()) out.table->init();

    ObjectGamePlayController* front = ObjectGamePlayController::Instance;
    if (!front) front = scene.CreateObject("ObjectGamePlayController")->AddComponent<ObjectGamePlayController>();
    front->parametrCollection.emplace_back(TypeObject::IncMana, std::make_shared<const engine::Prefab>(EnemyTemplates::ManaText()));
    front->parametrCollection.emplace_back(TypeObject::EffectEnemyGhost, std::make_shared<const engine::Prefab>(EnemyTemplates::Ghost()));

    engine::GameObject* routes = scene.CreateObject("EnemyRoutes");
    const float w = kHalfWidth, h = kHalfHeight;
    const engine::Vector2 p = playerBoard, o = oppBoard;
    // With the player's board at (0, 0) the points are (-3.4, -2), (-3.4, 2), (3.4, 2) and (3.4,
    // -2); the opponent's route negates each y offset.
    match.startP = Point(scene, *routes, "startP", {p.x - w, p.y - h});
    match.p1 = Point(scene, *routes, "p1", {p.x - w, p.y + h});
    match.p2 = Point(scene, *routes, "p2", {p.x + w, p.y + h});
    engine::GameObject* endP = Point(scene, *routes, "endP", {p.x + w, p.y - h});
    match.endP = endP;
    match.startPOpp = Point(scene, *routes, "startPOpp", {o.x - w, o.y + h});
    match.p1Opp = Point(scene, *routes, "p1Opp", {o.x - w, o.y - h});
    match.p2Opp = Point(scene, *routes, "p2Opp", {o.x + w, o.y - h});
    engine::GameObject* endPOpp = Point(scene, *routes, "endPOpp", {o.x + w, o.y + h});
    match.endPOpp = endPOpp;
    out.endPlayer = AddEnd(*endP);
    out.endOpp = AddEnd(*endPOpp);

    out.spawner = scene.CreateObject("EnemyAttackCtrl")->AddComponent<EnemyAttackCtrl>();
    out.spawner->pointSpown = match.startP;
    // One unit beyond the board's open side, the one no route leg crosses: below the player's
    // board, above the opponent's.
    out.spawner->targetPlayer = Point(scene, *routes, "GhostTargetPlayer", {p.x, p.y - h - 1});
    out.spawner->targetOpp = Point(scene, *routes, "GhostTargetOpp", {o.x, o.y + h + 1});
    out.spawner->_GameCTRL = &match;
    out.spawner->_OppCTRL = &opp;
    out.spawner->_enemyData = out.table->_enemyData;

    match._enemyAttackCtrl = out.spawner;
    // Read once, so the wave controller must already be registered when Build() runs, or the link
    // stays empty.
    match.waveCTRL = WaveCTRL::instance;
    opp._enemyAttackCtrl = out.spawner;
    opp._enemyData = out.table->_enemyData;
    opp.startPoint = match.startPOpp;
    return out;
}

}  // namespace game
