#pragma once
// The start-up and login component; it owns the one player profile of the running app, reached
// by every other component as Authorization::Instance->user.
#include "backend/profile.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class Authorization : public engine::Behaviour {
public:
    static inline Authorization* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    profile user;
};

}  // namespace game
