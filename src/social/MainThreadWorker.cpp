/*
 * Moves work from other threads to the main one: producers append under a mutex, and the fixed
 * step takes one action at a time, in the order added.
 */
#include "social/MainThreadWorker.h"

#include <exception>
#include <string>

#include "engine/Instance.h"
#include "engine/Log.h"

namespace game {

MainThreadWorker* MainThreadWorker::Instance = nullptr;

void MainThreadWorker::Awake() {
    if (Instance && Instance != this) {
        setEnabled(false);
        return;
    }
    engine::RegisterInstance(Instance, this);
}

void MainThreadWorker::OnDestroy() {
    engine::ClearInstance(Instance, this);
}

void MainThreadWorker::AddAction(std::function<void()> action) {
    if (!action) return;
    std::lock_guard guard(actions.lock);
    actions.queue.push_back(std::move(action));
}

void MainThreadWorker::FixedUpdate() {
    for (;;) {
        std::function<void()> action;
        {
            // The lock ends with this block, so an action may itself call AddAction without a
            // deadlock; what it adds runs in the same step.
            std::lock_guard guard(actions.lock);
            if (actions.queue.empty()) return;
            action = std::move(actions.queue.front());
            actions.queue.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("MainThreadWorker: an action failed: ") + e.what());
        }
    }
}

}  // namespace game
