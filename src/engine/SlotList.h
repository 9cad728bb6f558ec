#pragma once
// The scene systems' lists of parts (renderers to draw, particle systems to simulate) with adding
// and removing in constant time, in the order the parts were added: each part keeps its place in
// the list (`ListSlot`), a removal leaves a hole, and the holes are squeezed out, in order, once
// they are half the list. A frame that switches hundreds of pooled objects on and off then costs
// in proportion to those switches, not to everything listed.
#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A part's place in one list. A copy of the part (an instantiated template) is not listed yet, so
// copying gives no place.
struct ListSlot {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t index = kNone;

    ListSlot() = default;
    ListSlot(const ListSlot&) {}
    ListSlot& operator=(const ListSlot&) { return *this; }
};

template <class T, ListSlot T::*Slot>
class SlotList {
public:
    struct Entry {
        Ref<T> ref;
        const T* raw = nullptr;  // identity, also once the part is being destroyed
    };

    // False when the part is listed already.
    bool Add(T* p) {
        if (!p) return false;
        ListSlot& slot = p->*Slot;
        if (slot.index < entries_.size() && entries_[slot.index].raw == p) return false;
        slot.index = entries_.size();
        entries_.push_back({Ref<T>(p), p});
        return true;
    }

    void Remove(const T* p) {
        if (!p) return;
        ListSlot& slot = const_cast<T*>(p)->*Slot;
        if (slot.index < entries_.size() && entries_[slot.index].raw == p) {
            entries_[slot.index] = Entry{};
            ++holes_;
        }
        slot.index = ListSlot::kNone;
        if (!held_ && holes_ * 2 > entries_.size()) Squeeze();
    }

    // While held the entries keep their places (holes stay holes), so a walk by index over the
    // entries can run callbacks that list and unlist parts; the release squeezes when due.
    void Hold() { held_ = true; }
    void Release() {
        held_ = false;
        if (holes_ * 2 > entries_.size()) Squeeze();
    }

    void Clear() {
        entries_.clear();
        holes_ = 0;
    }

    // Listed parts, holes and parts destroyed unlisted included (their `ref` is null).
    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size() - holes_; }

private:
    void Squeeze() {
        size_t kept = 0;
        for (Entry& e : entries_) {
            T* p = e.ref.get();
            if (!p) continue;  // a hole, or a part gone without being removed
            (p->*Slot).index = kept;
            if (&entries_[kept] != &e) entries_[kept] = std::move(e);
            ++kept;
        }
        entries_.resize(kept);
        holes_ = 0;
    }

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    bool held_ = false;
};

}  // namespace engine
