#pragma once
// The debug page of debug builds: switches that start features early for testing, such as the
// local leaderboard board, and openers of pages no other control reaches.
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class DebugCTRL : public engine::Behaviour {
public:
    static inline DebugCTRL* instance = nullptr;
    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // In debug mode: starts the local leaderboard board now on the server clock.
    void ActiveLBFake();
    // In debug mode: opens the older leaderboard page, whose today tab shows the local board.
    void ShowLeaderBordCtrl();

    bool isDebugMode = false;
};

}  // namespace game
