#pragma once
// A queue of actions any thread may add to, run on the main thread at every fixed step. One
// worker serves the scene: a second one switches itself off.
#include <deque>
#include <functional>
#include <mutex>

#include "engine/Behaviour.h"

namespace game {

class MainThreadWorker : public engine::Behaviour {
public:
    static MainThreadWorker* Instance;

    void Awake() override;
    void FixedUpdate() override;  // runs actions until the queue is empty
    void OnDestroy() override;

    // Queues the action (an empty one is ignored). Thread-safe.
    void AddAction(std::function<void()> action);

private:
    // The thread-safe queue of actions.
    struct Actions {
        std::mutex lock;
        std::deque<std::function<void()>> queue;
    } actions;
};

}  // namespace game
