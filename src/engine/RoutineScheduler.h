#pragma once
// Keeps the scene's running routines and resumes each when its wait is over. Owned by the Scene.
// Routines are indexed by id and by owner, so stopping one, or all of a component's, costs what
// that component runs, not what the whole scene runs.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    Coroutine Start(Behaviour* owner, Routine routine);
    void Stop(Coroutine c);
    void StopAll(const Behaviour* owner);
    bool IsRunning(Coroutine c) const;
    size_t Count() const;

    // Resume routines whose wait of the given phase is over.
    void TickFixed();
    void TickUpdate();
    void TickEndOfFrame();
    void Clear();

    // The scheduler and task running the routine being resumed (for awaiters).
    static RoutineScheduler* Current() { return current_; }
    uint64_t StartChild(Routine routine);  // under the running task's owner; 0 when it finished at once

private:
    struct Task {
        uint64_t id = 0;
        Ref<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        Routine::Handle handle;
        uint64_t parent = 0;
        uint64_t child = 0;  // the routine this one started last by awaiting it
        bool finished = false;
        bool running = false;
        // What the routine waits for, as its last suspension left it (the ticks look no further
        // for a task whose wait is of another phase).
        WaitKind wait = WaitKind::None;
    };
    Task* Find(uint64_t id);
    const Task* Find(uint64_t id) const;
    void Resume(uint64_t id);
    bool Ready(const Task& t, WaitKind phase) const;
    void Finish(Task& t);
    void Purge();
    void Add(Task t);
    void Reindex();
    void Tick(WaitKind phase);

    std::vector<Task> tasks_;  // in the order they were started
    // Routines start and end every frame: the index nodes and id lists come from the block pool.
    using IdList = std::vector<uint64_t, PoolAllocator<uint64_t>>;
    template <class K, class V>
    using PooledMap = std::unordered_map<K, V, std::hash<K>, std::equal_to<K>, PoolAllocator<std::pair<const K, V>>>;
    PooledMap<uint64_t, size_t> index_;  // task id -> position in tasks_
    PooledMap<const Behaviour*, IdList> byOwner_;  // ids not yet purged, in order
    std::vector<uint64_t> tickIds_;  // kept between ticks so a tick does not allocate
    uint64_t nextId_ = 1;
    uint64_t runningId_ = 0;
    static inline thread_local RoutineScheduler* current_ = nullptr;
};

}  // namespace engine
