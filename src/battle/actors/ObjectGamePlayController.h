#pragma once
// The pool front for battle decoration objects. For now it holds the templates of the two kinds
// of in-battle deck button that the deck bars copy.
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Prefab.h"

namespace game {

class ObjectGamePlayController : public engine::Behaviour {
public:
    static inline ObjectGamePlayController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    engine::Prefab UnitManaLevel;
    engine::Prefab UnitManaPower;
};

}  // namespace game
