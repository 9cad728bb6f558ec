/*
 * Changes a unit's first card entry and recomputes its statistics, finds a mark under parentVisual
 * before trying myBody, and sets a target before firing, so the shot has one to use.
 */
#include "battle/actors/KindFixture.h"

#include "engine/GameObject.h"

namespace test {

using namespace game;

void KindFixture::Tune(Unit* u, const std::function<void(LevelData&)>& edit) {
    edit(u->myUnitData._levelData.front());
    u->SetData();
}

bool KindFixture::Shown(const Unit* u, const char* mark) {
    if (!u->parentVisual) return false;
    engine::Transform* t = u->parentVisual->transform().Find(mark);
    if (!t) t = u->myBody ? u->myBody->transform().Find(mark) : nullptr;
    return t && t->gameObject()->activeSelf();
}

void KindFixture::ShootAt(UnitAttack* u, Enemy* target) {
    u->currentTarget = target;
    u->ShootBulletAtk();
}

}  // namespace test
