/*
 * Holds the records that let weak references follow a copied object tree: originals are paired
 * with copies, references are noted by address, and RetargetAll then runs each one's callback.
 */
#include "engine/Object.h"

#include <unordered_map>

namespace engine {

struct CloneLinks::Impl {
    std::unordered_map<const void*, Pair> copies;  // by the original's life token
    std::unordered_map<void*, Retarget> refs;
};

// Remembers the list that was active before, so nested copies on one thread unwind in order.
CloneLinks::CloneLinks() : previous_(active_), impl_(new Impl) { active_ = this; }

CloneLinks::~CloneLinks() {
    // RetargetAll may already have restored the previous list.
    if (active_ == this) active_ = previous_;
    delete impl_;
}

void CloneLinks::Map(const Object* original, Object* copy) {
    if (original && copy) impl_->copies[original->life_.get()] = {original, copy};
}

const CloneLinks::Pair* CloneLinks::Find(const void* lifeToken) const {
    auto it = impl_->copies.find(lifeToken);
    return it == impl_->copies.end() ? nullptr : &it->second;
}

// Keyed by address, so a reference assigned repeatedly keeps one entry.
void CloneLinks::Note(void* ref, Retarget retarget) { impl_->refs[ref] = retarget; }

void CloneLinks::Forget(void* ref) { impl_->refs.erase(ref); }

void CloneLinks::RetargetAll() {
    // No longer active: the assignments below must not list themselves again.
    if (active_ == this) active_ = previous_;
    auto refs = std::move(impl_->refs);
    impl_->refs.clear();
    for (auto& [ref, retarget] : refs) retarget(ref, *this);
}

}  // namespace engine
