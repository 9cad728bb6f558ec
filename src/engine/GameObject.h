#pragma once
// A named, tagged object of the scene with a transform, an active flag and components.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an object in the current scene (under `parent` when given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Cloner cloner;
        if constexpr (std::is_copy_constructible_v<T>)
            cloner = [](const Behaviour& b) -> std::unique_ptr<Behaviour> {
                return std::make_unique<T>(static_cast<const T&>(b));
            };
        Attach(std::move(c), std::move(cloner), PhasesOf<T>());
        return raw;
    }

    // The first live component of type T. Answers are remembered per type until the object's
    // components change, so asking again each frame does not search.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(const_cast<void*>(Find<T>().found));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& e : components_)
            if (!e.component->destroyPending())
                if (auto* t = dynamic_cast<T*>(e.component.get())) out.push_back(t);
        return out;
    }
    // Calls fn(T*) for every live component of type T in the order added, without building a list
    // (for per-frame loops; fn must not add or remove components of this object).
    template <class T, class F>
    void ForEachComponent(F&& fn) const {
        // Remembered: most objects have none or one of most kinds.
        const Lookup& l = Find<T>();
        if (!l.found) return;
        if (!l.more) {
            fn(static_cast<T*>(const_cast<void*>(l.found)));
            return;
        }
        for (const auto& e : components_)
            if (!e.component->destroyPending())
                if (auto* t = dynamic_cast<T*>(e.component.get())) fn(t);
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into `out` (emptied first), for callers that keep one list between frames.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    // Every component, in the order added.
    std::vector<Behaviour*> components() const;
    // Calls the named method on every component that has it; false when none had it.
    bool SendMessage(std::string_view method);

private:
    friend class Scene;
    friend class Transform;
    friend class Behaviour;
    friend GameObject* Instantiate(const GameObject&, Transform*);
    using Cloner = std::function<std::unique_ptr<Behaviour>(const Behaviour&)>;
    struct Entry {
        std::unique_ptr<Behaviour> component;
        Cloner cloner;
        uint8_t phases = Behaviour::kAllPhases;
    };
    // The phases whose callbacks T overrides (a callback still declared by Behaviour is empty).
    template <class T>
    static constexpr uint8_t PhasesOf() {
        using Callback = void (Behaviour::*)();
        uint8_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Callback>) m |= Behaviour::kFixedUpdatePhase;
        if constexpr (!std::is_same_v<decltype(&T::Update), Callback>) m |= Behaviour::kUpdatePhase;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Callback>) m |= Behaviour::kLateUpdatePhase;
        return m;
    }

    GameObject(Scene* scene, std::string name);
    void Attach(std::unique_ptr<Behaviour> c, Cloner cloner, uint8_t phases);
    // Forgets the remembered lookups (a component came, went or is being destroyed).
    void ComponentsChanged() const { lookups_ = {}; }
    static uint32_t NextLookupSlot();
    void RefreshActivation();           // recompute activeInHierarchy for this subtree
    // Tells the awoken components that the object's parent (or else its children) changed.
    void NotifyHierarchy(bool parentChanged);
    void Activate(bool nowActive);      // run enable/disable callbacks for this object
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& e : components_)
            if (!e.component->destroyPending())
                if (auto* t = dynamic_cast<T*>(e.component.get())) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    Transform transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool freed_ = false;
    std::vector<Entry> components_;
    // The last few GetComponent answers, by the type's slot (0: empty).
    struct Lookup {
        uint32_t slot = 0;
        const void* found = nullptr;  // the first live component of the type
        bool more = false;            // there is another after it
    };
    template <class T>
    const Lookup& Find() const {
        static const uint32_t slot = NextLookupSlot();
        for (const Lookup& l : lookups_)
            if (l.slot == slot) return l;
        Lookup made{slot, nullptr, false};
        for (const auto& e : components_)
            if (!e.component->destroyPending())
                if (auto* t = dynamic_cast<T*>(e.component.get())) {
                    if (made.found) {
                        made.more = true;
                        break;
                    }
                    made.found = t;
                }
        Lookup& l = lookups_[nextLookup_];
        nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % kLookups);
        l = made;
        return l;
    }
    static constexpr size_t kLookups = 8;
    mutable std::array<Lookup, kLookups> lookups_{};
    mutable uint8_t nextLookup_ = 0;
};

// Removes the object (and its children) or the component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Behaviour* component);
// Removes the object after `seconds` of game time.
void Destroy(GameObject* object, float seconds);
// Copies a live object with its children and copyable components into the current scene.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
