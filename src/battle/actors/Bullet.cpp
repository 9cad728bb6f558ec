#include "battle/actors/Bullet.h"

#include "battle/ObjectPooler.h"
#include "battle/actors/FaildController.h"
#include "engine/GameObject.h"

namespace game {

void Bullet::Faild() {
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    if (ObjectPooler* pooler = objectPooler.get(); pooler && FaildController.valid()) {
        const std::string& name = FaildController.name();
        if (!pooler->IsHasKey(name)) ObjectPooler::CreateObjectPool(name, FaildController, 25);
        if (engine::GameObject* burst = pooler->SpawnFromPool(name, transform().position()))
            if (auto* f = burst->GetComponent<game::FaildController>()) f->Init();
    }
    if (gameObject()) gameObject()->SetActive(false);
}

}  // namespace game
