#pragma once
// A task with a callback that is told whether it may run. Nothing builds or reads it yet.
#include <functional>

#include "ai/Task.h"

namespace game {

class TargetingAITask {
public:
    game::Task Task;
    std::function<void(bool)> CanRun;
};

}  // namespace game
