#include "battle/actors/ObjectGamePlayController.h"

#include "battle/ObjectPooler.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

engine::GameObject* ObjectGamePlayController::GetObject(TypeObject kind) { return GetObject(kind, 5, false); }

engine::GameObject* ObjectGamePlayController::GetObject(TypeObject kind, int32_t size) {
    return GetObject(kind, size, false);
}

engine::GameObject* ObjectGamePlayController::GetObject(TypeObject kind, int32_t size, bool isActive) {
    const Pair* pair = nullptr;
    for (const Pair& p : parametrCollection)
        if (p.IsCheck(kind)) {
            pair = &p;
            break;
        }
    if (!pair) return nullptr;
    if (!pooler) pooler = ObjectPooler::ins;
    ObjectPooler* pools = pooler.get();
    if (!pools) {
        engine::Log::Warning("ObjectGamePlayController: no object pools in the scene");
        return nullptr;
    }
    std::string name = EnumText::Name(kind);
    if (!pools->IsHasKey(name)) {
        if (!pair->GetData() || !pair->GetData()->valid()) {
            engine::Log::Warning("ObjectGamePlayController: no template for " + name);
            return nullptr;
        }
        ObjectPooler::Pool pool(name, *pair->GetData(), size);
        pools->init(pool);
    }
    engine::GameObject* copy = pools->SpawnFromPool(name, transform().position());
    if (copy && copy->activeSelf() != isActive) copy->SetActive(isActive);
    return copy;
}

}  // namespace game
