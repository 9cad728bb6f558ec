#pragma once
// The bot's kept tasks. Decisions and merge candidates are written into tasks made once and
// reused, so deciding makes nothing on the heap once the pool has grown to the most tasks held at
// one time. A task still held outside the pool (a merge waiting in its routine, a caller's copy,
// a candidate list) is never handed out again until every holder has let it go.
#include <cstddef>
#include <memory>
#include <vector>

#include "ai/Task.h"

namespace game {

class TaskPool {
public:
    // A task holding `value`: a kept one nobody else holds, or a new one when all are held.
    std::shared_ptr<Task> Take(Task value);
    // Makes tasks ahead until `count` are kept.
    void Reserve(size_t count);
    // The tasks made so far.
    size_t size() const { return tasks_.size(); }

private:
    std::vector<std::shared_ptr<Task>> tasks_;
    // Where the search for a free task starts: just after the last one handed out.
    size_t next_ = 0;
};

}  // namespace game
