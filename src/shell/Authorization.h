#pragma once
// The start-up and login component; it owns the one player profile of the running app, reached
// by every other component as Authorization::Instance->user.
#include "backend/profile.h"
#include "engine/Behaviour.h"

namespace game {

class Authorization : public engine::Behaviour {
public:
    static inline Authorization* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    profile user;
};

}  // namespace game
