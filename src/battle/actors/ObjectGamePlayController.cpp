/*
 * Serves pooled copies of templates by kind, making each pool on demand. The GetObject forms all
 * end in the three-argument one, which runs EnsurePool before it spawns, so the pooler reference
 * is filled and the pool exists by then. The kind's name is the key that ties the two steps
 * together.
 */
#include "battle/actors/ObjectGamePlayController.h"

#include <iterator>

#include "battle/ObjectPooler.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

engine::GameObject* ObjectGamePlayController::GetObject(TypeObject kind) { return GetObject(kind, 5, false); }

engine::GameObject* ObjectGamePlayController::GetObject(TypeObject kind, int32_t size) {
    return GetObject(kind, size, false);
}

const std::string& ObjectGamePlayController::PoolName(TypeObject kind) {
    // The kind's number is the index into this list, so its order must follow the enum's values.
    static const std::string names[] = {EnumText::Name(TypeObject::EffectDestroyUnit), EnumText::Name(TypeObject::IncMana),
                                        EnumText::Name(TypeObject::EffectSleep),
                                        EnumText::Name(TypeObject::EffectEnemyGhost)};
    static const std::string other;
    const auto i = static_cast<size_t>(kind);
    return i < std::size(names) ? names[i] : other;
}

bool ObjectGamePlayController::EnsurePool(TypeObject kind, int32_t size) {
    const Pair* pair = nullptr;
    for (const Pair& p : parametrCollection)
        if (p.IsCheck(kind)) {
            pair = &p;
            break;
        }
    // A kind without a pair fails without a log line, unlike the failures below.
    if (!pair) return false;
    // Looked up once and kept; a pooler assigned beforehand takes precedence over the global one.
    if (!pooler) pooler = ObjectPooler::ins;
    ObjectPooler* pools = pooler.get();
    if (!pools) {
        engine::Log::Warning("ObjectGamePlayController: no object pools in the scene");
        return false;
    }
    const std::string& name = PoolName(kind);
    // An existing pool ends the work here, so a changed template or size has no effect on it.
    if (pools->IsHasKey(name)) return true;
    if (!pair->GetData() || !pair->GetData()->valid()) {
        engine::Log::Warning("ObjectGamePlayController: no template for " + EnumText::Name(kind));
        return false;
    }
    ObjectPooler::Pool pool(name, *pair->GetData(), size);
    pools->init(pool);
    return true;
}

engine::GameObject* ObjectGamePlayController::GetObject(TypeObject kind, int32_t size, bool isActive) {
    if (!EnsurePool(kind, size)) return nullptr;
    engine::GameObject* copy = pooler->SpawnFromPool(PoolName(kind), transform().position());
    // SetActive is called only when the state differs, which spares a needless switch on each
    // request.
    if (copy && copy->activeSelf() != isActive) copy->SetActive(isActive);
    return copy;
}

}  // namespace game
