/*
 * Owns a scene's objects, routines and systems and runs them frame by frame. A component gets its
 * serial in Register, Awake and OnEnable in Wake, and Start in RunStarts; Relist then enters it in
 * the phase lists that Step walks. Destroy calls are recorded first and carried out by
 * ProcessEndOfFrame near the end of Step, so the frame's update phases do not lose objects under
 * their feet. Serials order the starts and key the phase lists, so a serial may change only
 * together with the list entries made under it.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <atomic>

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
    // The destroy callbacks run while the systems still exist, since a callback may use one:
    // Renderer::OnDisable asks for the RenderList. The scene leaves g_scenes last, so it is still
    // registered there during those callbacks.
    ClearNow();
    routines_.Clear();
    systemSlots_.clear();
    systems_.clear();
    g_scenes.erase(std::remove(g_scenes.begin(), g_scenes.end(), this), g_scenes.end());
}

size_t Scene::NextSystemSlot() {
    static std::atomic<size_t> next{0};
    // Each call hands out a new number, counted from 0 across all scenes. The counter is atomic
    // because g_scenes is kept per thread, so scenes may live on several threads.
    return next++;
}

Scene* Scene::Current() { return g_scenes.empty() ? nullptr : g_scenes.back(); }

// A null `error` means the thrown value carried no text; a missing component or object is shown as
// "?".
void Scene::ReportThrow(const char* what, const Behaviour* who, const char* error) {
    std::string name = who && who->gameObject() ? who->gameObject()->name() : std::string("?");
    if (error) Log::Error(std::string(what) + " on \"" + name + "\" threw: " + error);
    else Log::Error(std::string(what) + " on \"" + name + "\" threw an unknown exception");
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))));
    GameObject* o = objects_.back().get();
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

void Scene::Register(Behaviour* b) {
    b->serial_ = nextSerial_++;
    // The slot is the component's index in behaviours_, which lets Unregister clear the entry
    // without a search.
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    if (constructionDepth_ > 0) {
        // While objects are being built the wake-up waits for EndConstruction, so Awake does not
        // run on a half-built group.
        constructionQueue_.push_back(b);
    } else {
        Wake(b);
    }
}

void Scene::Unregister(Behaviour* b) {
    if (Registered(b)) {
        // The entry is set to null instead of erased: erasing would shift the later components and
        // make their slot_ wrong. ProcessEndOfFrame closes the holes.
        behaviours_[b->slot_] = nullptr;
        behaviourHoles_ = true;
    }
    Relist(b);  // no longer registered: leaves the phase lists
    // The flag spares a search of the start lists for components that are not queued. Entries are
    // set to null because RunStarts may be walking startBatch_ by index.
    if (b->startQueued_) {
        b->startQueued_ = false;
        for (auto* list : {&startQueue_, &startBatch_})
            for (auto& slot : *list)
                if (slot == b) slot = nullptr;
    }
    for (auto& slot : constructionQueue_)
        if (slot == b) slot = nullptr;
}

// Brings the phase lists and the start queue into line with the component's present state, so it
// can be called after a change of any kind. The lists are touched only when `live` differs from
// listed_, which makes a repeated call harmless. An awoken, active component that has not started
// is queued for Start instead of being listed.
void Scene::Relist(Behaviour* b) {
    const bool active = b->isActiveAndEnabled() && Registered(b);
    const bool live = active && b->started_;
    if (live != b->listed_) {
        b->listed_ = live;
        auto apply = [&](PhaseList& list, uint8_t phase) {
            if (!(b->phases_ & phase)) return;
            if (live) list.Insert(b, b->serial_);
            else list.Erase(b, b->serial_);
        };
        apply(fixedUpdates_, Behaviour::kFixedUpdatePhase);
        apply(updates_, Behaviour::kUpdatePhase);
        apply(lateUpdates_, Behaviour::kLateUpdatePhase);
    }
    if (active && b->awoken_ && !b->started_) QueueStart(b);
}

// Gives the components under root new serials, as if they had just been registered, while keeping
// their order among themselves. With nextSerial_ at 20, components with serials 3 and 7 get 20 and
// 21.
void Scene::Renew(GameObject& root) {
    renewed_.clear();
    root.CollectInChildren<Behaviour>(renewed_, true);
    std::sort(renewed_.begin(), renewed_.end(), [](const Behaviour* a, const Behaviour* b) { return a->serial_ < b->serial_; });
    for (Behaviour* b : renewed_) {
        if (!Registered(b)) continue;
        auto move = [&](PhaseList& list, uint8_t phase, uint64_t to) {
            if (!(b->phases_ & phase)) return;
            list.Erase(b, b->serial_);
            list.Insert(b, to);
        };
        const uint64_t to = nextSerial_++;
        if (b->listed_) {
            move(fixedUpdates_, Behaviour::kFixedUpdatePhase, to);
            move(updates_, Behaviour::kUpdatePhase, to);
            move(lateUpdates_, Behaviour::kLateUpdatePhase, to);
        }
        // Set after the moves, because erasing from a phase list needs the serial the component
        // was inserted under.
        b->serial_ = to;
    }
    renewed_.clear();
}

void Scene::QueueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.push_back(b);
}

size_t Scene::LiveCount(Behaviour::Phase phase) const {
    switch (phase) {
        case Behaviour::kFixedUpdatePhase: return fixedUpdates_.liveCount();
        case Behaviour::kUpdatePhase: return updates_.liveCount();
        case Behaviour::kLateUpdatePhase: return lateUpdates_.liveCount();
        default: return 0;
    }
}

// Takes a component as far towards running as its state allows: Awake once, OnEnable if enabled,
// then Relist to queue its Start. On an inactive object nothing happens, so Wake must be called
// again when the object becomes active.
void Scene::Wake(Behaviour* b) {
    GameObject* o = b->gameObject();
    if (!o || !o->activeInHierarchy() || b->destroyPending()) return;
    if (constructionDepth_ > 0) {
        if (std::find(constructionQueue_.begin(), constructionQueue_.end(), b) == constructionQueue_.end())
            constructionQueue_.push_back(b);
        return;
    }
    if (!b->awoken_) {
        // Set before the call, so a Wake that comes from inside Awake does not run Awake a second
        // time.
        b->awoken_ = true;
        SafeCall("Awake", b, [b] { b->Awake(); });
    }
    // Awake may have disabled the component or deactivated or destroyed its object, so the state
    // is tested again. enabledCalled_ pairs the callbacks: Retire calls OnDisable only when it is
    // set.
    if (b->enabled_ && !b->enabledCalled_ && o->activeInHierarchy() && !b->destroyPending()) {
        b->enabledCalled_ = true;
        SafeCall("OnEnable", b, [b] { b->OnEnable(); });
    }
    Relist(b);
}

void Scene::EndConstruction() {
    if (constructionDepth_ > 0) --constructionDepth_;
    // Constructions nest and only the outermost end wakes the queue: going from depth 2 to 1
    // returns here.
    if (constructionDepth_ > 0) return;
    // The queue is moved out first, because an Awake may start another construction that fills
    // constructionQueue_ again.
    auto queue = std::move(constructionQueue_);
    constructionQueue_.clear();
    for (Behaviour* b : queue)
        if (b) Wake(b);
}

void Scene::RunStarts() {
    // Starts go in registration order. Components registered from here on wait for the next
    // frame; one that comes to wait during a Start starts now when it was registered after the
    // component starting (and before this pass), and next frame otherwise.
    if (startQueue_.empty()) return;
    // Serials from this value on belong to components registered during this pass.
    const uint64_t newest = nextSerial_;
    auto bySerial = [](const Behaviour* a, const Behaviour* b) {
        return (a ? a->serial_ : 0) < (b ? b->serial_ : 0);
    };
    // startBatch_ is empty here, so the swap leaves startQueue_ empty to collect what gets queued
    // during the Starts. The batch is a member so that Unregister can reach its entries.
    startBatch_.swap(startQueue_);
    std::sort(startBatch_.begin(), startBatch_.end(), bySerial);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
        Behaviour* b = startBatch_[i];
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->awoken_ || !b->isActiveAndEnabled()) continue;  // queued again when it can
        const uint64_t serial = b->serial_;
        // Marked and listed before the call, so a Start that throws does not run again, and the
        // component takes part in the phases of this same frame.
        b->started_ = true;
        Relist(b);
        SafeCall("Start", b, [b] { b->Start(); });
        if (startQueue_.empty()) continue;
        size_t kept = 0;
        for (Behaviour* q : startQueue_) {
            // Say the batch holds serials 2, 5 and 9, newest is 12, and the Start of 5 causes 7, 3
            // and 12 to be queued. 7 is inserted before 9 and starts in this pass; 3 is already
            // behind and 12 is new, so both stay queued for the next frame.
            if (q && q->serial_ > serial && q->serial_ < newest) {
                auto at = std::upper_bound(startBatch_.begin() + static_cast<std::ptrdiff_t>(i) + 1, startBatch_.end(), q, bySerial);
                startBatch_.insert(at, q);
            } else if (q) {
                startQueue_[kept++] = q;
            }
        }
        startQueue_.resize(kept);
    }
    startBatch_.clear();
}

void Scene::RunPhase(const char* what, PhaseList& list, void (Behaviour::*callback)()) {
    // Components added during the phase are not started yet: they wait for the next frame.
    list.Walk([&](Behaviour* b) {
        // An earlier callback of the phase may have disabled this component, so its state is
        // tested again right before the call.
        if (b->started_ && b->isActiveAndEnabled()) SafeCall(what, b, [b, callback] { (b->*callback)(); });
    });
}

void Scene::RunSystems(const char* what, void (SceneSystem::*hook)()) {
    // Walks by index and reads the size each round, so a system appended by a hook does not upset
    // the loop and is reached in the same pass.
    for (size_t i = 0; i < systems_.size(); ++i) {
        SceneSystem* s = systems_[i].get();
        SafeCall(what, nullptr, [s, hook] { (s->*hook)(); });
    }
}

void Scene::Step(float realDt) {
    // A nested frame would reuse the lists, such as startBatch_, that the outer frame is still
    // walking.
    if (inFrame_) {
        Log::Error("Scene::Step called from inside a frame of \"" + name_ + "\": refused");
        return;
    }
    // Clears inFrame_ on every way out of the function, exceptions included; if it stayed set,
    // later steps would be refused and Clear would keep being put off.
    struct FrameFlag {
        bool& flag;
        explicit FrameFlag(bool& f) : flag(f) { flag = true; }
        ~FrameFlag() { flag = false; }
    } frame(inFrame_);
    Time::BeginFrame(realDt);
    RunStarts();

    // Runs zero or more times, as Time decides. Starts have run by now, so a component's Start
    // comes before its first FixedUpdate.
    while (Time::NextFixedStep()) {
        RunPhase("FixedUpdate", fixedUpdates_, &Behaviour::FixedUpdate);
        RunSystems("system fixed step", &SceneSystem::OnFixedStep);
        routines_.TickFixed();
    }
    Time::EndFixedSteps();

    // Within each stage the components go first, then routines and invokes, then systems, so the
    // systems see what the components changed in this frame.
    RunPhase("Update", updates_, &Behaviour::Update);
    routines_.TickUpdate();
    RunInvokes();
    RunSystems("system update", &SceneSystem::OnUpdate);

    RunPhase("LateUpdate", lateUpdates_, &Behaviour::LateUpdate);
    RunSystems("system late update", &SceneSystem::OnLateUpdate);

    routines_.TickEndOfFrame();
    RunSystems("system end of frame", &SceneSystem::OnEndOfFrame);
    ProcessEndOfFrame();
    Time::EndFrame();
}

void Scene::Run(float seconds, float dt) {
    if (dt <= 0) return;
    // Rounds to the nearest whole number of frames: 1 second at 0.3 gives 3.33 + 0.5, cut to 3
    // frames. The test above keeps a zero dt out of the division.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Scene::RunInvokes() {
    double now = Time::timeAsDouble();
    // The count is fixed up front, so an invoke added by a called method waits until the next
    // frame.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || now + 1e-9 < invokes_[i].at) continue;
        Behaviour* b = invokes_[i].target.get();
        // Copied, because the called method may add an invoke and so move the entries in memory.
        std::string method = invokes_[i].method;
        if (invokes_[i].repeat > 0) {
            // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with
            // repeat 0.1 and called at 1.03, it is next due at 1.1. An entry fires at most once a
            // frame, so after a long frame it catches up one call at a time.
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

void Scene::MarkDestroyPending(GameObject* o) {
    o->destroyPending_ = true;
    for (Transform* c : o->transform().children()) MarkDestroyPending(c->gameObject());
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    // Marks the whole subtree at once, so a later Destroy of a child returns early. The object
    // itself stays alive until the end of the frame.
    MarkDestroyPending(object);
    pendingDestroy_.push_back(object);
}

void Scene::Destroy(Behaviour* component) {
    if (!component || component->destroyPending_) return;
    // A component's destroyPending_ is set only when it is retired, so the waiting list itself
    // must be searched for duplicates.
    if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), component) !=
        pendingComponentDestroy_.end())
        return;  // already listed: it is freed once
    pendingComponentDestroy_.push_back(component);
}

void Scene::DestroyAfter(GameObject* object, float seconds) {
    if (!object) return;
    // Held by Ref, so an object freed earlier by other means is simply dropped from the list at
    // the end of a frame.
    timedDestroys_.push_back({Ref<GameObject>(object), Time::timeAsDouble() + seconds});
}

void Scene::PostEndOfFrame(std::function<void()> action) { endOfFrame_.push_back(std::move(action)); }

void Scene::CallDestroyCallbacks(GameObject* o) {
    // Children get their callbacks before their parent. The child list is copied because a
    // callback may move objects in the hierarchy.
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
    // Comes after OnDisable, so routines and invokes started there are stopped too, before
    // OnDestroy runs.
    b->StopAllCoroutines();
    b->CancelInvoke();
    // A component that never woke, for instance on an object that was never active, gets no
    // OnDestroy.
    if (b->awoken_) SafeCall("OnDestroy", b, [b] { b->OnDestroy(); });
    b->destroyPending_ = true;
    if (b->gameObject_) b->gameObject_->ComponentsChanged();
    Relist(b);
}

void Scene::FreeObject(GameObject* o) {
    // Walks a copy, since each child detaches itself from this object's child list while being
    // freed.
    for (Transform* c : std::vector<Transform*>(o->transform().children())) FreeObject(c->gameObject());
    o->transform().DetachFromParent();
    for (auto& e : o->components_) Unregister(e.component.get());
    o->freed_ = true;  // removed from objects_ in one pass by the caller
}

void Scene::ProcessEndOfFrame() {
    // Actions posted now run next frame, so a posted action may post again without looping.
    // The two lists trade their storage, so a steady frame does not allocate.
    std::vector<std::function<void()>> running = std::move(endOfFrameRunning_);
    running.swap(endOfFrame_);
    for (auto& a : running) SafeCall("end-of-frame action", nullptr, a);
    running.clear();
    endOfFrameRunning_ = std::move(running);

    double now = Time::timeAsDouble();
    // Comes before the removals below, so an object whose time is up goes in this same frame.
    for (auto& t : timedDestroys_)
        if (t.object && now + 1e-9 >= t.at) Destroy(t.object.get());
    timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                        [now](const TimedDestroy& t) { return !t.object || now + 1e-9 >= t.at; }),
                         timedDestroys_.end());

    // Component removals.
    while (!pendingComponentDestroy_.empty()) {
        // Taken out of the member first, as an OnDestroy may ask for more removals; the loop
        // repeats until none are left.
        auto list = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Behaviour* b : list) {
            if (!Registered(b) || b->destroyPending_) continue;
            Retire(b);
            GameObject* o = b->gameObject();
            // Done while the component is still held by its object; the erase below lets go of it.
            Unregister(b);
            auto& comps = o->components_;
            comps.erase(std::remove_if(comps.begin(), comps.end(), [b](const auto& e) { return e.component.get() == b; }),
                        comps.end());
            o->ComponentsChanged();
        }
    }

    // Object removals; OnDestroy may destroy more objects, which go in the same pass.
    bool removed = !pendingDestroy_.empty();
    while (!pendingDestroy_.empty()) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::vector<Ref<GameObject>> refs(list.begin(), list.end());
        // Callbacks run for the whole batch before anything is freed, so an OnDestroy can still
        // reach the other objects going with it.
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
                    // Sends the object through the loop again; Retire skips the components that
                    // already had their callbacks.
                    pendingDestroy_.push_back(o);
                } else {
                    o->destroyPending_ = false;
                }
            }
        }
    }
    // Compaction only after a removal.
    if (behaviourHoles_) {
        behaviourHoles_ = false;
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        // Restores the rule that behaviours_[b->slot_] is b after the entries have moved down.
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
    }
    fixedUpdates_.Compact();
    updates_.Compact();
    lateUpdates_.Compact();

    if (clearRequested_ || reloadRequested_) {
        bool rebuild = reloadRequested_;
        // Reset before the work, so a Clear() called during it is kept for the end of the next
        // frame.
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
    // A callback below that leads back here must not start a second clear over the same objects.
    if (clearing_) return;
    clearing_ = true;
    std::vector<Ref<GameObject>> roots;
    for (GameObject* o : RootObjects()) roots.push_back(o);
    for (auto& r : roots)
        if (GameObject* o = r.get()) {
            // The whole tree is marked before its callbacks, so a Destroy of any part of it from
            // there returns at once.
            std::function<void(GameObject*)> mark = [&](GameObject* g) {
                g->destroyPending_ = true;
                for (Transform* c : g->transform().children()) mark(c->gameObject());
            };
            mark(o);
            CallDestroyCallbacks(o);
        }
    // Also drops objects created by the callbacks above. The lists that follow hold plain pointers
    // or pending work for these objects, so they are emptied with them.
    objects_.clear();
    behaviours_.clear();
    behaviourHoles_ = false;
    fixedUpdates_.Clear();
    updates_.Clear();
    lateUpdates_.Clear();
    startQueue_.clear();
    startBatch_.clear();
    constructionQueue_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    invokes_.clear();
    timedDestroys_.clear();
    endOfFrame_.clear();
    routines_.Clear();
    // Systems outlive a clear and are told last, when the objects are gone.
    for (auto& s : systems_) {
        SceneSystem* sys = s.get();
        SafeCall("system clear", nullptr, [sys] { sys->OnSceneCleared(); });
    }
    clearing_ = false;
}

void Scene::Build() {
    if (builder_) {
        // Runs a copy, so the running function survives if builder_ is replaced during the build.
        auto b = builder_;
        b(*this);
    }
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    // For "A/B/C", `first` is "A" and "B/C" is looked up below it. An "A" without that path does
    // not end the search; the next "A" is tried.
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
    // Components registered by a callback lie past this count and are not told. Disabled ones are
    // told as long as they have woken.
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
