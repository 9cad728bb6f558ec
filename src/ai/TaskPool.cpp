/*
 * Reuses tasks by their reference count, searching round the pool from next_ and growing it only
 * when no task is free.
 */
#include "ai/TaskPool.h"

#include <utility>

namespace game {

std::shared_ptr<Task> TaskPool::Take(Task value) {
    const size_t n = tasks_.size();
    // With 4 tasks and next_ at 3, the order tried is 3, 0, 1, 2.
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (next_ + k) % n;
        std::shared_ptr<Task>& kept = tasks_[i];
        if (kept.use_count() != 1) continue;  // held by someone else still
        *kept = std::move(value);
        next_ = (i + 1) % n;
        return kept;
    }
    tasks_.push_back(std::make_shared<Task>(std::move(value)));
    // The new task is the last element, so the place after it wraps to 0.
    next_ = 0;
    return tasks_.back();
}

void TaskPool::Reserve(size_t count) {
    tasks_.reserve(count);
    while (tasks_.size() < count) tasks_.push_back(std::make_shared<Task>());
}

}  // namespace game
