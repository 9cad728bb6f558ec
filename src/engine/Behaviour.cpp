/*
 * Ties a component to its object and, through it, to the scene. Routines and delayed calls are
 * held by the scene, so those methods do nothing, or answer empty or false, without an object in a
 * scene. Named methods live here in methods_ and are looked up on each call, while Invoke stores
 * just the name and a due time.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

// Only the enabled flag is taken over here. Registered methods stay behind, so a function that
// captured the original is not run through the copy, which has to register its own.
Behaviour::Behaviour(const Behaviour& o) : Object(o), enabled_(o.enabled_) {}

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return gameObject_->transform(); }

const std::string& Behaviour::tag() const { return gameObject_->tag(); }

bool Behaviour::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->CompareTag(t); }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyPending_;
}

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (Scene* s = gameObject_ ? gameObject_->scene() : nullptr) s->Relist(this);
    // Before Awake, or on an inactive object, only the flag and the scene's listing change; no
    // callback runs from here.
    if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable, nested inside it.
        enabledCalled_ = true;
        Scene::SafeCall("OnEnable", this, [this] { OnEnable(); });
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        Scene::SafeCall("OnDisable", this, [this] { OnDisable(); });
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->scene()) return {};
    return gameObject_->scene()->routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine c) {
    if (gameObject_ && gameObject_->scene()) gameObject_->scene()->routines().Stop(c);
}

void Behaviour::StopAllCoroutines() {
    if (gameObject_ && gameObject_->scene()) gameObject_->scene()->routines().StopAll(this);
}

bool Behaviour::IsRunning(Coroutine c) const {
    return gameObject_ && gameObject_->scene() && gameObject_->scene()->routines().IsRunning(c);
}

void Behaviour::RegisterMethod(std::string name, std::function<void()> fn) { methods_[std::move(name)] = std::move(fn); }

bool Behaviour::HasMethod(std::string_view name) const { return methods_.count(std::string(name)) > 0; }

bool Behaviour::CallMethod(std::string_view name) {
    auto it = methods_.find(std::string(name));
    if (it == methods_.end()) return false;
    auto fn = it->second;  // the method may re-register itself
    Scene::SafeCall("method", this, fn);
    return true;
}

void Behaviour::Invoke(std::string name, float seconds, float repeat) {
    Scene* s = gameObject_ ? gameObject_->scene() : nullptr;
    if (!s) return;
    // An unknown name only warns; the entry is queued all the same.
    if (!HasMethod(name)) Log::Warning("Invoke: no method \"" + name + "\" on \"" + gameObject_->name() + "\"");
    // The due time is absolute: 2 seconds asked for at 12.5 gives 14.5. The raw pointer serves as
    // the key for cancelling.
    s->invokes_.push_back(Scene::InvokeEntry{Ref<Behaviour>(this), this, std::move(name), Time::timeAsDouble() + seconds, repeat, false});
}

void Behaviour::CancelInvoke(std::string_view name) {
    Scene* s = gameObject_ ? gameObject_->scene() : nullptr;
    if (!s) return;
    // Entries are marked and not erased, so cancelling leaves a walk over the list intact.
    for (auto& e : s->invokes_)
        if (e.key == this && e.method == name) e.cancelled = true;
}

void Behaviour::CancelInvoke() {
    Scene* s = gameObject_ ? gameObject_->scene() : nullptr;
    if (!s) return;
    for (auto& e : s->invokes_)
        if (e.key == this) e.cancelled = true;
}

bool Behaviour::IsInvoking(std::string_view name) const {
    Scene* s = gameObject_ ? gameObject_->scene() : nullptr;
    if (!s) return false;
    for (const auto& e : s->invokes_)
        if (e.key == this && e.method == name && !e.cancelled && e.target) return true;
    return false;
}

}  // namespace engine
