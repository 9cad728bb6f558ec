#pragma once
// The components that one frame phase (FixedUpdate, Update or LateUpdate) calls: those that are
// started, enabled and on an active object, in the order they were added to the scene. A component
// joins or leaves as its state changes; one that leaves leaves a hole, filled again when it comes
// back, so the list is compacted only after a removal. While a walk runs, a component that joins
// ahead of the walk is visited in it and one that joins behind waits for the next frame.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

class PhaseList {
public:
    void Insert(Behaviour* b, uint64_t serial);
    void Erase(const Behaviour* b, uint64_t serial);
    // Drops the holes (not during a walk).
    void Compact();
    void Clear();
    size_t size() const { return entries_.size(); }
    size_t liveCount() const { return entries_.size() - holes_; }

    // Calls fn(Behaviour*) for every component listed, the ones joining ahead of the walk included.
    template <class F>
    void Walk(F&& fn) {
        walking_ = true;
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_)
            if (Behaviour* b = entries_[cursor_].second) fn(b);
        walking_ = false;
    }

private:
    size_t Find(uint64_t serial) const;  // first entry whose serial is not below `serial`

    std::vector<std::pair<uint64_t, Behaviour*>> entries_;  // by serial; null marks a hole
    size_t holes_ = 0;
    size_t cursor_ = 0;
    bool walking_ = false;
};

}  // namespace engine
