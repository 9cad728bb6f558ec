#pragma once
// The one scene of game objects and the frame loop that steps it. The loop is driven from outside:
// the window calls Step(dt) in real time, tests and simulations as fast as they like.
// Objects destroyed and actions posted during a frame take effect at its end.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PhaseList.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneSystem.h"

namespace engine {

class Scene {
public:
    // A new scene becomes the current one (the previous one comes back when it ends) and resets
    // the clocks.
    explicit Scene(std::string name = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();
    const std::string& name() const { return name_; }

    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);

    // One frame: starts, fixed steps, updates, routines, late updates, end of frame, removals.
    void Step(float realDt);
    // Steps `seconds` in frames of `dt`.
    void Run(float seconds, float dt = 1.0f / 60.0f);

    void Destroy(GameObject* object);
    void Destroy(Behaviour* component);
    void DestroyAfter(GameObject* object, float seconds);
    // Runs `action` at the end of the current frame (or the next one, when called there).
    void PostEndOfFrame(std::function<void()> action);
    // Moves the components of `root`'s tree, keeping their order, behind every component
    // registered so far in the frame phases' order, as if the tree had been built now: a pool
    // made ahead of its first use puts its copies, at that use, where copies made then would be.
    void Renew(GameObject& root);

    // Active objects only, by name or by a path of names ("Canvas/Panel/Button").
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& AllObjects() const { return objects_; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }

    // The builder that fills the scene; Reload() destroys everything at the end of the frame and
    // runs it again.
    void SetBuilder(std::function<void(Scene&)> builder) { builder_ = std::move(builder); }
    void Build();
    void Reload() { reloadRequested_ = true; }
    // Destroys every object (their OnDisable and OnDestroy run): at once between frames; called
    // during a frame (from a callback, a routine or a system), at the end of that frame, after its
    // other removals, taking the objects made later in the frame with it.
    void Clear();
    // True while Step runs.
    bool inFrame() const { return inFrame_; }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    RoutineScheduler& routines() { return routines_; }

    // The scene's system of type T, created on first use.
    template <class T>
    T& GetSystem() {
        static const size_t slot = NextSystemSlot();  // one per system type, for the process
        if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<T&>(*systemSlots_[slot]);
        systems_.push_back(std::make_unique<T>());
        if (systemSlots_.size() <= slot) systemSlots_.resize(slot + 1, nullptr);
        systemSlots_[slot] = systems_.back().get();
        return static_cast<T&>(*systems_.back());
    }

    // While a construction scope is open, new components wait for their Awake and OnEnable until
    // it closes, so templates can set fields first.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    struct ConstructionScope {
        Scene& s;
        explicit ConstructionScope(Scene& scene) : s(scene) { s.BeginConstruction(); }
        ~ConstructionScope() { s.EndConstruction(); }
    };

    // Calls fn, logging instead of propagating an exception. Returns false when it threw.
    template <class F>
    static bool SafeCall(const char* what, const Behaviour* who, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            ReportThrow(what, who, e.what());
        } catch (...) {
            ReportThrow(what, who, nullptr);
        }
        return false;
    }

    // Components called by each frame phase (started, enabled, on active objects), for checks.
    size_t LiveCount(Behaviour::Phase phase) const;

private:
    friend class GameObject;
    friend class Behaviour;

    static void ReportThrow(const char* what, const Behaviour* who, const char* error);
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    bool Registered(const Behaviour* b) const { return b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b; }
    void Wake(Behaviour* b);  // Awake and OnEnable when its object is active
    // Brings the component's place in the phase lists and the start queue up to date with its
    // state; called on every change of its enabled flag, its object's activation or its removal.
    void Relist(Behaviour* b);
    void QueueStart(Behaviour* b);
    void RunStarts();
    void RunPhase(const char* what, PhaseList& list, void (Behaviour::*callback)());
    void RunSystems(const char* what, void (SceneSystem::*hook)());
    void RunInvokes();
    void ProcessEndOfFrame();
    void FreeObject(GameObject* o);
    void ClearNow();
    static void MarkDestroyPending(GameObject* o);  // the object and everything below it
    void CallDestroyCallbacks(GameObject* o);
    void Retire(Behaviour* b);  // OnDisable, stop routines and calls, OnDestroy

    struct InvokeEntry {
        Ref<Behaviour> target;
        const Behaviour* key;
        std::string method;
        double at;
        float repeat;
        bool cancelled = false;
    };
    struct TimedDestroy {
        Ref<GameObject> object;
        double at;
    };

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;  // every registered component, in registration order
    bool behaviourHoles_ = false;          // a component was unregistered since the last compaction
    uint64_t nextSerial_ = 1;
    PhaseList fixedUpdates_, updates_, lateUpdates_;
    std::vector<Behaviour*> startQueue_;   // awoken components that may start on the next frame
    std::vector<Behaviour*> startBatch_;   // the ones being started now
    std::vector<Behaviour*> renewed_;      // kept for Renew
    std::vector<std::function<void()>> endOfFrameRunning_;  // storage for the next frame's run
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Behaviour*> pendingComponentDestroy_;
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<InvokeEntry> invokes_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Behaviour*> constructionQueue_;
    int constructionDepth_ = 0;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemSlots_;  // by the type's slot
    static size_t NextSystemSlot();
    std::function<void(Scene&)> builder_;
    bool reloadRequested_ = false;
    bool clearRequested_ = false;
    bool clearing_ = false;
    bool inFrame_ = false;

    friend void Behaviour::Invoke(std::string, float, float);
    friend void Behaviour::CancelInvoke(std::string_view);
    friend void Behaviour::CancelInvoke();
    friend bool Behaviour::IsInvoking(std::string_view) const;
};

}  // namespace engine
