#pragma once
// A locked queue of actions: worker threads post, the main loop drains once per frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions handed from any thread to the main loop, run in posting order.
class MainThreadQueue {
public:
    // Thread-safe; never blocks on a drain in progress (actions run outside the lock).
    void Post(std::function<void()> action);
    // Runs every action posted so far, in order; an action that throws is logged and skipped.
    // Actions posted while draining run on the next drain.
    void Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace engine
