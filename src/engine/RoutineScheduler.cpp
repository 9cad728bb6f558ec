#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
std::string ExceptionText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = kind;
    p.startFrame = Time::frameCount();
    p.condition = std::move(condition);
    p.conditionWhile = whileMode;
    if (kind == WaitKind::GameTime) p.until = Time::timeAsDouble() + amount;
    if (kind == WaitKind::RealTime) p.until = Time::realtimeSinceStartup() + amount;
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineScheduler* s = RoutineScheduler::Current();
    if (!s) return false;  // no scheduler: nothing to wait for
    id = s->StartChild(std::move(*routine));
    if (id == 0) return false;  // finished at once: carry on without suspending
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = id;
    return true;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (Task& t : tasks_)
        if (t.handle && !t.running) {
            t.handle.destroy();
            t.handle = {};
        }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.handle; }),
                 tasks_.end());
    Reindex();
    byOwner_.clear();
    for (const Task& t : tasks_)
        if (t.ownerKey) byOwner_[t.ownerKey].push_back(t.id);
}

RoutineScheduler::Task* RoutineScheduler::Find(uint64_t id) {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &tasks_[it->second];
}
const RoutineScheduler::Task* RoutineScheduler::Find(uint64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &tasks_[it->second];
}

void RoutineScheduler::Add(Task t) {
    index_[t.id] = tasks_.size();
    if (t.ownerKey) byOwner_[t.ownerKey].push_back(t.id);
    tasks_.push_back(std::move(t));
}

void RoutineScheduler::Reindex() {
    index_.clear();
    for (size_t i = 0; i < tasks_.size(); ++i) index_[tasks_[i].id] = i;
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (owner && !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Routine not started: object \"" + owner->gameObject()->name() + "\" is inactive");
        return {};
    }
    Task t;
    t.id = nextId_++;
    t.owner = owner;
    t.ownerKey = owner;
    t.handle = routine.Release();
    uint64_t id = t.id;
    Add(std::move(t));
    Resume(id);
    return Coroutine{id};
}

uint64_t RoutineScheduler::StartChild(Routine routine) {
    Task* parent = Find(runningId_);
    if (!parent || !routine.valid()) return 0;
    Task t;
    t.id = nextId_++;
    t.owner = parent->owner;
    t.ownerKey = parent->ownerKey;
    t.handle = routine.Release();
    t.parent = runningId_;
    uint64_t id = t.id;
    parent->child = id;
    Add(std::move(t));  // may move `parent`
    uint64_t saved = runningId_;
    Resume(id);
    runningId_ = saved;
    // The child may have stopped the parent (its object deactivated or destroyed): the parent
    // suspends then, and is freed when its resume returns, instead of running on.
    const Task* self = Find(saved);
    if (!self || self->finished) return id;
    const Task* child = Find(id);
    return (child && !child->finished) ? id : 0;
}

void RoutineScheduler::Resume(uint64_t id) {
    Task* t = Find(id);
    if (!t || t->finished || !t->handle) return;
    Routine::Handle h = t->handle;
    h.promise().wait = WaitKind::None;
    h.promise().condition = nullptr;
    RoutineScheduler* savedScheduler = current_;
    uint64_t savedRunning = runningId_;
    current_ = this;
    runningId_ = id;
    t->running = true;
    h.resume();
    current_ = savedScheduler;
    runningId_ = savedRunning;
    t = Find(id);  // the list may have grown
    if (!t) return;
    t->running = false;
    if (!h.done()) t->wait = h.promise().wait;
    if (h.done()) {
        if (h.promise().error) {
            std::string who = t->owner ? t->owner->gameObject()->name() : std::string("?");
            Log::Error("Routine on \"" + who + "\" threw: " + ExceptionText(h.promise().error));
        }
        Finish(*t);
    } else if (t->finished) {
        // Stopped from inside itself: free it now that it is suspended.
        h.destroy();
        t->handle = {};
    }
}

void RoutineScheduler::Finish(Task& t) {
    t.finished = true;
    if (t.handle && !t.running) {
        t.handle.destroy();
        t.handle = {};
    }
    uint64_t parent = t.parent;
    uint64_t self = t.id;
    if (parent) {
        Task* p = Find(parent);
        if (p && !p->finished && p->handle && p->handle.promise().wait == WaitKind::Child &&
            p->handle.promise().child == self) {
            Resume(parent);
        }
    }
}

void RoutineScheduler::Stop(Coroutine c) {
    Task* t = Find(c.id);
    if (!t || t->finished) return;
    t->parent = 0;
    // The routine it awaits stops with it. (A routine waits for one child at a time: it runs on
    // only when that child ends, so no other child of it is still running.)
    uint64_t child = t->child;
    t->finished = true;
    if (t->handle && !t->running) {
        t->handle.destroy();
        t->handle = {};
    }
    if (const Task* ch = Find(child); ch && ch->parent == c.id && !ch->finished) Stop(Coroutine{child});
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // The ones running now, by index: stopping never purges the list, and one started meanwhile
    // (by the destructor of a stopped routine's local) is not stopped.
    const size_t n = it->second.size();
    for (size_t i = 0; i < n; ++i) {
        Stop(Coroutine{it->second[i]});
        it = byOwner_.find(owner);
        if (it == byOwner_.end()) return;
    }
}

bool RoutineScheduler::IsRunning(Coroutine c) const {
    const Task* t = Find(c.id);
    return t && !t->finished;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.finished; }));
}

bool RoutineScheduler::Ready(const Task& t, WaitKind phase) const {
    if (t.finished || t.running || !t.handle) return false;
    const bool framePhase = t.wait == WaitKind::FixedStep || t.wait == WaitKind::EndOfFrame;
    if (phase == WaitKind::NextFrame ? framePhase : t.wait != phase) return false;
    const auto& p = t.handle.promise();
    switch (p.wait) {
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && Time::frameCount() > p.startFrame;
        case WaitKind::GameTime:
            return phase == WaitKind::NextFrame && Time::frameCount() > p.startFrame && Time::timeAsDouble() + 1e-9 >= p.until;
        case WaitKind::RealTime:
            return phase == WaitKind::NextFrame && Time::frameCount() > p.startFrame &&
                   Time::realtimeSinceStartup() + 1e-9 >= p.until;
        case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        case WaitKind::Condition: {
            if (phase != WaitKind::NextFrame || !p.condition) return false;
            bool value = false;
            try {
                value = p.condition();
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine wait condition threw: ") + e.what());
                return false;
            } catch (...) {
                Log::Error("Routine wait condition threw an unknown exception");
                return false;
            }
            return p.conditionWhile ? !value : value;
        }
        default: return false;
    }
}

void RoutineScheduler::Purge() {
    bool any = false;
    for (Task& t : tasks_) {
        if (!t.finished && !t.owner && t.ownerKey) t.finished = true;  // owner freed
        if (t.finished && t.handle && !t.running) {
            t.handle.destroy();
            t.handle = {};
        }
        any = any || (t.finished && !t.handle);
    }
    if (!any) return;
    // Compacts in place, moving the index of each task that moves.
    size_t kept = 0;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task& t = tasks_[i];
        if (t.finished && !t.handle) {
            index_.erase(t.id);
            if (auto o = byOwner_.find(t.ownerKey); o != byOwner_.end()) {
                auto& ids = o->second;
                if (auto at = std::find(ids.begin(), ids.end(), t.id); at != ids.end()) ids.erase(at);
                if (ids.empty()) byOwner_.erase(o);
            }
            continue;
        }
        if (kept != i) {
            tasks_[kept] = std::move(t);
            index_[tasks_[kept].id] = kept;
        }
        ++kept;
    }
    tasks_.resize(kept);
}

void RoutineScheduler::Tick(WaitKind phase) {
    Purge();
    // The routines running now; those started while resuming wait for the next tick.
    std::vector<uint64_t> ids;
    ids.swap(tickIds_);
    ids.clear();
    for (const Task& t : tasks_) ids.push_back(t.id);
    // Between purges tasks only join at the end, so a task is normally still at the place it had
    // when the list was taken; the index is asked only when it is not.
    for (size_t i = 0; i < ids.size(); ++i) {
        const uint64_t id = ids[i];
        const Task* t = i < tasks_.size() && tasks_[i].id == id ? &tasks_[i] : Find(id);
        if (t && Ready(*t, phase)) Resume(id);
    }
    ids.clear();
    if (ids.capacity() > tickIds_.capacity()) tickIds_.swap(ids);
}

void RoutineScheduler::TickFixed() { Tick(WaitKind::FixedStep); }
void RoutineScheduler::TickUpdate() { Tick(WaitKind::NextFrame); }
void RoutineScheduler::TickEndOfFrame() {
    Tick(WaitKind::EndOfFrame);
    Purge();
}

}  // namespace engine
