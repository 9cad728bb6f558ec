// Hands work from worker threads to the main loop.
#include "engine/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(actions_);
    }
    // Run outside the lock: an action may post again, and workers need not wait for the drain.
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThreadQueue: an action failed: ") + e.what());
        } catch (...) {
            Log::Error("MainThreadQueue: an action failed with an unknown error");
        }
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace engine
