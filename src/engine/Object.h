#pragma once
// Base of everything that lives in the scene (game objects and their components). Each object
// carries a life token, so weak references (`Ref<T>`) read as null once it is destroyed.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class CloneLinks;

class Object {
public:
    Object() = default;
    // A copy is a new object: it gets a life of its own.
    Object(const Object& o) : name_(o.name_) {}
    Object& operator=(const Object& o) { name_ = o.name_; return *this; }
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // The token that expires when this object is freed.
    std::weak_ptr<void> LifeToken() const { return life_; }

protected:
    std::string name_;

private:
    friend class CloneLinks;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// The links made while an object tree is being copied (Instantiate). Every non-null Ref made or
// assigned meanwhile is listed; once the copy is complete, a listed Ref that points at an object of
// the original tree is pointed at that object's counterpart in the copy.
class CloneLinks {
public:
    using Retarget = void (*)(void* ref, const CloneLinks& links);

    CloneLinks();  // becomes the active list of this thread
    ~CloneLinks();
    CloneLinks(const CloneLinks&) = delete;
    CloneLinks& operator=(const CloneLinks&) = delete;

    // The list being filled on this thread; null outside a copy.
    static CloneLinks* Active() { return active_; }

    struct Pair {
        const Object* original;
        Object* copy;
    };
    // `copy` is the counterpart of `original` (an exact copy, of the same type).
    void Map(const Object* original, Object* copy);
    // The pair whose original carries that life token; null when it is no part of the tree.
    const Pair* Find(const void* lifeToken) const;
    void Note(void* ref, Retarget retarget);
    void Forget(void* ref);
    // Stops listing and points every listed Ref into the original tree at the copy.
    void RetargetAll();

private:
    static inline thread_local CloneLinks* active_ = nullptr;
    CloneLinks* previous_;
    struct Impl;
    Impl* impl_;
};

// A weak reference to a scene object: get() is null once the object is freed. A Ref held by a
// component that is copied with its object tree points into the copy (see CloneLinks).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) {
            life_ = p->LifeToken();
            Note();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { Note(); }
    Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(std::move(o.life_)) { Note(); }
    Ref& operator=(const Ref& o) {
        ptr_ = o.ptr_;
        life_ = o.life_;
        Note();
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        ptr_ = o.ptr_;
        life_ = std::move(o.life_);
        Note();
        return *this;
    }
    ~Ref() {
        if (CloneLinks* links = CloneLinks::Active()) links->Forget(this);
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    void Note() {
        if (ptr_)
            if (CloneLinks* links = CloneLinks::Active()) links->Note(this, &RetargetRef);
    }
    // T may be incomplete here: the copy's part is found by the target's life token and lies at
    // the same offset in the copy (an exact copy of the same type) as the target in the original.
    static void RetargetRef(void* self, const CloneLinks& links) {
        auto* ref = static_cast<Ref*>(self);
        std::shared_ptr<void> token = ref->life_.lock();
        if (!token || !ref->ptr_) return;
        const CloneLinks::Pair* pair = links.Find(token.get());
        if (!pair) return;
        std::ptrdiff_t offset = reinterpret_cast<const char*>(ref->ptr_) - reinterpret_cast<const char*>(pair->original);
        T* part = reinterpret_cast<T*>(reinterpret_cast<char*>(pair->copy) + offset);
        ref->ptr_ = part;
        ref->life_ = pair->copy->LifeToken();
    }

    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
