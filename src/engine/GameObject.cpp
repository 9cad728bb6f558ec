#include "engine/GameObject.h"

#include <atomic>
#include <deque>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), transform_(this) { name_ = std::move(name); }

GameObject::~GameObject() = default;

uint32_t GameObject::NextLookupSlot() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* s = Scene::Current();
    if (!s) {
        Log::Error("GameObject::Create with no scene");
        return nullptr;
    }
    return s->CreateObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Behaviour> c, Cloner cloner, uint8_t phases) {
    Behaviour* b = c.get();
    b->gameObject_ = this;
    b->phases_ = phases;
    components_.push_back({std::move(c), std::move(cloner), phases});
    ComponentsChanged();
    if (scene_) scene_->Register(b);
}

std::vector<Behaviour*> GameObject::components() const {
    std::vector<Behaviour*> out;
    for (const auto& e : components_)
        if (!e.component->destroyPending()) out.push_back(e.component.get());
    return out;
}

bool GameObject::SendMessage(std::string_view method) {
    // By index, without a copy: a called method may add components (they are not called) or mark
    // some for removal (they are skipped); entries only leave the list at the frame's end.
    bool any = false;
    const size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Behaviour* b = components_[i].component.get();
        if (!b->destroyPending() && b->CallMethod(method)) any = true;
    }
    return any;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    Transform* p = transform_.parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Activate(now);
    if (transform_.children().empty()) return;
    // The children as they were: a callback may move them. The lists are kept per depth of the
    // walk, so (de)activating a tree allocates nothing once they have grown.
    thread_local std::deque<std::vector<Transform*>> lists;
    thread_local size_t depth = 0;
    if (lists.size() <= depth) lists.emplace_back();
    std::vector<Transform*>& children = lists[depth];
    children.assign(transform_.children().begin(), transform_.children().end());
    struct Deeper {
        size_t& d;
        explicit Deeper(size_t& depth) : d(depth) { ++d; }
        ~Deeper() { --d; }
    } deeper(depth);
    for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject()->RefreshActivation();
    children.clear();
}

void GameObject::NotifyHierarchy(bool parentChanged) {
    // By index: a callback may add a component.
    for (size_t i = 0; i < components_.size(); ++i) {
        Behaviour* b = components_[i].component.get();
        if (!b->awoken() || b->destroyPending()) continue;
        if (parentChanged) Scene::SafeCall("OnTransformParentChanged", b, [b] { b->OnTransformParentChanged(); });
        else Scene::SafeCall("OnTransformChildrenChanged", b, [b] { b->OnTransformChildrenChanged(); });
    }
}

void GameObject::Activate(bool nowActive) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Behaviour* b = components_[i].component.get();
        if (b->destroyPending()) continue;
        if (scene_) scene_->Relist(b);
        if (nowActive) {
            if (scene_) scene_->Wake(b);
        } else {
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                Scene::SafeCall("OnDisable", b, [b] { b->OnDisable(); });
            }
            b->StopAllCoroutines();
        }
    }
}

void Destroy(GameObject* object) {
    if (object && object->scene()) object->scene()->Destroy(object);
}

void Destroy(Behaviour* component) {
    if (component && component->gameObject() && component->gameObject()->scene())
        component->gameObject()->scene()->Destroy(component);
}

void Destroy(GameObject* object, float seconds) {
    if (object && object->scene()) object->scene()->DestroyAfter(object, seconds);
}

namespace {
// Copies the tree of `src` under `parent`, listing each source object with its copy. The children
// are read before the copy is made, so cloning an object under itself copies the tree as it was.
GameObject* CloneTree(const GameObject& src, Transform* parent, Scene& scene, bool isRoot,
                      std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    std::vector<Transform*> children = src.transform().children();
    GameObject* copy = scene.CreateObject(isRoot ? src.name() + "(Clone)" : src.name(), parent);
    pairs.push_back({&src, copy});
    copy->setTag(src.tag());
    copy->setLayer(src.layer());
    copy->transform().SetLocalPosition(src.transform().localPosition());
    copy->transform().SetLocalEulerAngles(src.transform().localEulerAngles());
    copy->transform().SetLocalScale(src.transform().localScale());
    copy->SetActive(src.activeSelf());
    for (Transform* c : children) CloneTree(*c->gameObject(), &copy->transform(), scene, false, pairs);
    return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    Scene::ConstructionScope scope(*s);
    // Links made while copying are listed, then those into the original tree are pointed at the
    // copy's own parts, all before any copy gets its Awake.
    CloneLinks links;
    // Components are copied object by object, in the same tree order.
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject* copy = CloneTree(original, parent, *s, true, pairs);
    for (auto [from, to] : pairs) {
        links.Map(from, to);
        for (const auto& e : from->components_) {
            if (e.component->destroyPending()) continue;
            if (!e.cloner) {
                Log::Warning("Instantiate: a component of \"" + from->name() + "\" cannot be copied");
                continue;
            }
            std::unique_ptr<Behaviour> c = e.cloner(*e.component);
            links.Map(e.component.get(), c.get());
            to->Attach(std::move(c), e.cloner, e.phases);
        }
    }
    links.RetargetAll();
    return copy;
}

}  // namespace engine
