#pragma once
// A component of a game object with the engine's callbacks: Awake at creation, OnEnable, Start
// before the first update, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy, application
// pause and quit. It owns timed routines, delayed calls by name and named messages.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Behaviour : public Object {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o);  // a copy belongs to no object until added to one
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines: run at once up to their first wait; stopped with the object's deactivation.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();
    bool IsRunning(Coroutine c) const;

    // Named operations, for delayed calls, messages and animation events.
    void RegisterMethod(std::string name, std::function<void()> fn);
    bool HasMethod(std::string_view name) const;
    bool CallMethod(std::string_view name);  // false when no such method
    // Calls the named method after `seconds` of game time (repeating every `repeat` s when > 0).
    void Invoke(std::string name, float seconds, float repeat = 0);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Engine callbacks, overridden as needed.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The object was moved under another parent; the object's list of children changed (a child
    // came, left or moved in the order).
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    // The frame phases a component takes part in: those whose callback its class overrides.
    enum Phase : uint8_t { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4, kAllPhases = 7 };

    // Lifecycle bookkeeping, used by GameObject and Scene.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyPending() const { return destroyPending_; }

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    bool listed_ = false;         // in the scene's phase lists (started, enabled, active)
    bool startQueued_ = false;    // waiting in the scene's queue of starts
    uint8_t phases_ = kAllPhases;
    uint64_t serial_ = 0;         // order of registration with the scene
    size_t slot_ = static_cast<size_t>(-1);  // index in the scene's component list
    std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace engine
