/*
 * Keeps components in a vector sorted by serial, so places are found by binary search. Erasing
 * only nulls an entry, which leaves the indices of a running walk valid, and Compact later
 * squeezes the holes out between walks.
 */
#include "engine/PhaseList.h"

#include <algorithm>

namespace engine {

size_t PhaseList::Find(uint64_t serial) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const std::pair<uint64_t, Behaviour*>& e, uint64_t s) { return e.first < s; });
    return static_cast<size_t>(it - entries_.begin());
}

void PhaseList::Insert(Behaviour* b, uint64_t serial) {
    // Components are mostly added in serial order: the end is the usual place.
    size_t at = !entries_.empty() && entries_.back().first < serial ? entries_.size() : Find(serial);
    // A serial already listed takes its old place back, and the hole count drops only if that
    // place was empty.
    if (at < entries_.size() && entries_[at].first == serial) {
        if (!entries_[at].second) --holes_;
        entries_[at].second = b;
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), {serial, b});
    // With the walk at index 3, an insert at 2 moves the visited entry to 4.
    if (walking_ && at <= cursor_) ++cursor_;  // keeps the walk on the entry it is visiting
}

void PhaseList::Erase(const Behaviour* b, uint64_t serial) {
    size_t at = Find(serial);
    if (at < entries_.size() && entries_[at].first == serial && entries_[at].second == b) {
        entries_[at].second = nullptr;
        ++holes_;
    }
}

void PhaseList::Compact() {
    if (holes_ == 0 || walking_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::pair<uint64_t, Behaviour*>& e) { return e.second == nullptr; }),
                   entries_.end());
    holes_ = 0;
}

void PhaseList::Clear() {
    entries_.clear();
    holes_ = 0;
}

}  // namespace engine
