#pragma once
// The pool front for battle decoration objects: serves pooled copies of a few templates by kind
// (the Shaman's marker, enemies' mana texts, ghosts), making each kind's pool on its first request.
// It also holds the templates of the two kinds of in-battle deck button that the deck bars copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/TypeObject.h"
#include "data/ParametrGeneric.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

class ObjectPooler;

class ObjectGamePlayController : public engine::Behaviour {
public:
    using Pair = ParametrGeneric<TypeObject, std::shared_ptr<const engine::Prefab>>;

    static inline ObjectGamePlayController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // A pooled copy of the kind's template (a pool of 5, inactive).
    engine::GameObject* GetObject(TypeObject kind);
    engine::GameObject* GetObject(TypeObject kind, int32_t size);
    // A pooled copy of the kind's template, at this object's position, with its active state set to
    // `isActive`; null when no pair names the kind. The kind's pool is made with `size` copies on
    // the first request; later sizes are ignored.
    engine::GameObject* GetObject(TypeObject kind, int32_t size, bool isActive);
    // Makes the kind's pool with `size` copies unless it exists (so a match can make it while it
    // loads); false when no pair or template names the kind or there are no pools.
    bool EnsurePool(TypeObject kind, int32_t size);

    // The kinds and their templates, in designer order (the first pair of a kind counts).
    std::vector<Pair> parametrCollection;
    engine::Ref<ObjectPooler> pooler;
    engine::Prefab UnitManaLevel;
    engine::Prefab UnitManaPower;

private:
    // The kind's member name, made once (copies are taken every time an enemy gives mana).
    static const std::string& PoolName(TypeObject kind);
};

}  // namespace game
