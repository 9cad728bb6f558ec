#pragma once
// The leaderboard page: opened on its current tab.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class LeaderBordController : public engine::Behaviour {
public:
    static inline LeaderBordController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Opens the page on its current tab.
    void Init();

    int32_t currentTab = 0;
};

}  // namespace game
