#include "engine/Scene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Live scenes of this thread, newest last: the newest is the current one, and a scene that ends
// out of order leaves the others' order intact (so Current() never names a freed scene).
thread_local std::vector<Scene*> g_scenes;
}

Scene::Scene(std::string name) : name_(std::move(name)) {
    g_scenes.push_back(this);
    Time::Reset();
}

Scene::~Scene() {
    ClearNow();
    routines_.Clear();
    systems_.clear();
    g_scenes.erase(std::remove(g_scenes.begin(), g_scenes.end(), this), g_scenes.end());
}

Scene* Scene::Current() { return g_scenes.empty() ? nullptr : g_scenes.back(); }

bool Scene::SafeCall(const char* what, const Behaviour* who, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        std::string name = who && who->gameObject() ? who->gameObject()->name() : std::string("?");
        Log::Error(std::string(what) + " on \"" + name + "\" threw: " + e.what());
    } catch (...) {
        std::string name = who && who->gameObject() ? who->gameObject()->name() : std::string("?");
        Log::Error(std::string(what) + " on \"" + name + "\" threw an unknown exception");
    }
    return false;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))));
    GameObject* o = objects_.back().get();
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

void Scene::Register(Behaviour* b) {
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    if (constructionDepth_ > 0) {
        constructionQueue_.push_back(b);
    } else {
        Wake(b);
    }
}

void Scene::Unregister(Behaviour* b) {
    if (b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b) behaviours_[b->slot_] = nullptr;
    for (auto& slot : constructionQueue_)
        if (slot == b) slot = nullptr;
}

void Scene::Wake(Behaviour* b) {
    GameObject* o = b->gameObject();
    if (!o || !o->activeInHierarchy() || b->destroyPending()) return;
    if (constructionDepth_ > 0) {
        if (std::find(constructionQueue_.begin(), constructionQueue_.end(), b) == constructionQueue_.end())
            constructionQueue_.push_back(b);
        return;
    }
    if (!b->awoken_) {
        b->awoken_ = true;
        SafeCall("Awake", b, [b] { b->Awake(); });
    }
    if (b->enabled_ && !b->enabledCalled_ && o->activeInHierarchy() && !b->destroyPending()) {
        b->enabledCalled_ = true;
        SafeCall("OnEnable", b, [b] { b->OnEnable(); });
    }
}

void Scene::EndConstruction() {
    if (constructionDepth_ > 0) --constructionDepth_;
    if (constructionDepth_ > 0) return;
    auto queue = std::move(constructionQueue_);
    constructionQueue_.clear();
    for (Behaviour* b : queue)
        if (b) Wake(b);
}

void Scene::RunStarts() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            SafeCall("Start", b, [b] { b->Start(); });
        }
    }
}

void Scene::RunPhase(const char* what, void (Behaviour::*callback)()) {
    // Components added during the phase wait for the next frame.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) SafeCall(what, b, [b, callback] { (b->*callback)(); });
    }
}

void Scene::RunSystems(const char* what, void (SceneSystem::*hook)()) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        SceneSystem* s = systems_[i].get();
        SafeCall(what, nullptr, [s, hook] { (s->*hook)(); });
    }
}

void Scene::Step(float realDt) {
    if (inFrame_) {
        Log::Error("Scene::Step called from inside a frame of \"" + name_ + "\": refused");
        return;
    }
    struct FrameFlag {
        bool& flag;
        explicit FrameFlag(bool& f) : flag(f) { flag = true; }
        ~FrameFlag() { flag = false; }
    } frame(inFrame_);
    Time::BeginFrame(realDt);
    RunStarts();

    while (Time::NextFixedStep()) {
        RunPhase("FixedUpdate", &Behaviour::FixedUpdate);
        RunSystems("system fixed step", &SceneSystem::OnFixedStep);
        routines_.TickFixed();
    }
    Time::EndFixedSteps();

    RunPhase("Update", &Behaviour::Update);
    routines_.TickUpdate();
    RunInvokes();
    RunSystems("system update", &SceneSystem::OnUpdate);

    RunPhase("LateUpdate", &Behaviour::LateUpdate);
    RunSystems("system late update", &SceneSystem::OnLateUpdate);

    routines_.TickEndOfFrame();
    RunSystems("system end of frame", &SceneSystem::OnEndOfFrame);
    ProcessEndOfFrame();
    Time::EndFrame();
}

void Scene::Run(float seconds, float dt) {
    if (dt <= 0) return;
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Scene::RunInvokes() {
    double now = Time::timeAsDouble();
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || now + 1e-9 < invokes_[i].at) continue;
        Behaviour* b = invokes_[i].target.get();
        std::string method = invokes_[i].method;
        if (invokes_[i].repeat > 0) {
            invokes_[i].at += invokes_[i].repeat;
        } else {
            invokes_[i].cancelled = true;
        }
        if (b && !b->destroyPending()) b->CallMethod(method);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const InvokeEntry& e) { return e.cancelled || !e.target; }),
                   invokes_.end());
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    std::function<void(GameObject*)> mark = [&](GameObject* o) {
        o->destroyPending_ = true;
        for (Transform* c : o->transform().children()) mark(c->gameObject());
    };
    mark(object);
    pendingDestroy_.push_back(object);
}

void Scene::Destroy(Behaviour* component) {
    if (!component || component->destroyPending_) return;
    if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), component) !=
        pendingComponentDestroy_.end())
        return;  // already listed: it is freed once
    pendingComponentDestroy_.push_back(component);
}

void Scene::DestroyAfter(GameObject* object, float seconds) {
    if (!object) return;
    timedDestroys_.push_back({Ref<GameObject>(object), Time::timeAsDouble() + seconds});
}

void Scene::PostEndOfFrame(std::function<void()> action) { endOfFrame_.push_back(std::move(action)); }

void Scene::CallDestroyCallbacks(GameObject* o) {
    for (Transform* c : std::vector<Transform*>(o->transform().children())) CallDestroyCallbacks(c->gameObject());
    // By index: an OnDisable or OnDestroy may add a component to this object, growing the list.
    for (size_t i = 0; i < o->components_.size(); ++i) Retire(o->components_[i].component.get());
}

void Scene::Retire(Behaviour* b) {
    // An object destroyed on its own and again with its parent in the same frame is retired once.
    if (b->destroyPending_) return;
    if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        SafeCall("OnDisable", b, [b] { b->OnDisable(); });
    }
    b->StopAllCoroutines();
    b->CancelInvoke();
    if (b->awoken_) SafeCall("OnDestroy", b, [b] { b->OnDestroy(); });
    b->destroyPending_ = true;
}

void Scene::FreeObject(GameObject* o) {
    for (Transform* c : std::vector<Transform*>(o->transform().children())) FreeObject(c->gameObject());
    o->transform().DetachFromParent();
    for (auto& e : o->components_) Unregister(e.component.get());
    o->freed_ = true;  // removed from objects_ in one pass by the caller
}

void Scene::ProcessEndOfFrame() {
    // Actions posted now run next frame, so a posted action may post again without looping.
    auto actions = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& a : actions) SafeCall("end-of-frame action", nullptr, a);

    double now = Time::timeAsDouble();
    for (auto& t : timedDestroys_)
        if (t.object && now + 1e-9 >= t.at) Destroy(t.object.get());
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [now](const TimedDestroy& t) { return !t.object || now + 1e-9 >= t.at; }),
                         timedDestroys_.end());

    // Component removals.
    while (!pendingComponentDestroy_.empty()) {
        auto list = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Behaviour* b : list) {
            bool alive = b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b;
            if (!alive || b->destroyPending_) continue;
            Retire(b);
            GameObject* o = b->gameObject();
            Unregister(b);
            auto& comps = o->components_;
            comps.erase(std::remove_if(comps.begin(), comps.end(), [b](const auto& e) { return e.component.get() == b; }),
                        comps.end());
        }
    }

    // Object removals; OnDestroy may destroy more objects, which go in the same pass.
    bool removed = !pendingDestroy_.empty();
    while (!pendingDestroy_.empty()) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::vector<Ref<GameObject>> refs(list.begin(), list.end());
        for (auto& r : refs)
            if (GameObject* o = r.get()) CallDestroyCallbacks(o);
        for (auto& r : refs)
            if (GameObject* o = r.get()) FreeObject(o);
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& p) { return p->freed_; }),
                       objects_.end());
        if (pendingDestroy_.empty() && removed) {
            // A child marked with its parent but moved out from under it before the removal
            // survives, as the hierarchy is taken at removal time. One whose components already
            // got their OnDestroy (moved away during an OnDestroy) is removed as well.
            for (const auto& p : objects_) {
                GameObject* o = p.get();
                if (!o->destroyPending_) continue;
                bool retired = false;
                for (const auto& e : o->components_) retired = retired || e.component->destroyPending_;
                if (retired) {
                    pendingDestroy_.push_back(o);
                } else {
                    o->destroyPending_ = false;
                }
            }
        }
    }
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;

    if (clearRequested_ || reloadRequested_) {
        bool rebuild = reloadRequested_;
        clearRequested_ = reloadRequested_ = false;
        ClearNow();
        if (rebuild) Build();
    }
}

void Scene::Clear() {
    // Inside a frame the lists being walked must outlive the walk: the removal waits for its end.
    if (inFrame_) {
        clearRequested_ = true;
        return;
    }
    ClearNow();
}

void Scene::ClearNow() {
    if (clearing_) return;
    clearing_ = true;
    std::vector<Ref<GameObject>> roots;
    for (GameObject* o : RootObjects()) roots.push_back(o);
    for (auto& r : roots)
        if (GameObject* o = r.get()) {
            std::function<void(GameObject*)> mark = [&](GameObject* g) {
                g->destroyPending_ = true;
                for (Transform* c : g->transform().children()) mark(c->gameObject());
            };
            mark(o);
            CallDestroyCallbacks(o);
        }
    objects_.clear();
    behaviours_.clear();
    constructionQueue_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    invokes_.clear();
    timedDestroys_.clear();
    endOfFrame_.clear();
    routines_.Clear();
    for (auto& s : systems_) {
        SceneSystem* sys = s.get();
        SafeCall("system clear", nullptr, [sys] { sys->OnSceneCleared(); });
    }
    clearing_ = false;
}

void Scene::Build() {
    if (builder_) {
        auto b = builder_;
        b(*this);
    }
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o->activeInHierarchy() || o->destroyPending() || o->name() != first) continue;
        if (slash == std::string_view::npos) return o.get();
        Transform* t = o->transform().Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyPending() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyPending() && o->CompareTag(tag)) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

void Scene::SendApplicationPause(bool paused) {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->awoken_)
            SafeCall("OnApplicationPause", b, [b, paused] { b->OnApplicationPause(paused); });
}

void Scene::SendApplicationQuit() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->awoken_) SafeCall("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); });
}

}  // namespace engine
