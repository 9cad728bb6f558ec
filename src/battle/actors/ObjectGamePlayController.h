#pragma once
// The pool front for battle decoration objects: the templates of the two kinds of in-battle deck
// button that the deck bars copy, and pooled copies of decoration objects served by kind.
#include <utility>
#include <vector>

#include "battle/actors/TypeObject.h"
#include "engine/Behaviour.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

class ObjectGamePlayController : public engine::Behaviour {
public:
    static inline ObjectGamePlayController* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    engine::GameObject* GetObject(TypeObject kind) { return GetObject(kind, 5, false); }
    engine::GameObject* GetObject(TypeObject kind, int size) { return GetObject(kind, size, false); }
    // A pooled copy of the kind's template (the pool, named as the kind, made with `size` copies
    // when missing) at this object's position, active as asked; null for a kind without template.
    engine::GameObject* GetObject(TypeObject kind, int size, bool isActive);

    std::vector<std::pair<TypeObject, engine::Prefab>> parametrCollection;
    engine::Prefab UnitManaLevel;
    engine::Prefab UnitManaPower;
};

}  // namespace game
