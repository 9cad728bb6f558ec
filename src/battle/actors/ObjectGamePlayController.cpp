#include "battle/actors/ObjectGamePlayController.h"

#include "battle/ObjectPooler.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"

namespace game {

engine::GameObject* ObjectGamePlayController::GetObject(TypeObject kind, int size, bool isActive) {
    const engine::Prefab* prefab = nullptr;
    for (const auto& [key, value] : parametrCollection)
        if (key == kind) {
            prefab = &value;
            break;
        }
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!prefab || !pooler) return nullptr;
    const std::string name = EnumText::Name(kind);
    if (!pooler->IsHasKey(name)) {
        ObjectPooler::Pool pool(name, *prefab, size);
        pooler->init(pool);
    }
    engine::GameObject* copy = pooler->SpawnFromPool(name, gameObject() ? transform().position() : engine::Vector3{});
    if (copy && copy->activeSelf() != isActive) copy->SetActive(isActive);
    return copy;
}

}  // namespace game
