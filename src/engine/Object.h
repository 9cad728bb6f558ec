#pragma once
// Base of everything that lives in the scene (game objects and their components). Each object
// carries a life token, so weak references (`Ref<T>`) read as null once it is destroyed.
#include <memory>
#include <string>

namespace engine {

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
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// A weak reference to a scene object: get() is null once the object is freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = p->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
