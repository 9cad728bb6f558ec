#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"

namespace engine {

namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

bool CircleCircle(const CircleCollider2D& a, const CircleCollider2D& b) {
    float r = a.WorldRadius() + b.WorldRadius();
    return (a.WorldCenter() - b.WorldCenter()).SqrMagnitude() <= r * r;
}

bool CircleBox(const CircleCollider2D& c, const BoxCollider2D& b) {
    float angle = -b.WorldAngle() * Mathf::Deg2Rad;
    Vector2 d = c.WorldCenter() - b.WorldCenter();
    Vector2 local{d.x * std::cos(angle) - d.y * std::sin(angle), d.x * std::sin(angle) + d.y * std::cos(angle)};
    Vector2 h = b.WorldHalfExtents();
    Vector2 nearest{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y)};
    float r = c.WorldRadius();
    return (local - nearest).SqrMagnitude() <= r * r;
}

// Separating axes of two convex quads.
bool BoxBox(const BoxCollider2D& a, const BoxCollider2D& b) {
    auto ca = a.WorldCorners(), cb = b.WorldCorners();
    for (const auto* quad : {&ca, &cb})
        for (int i = 0; i < 2; ++i) {
            Vector2 edge = (*quad)[static_cast<size_t>(i + 1)] - (*quad)[static_cast<size_t>(i)];
            Vector2 axis{-edge.y, edge.x};
            float minA = Dot(ca[0], axis), maxA = minA, minB = Dot(cb[0], axis), maxB = minB;
            for (size_t k = 1; k < 4; ++k) {
                minA = std::min(minA, Dot(ca[k], axis));
                maxA = std::max(maxA, Dot(ca[k], axis));
                minB = std::min(minB, Dot(cb[k], axis));
                maxB = std::max(maxB, Dot(cb[k], axis));
            }
            if (maxA < minB || maxB < minA) return false;
        }
    return true;
}

bool Usable(const Collider2D* c) { return c && c->isActiveAndEnabled() && !c->gameObject()->destroyPending(); }
}  // namespace

Physics2D* Physics2D::Current() {
    Scene* s = Scene::Current();
    return s ? &s->GetSystem<Physics2D>() : nullptr;
}

bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) {
    auto* ac = dynamic_cast<const CircleCollider2D*>(&a);
    auto* bc = dynamic_cast<const CircleCollider2D*>(&b);
    auto* ab = dynamic_cast<const BoxCollider2D*>(&a);
    auto* bb = dynamic_cast<const BoxCollider2D*>(&b);
    if (ac && bc) return CircleCircle(*ac, *bc);
    if (ac && bb) return CircleBox(*ac, *bb);
    if (ab && bc) return CircleBox(*bc, *ab);
    if (ab && bb) return BoxBox(*ab, *bb);
    return a.bounds().Overlaps(b.bounds());  // other shapes: by their bounds
}

bool Physics2D::Participates(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return !rb || rb->simulated();
}

void Physics2D::Add(Collider2D* c) {
    if (!c) return;
    for (const auto& r : colliders_)
        if (r.get() == c) return;
    colliders_.emplace_back(c);
}

void Physics2D::Remove(const Collider2D* c) {
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [c](const Ref<Collider2D>& r) { return !r || r.get() == c; }),
                     colliders_.end());
    std::vector<Contact> ended;
    auto it = std::stable_partition(contacts_.begin(), contacts_.end(),
                                    [c](const Contact& k) { return k.keyA != c && k.keyB != c; });
    std::move(it, contacts_.end(), std::back_inserter(ended));
    contacts_.erase(it, contacts_.end());
    for (auto& k : ended) {
        if (!k.announced) continue;
        Collider2D* a = k.a.get();
        Collider2D* b = k.b.get();
        if (!a || !b) continue;
        Deliver(*a, *b, false);
        if (k.b && k.a) Deliver(*b, *a, false);
    }
}

void Physics2D::OnSceneCleared() {
    colliders_.clear();
    contacts_.clear();
}

void Physics2D::Deliver(Collider2D& receiverSide, Collider2D& other, bool enter) {
    GameObject* go = receiverSide.gameObject();
    if (!go || go->destroyPending()) return;
    std::vector<GameObject*> targets{go};
    if (Rigidbody2D* rb = receiverSide.attachedRigidbody(); rb && rb->gameObject() != go) targets.push_back(rb->gameObject());
    Ref<Collider2D> otherRef(&other);
    for (GameObject* t : targets) {
        if (t->destroyPending()) continue;
        std::vector<Ref<Behaviour>> receivers;
        for (Behaviour* b : t->components())
            if (dynamic_cast<ITriggerReceiver2D*>(b)) receivers.emplace_back(b);
        for (const auto& r : receivers) {
            Behaviour* b = r.get();
            if (!b || !b->isActiveAndEnabled() || !otherRef) continue;
            auto* receiver = dynamic_cast<ITriggerReceiver2D*>(b);
            Collider2D* o = otherRef.get();
            Scene::SafeCall(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", b, [&] {
                if (enter) receiver->OnTriggerEnter2D(*o);
                else receiver->OnTriggerExit2D(*o);
            });
        }
    }
}

void Physics2D::OnFixedStep() {
    // Per collider once: its bounds and body, then the pairs.
    struct Entry {
        Collider2D* c;
        Rect box;
        const Rigidbody2D* body;
        bool moving;
    };
    std::vector<Entry> live;
    live.reserve(colliders_.size());
    for (const auto& r : colliders_) {
        Collider2D* c = r.get();
        if (!Usable(c) || !Participates(*c)) continue;
        const Rigidbody2D* rb = c->attachedRigidbody();
        bool moving = rb && rb->simulated() && rb->bodyType() != Rigidbody2D::BodyType::Static;
        live.push_back({c, c->bounds(), rb, moving});
    }

    std::vector<Contact> now;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            const Entry& x = live[i];
            const Entry& y = live[j];
            if (!x.c->isTrigger() && !y.c->isTrigger()) continue;
            if (!(x.moving || y.moving) || (x.body && x.body == y.body)) continue;
            if (!x.box.Overlaps(y.box) || !Overlap(*x.c, *y.c)) continue;
            Collider2D* ka = std::less<const Collider2D*>()(x.c, y.c) ? x.c : y.c;
            Collider2D* kb = ka == x.c ? y.c : x.c;
            now.push_back({Ref<Collider2D>(ka), Ref<Collider2D>(kb), ka, kb, false});
        }

    auto same = [](const Contact& x, const Contact& y) { return x.keyA == y.keyA && x.keyB == y.keyB; };
    std::vector<Contact> exits;
    for (const auto& old : contacts_)
        if (std::none_of(now.begin(), now.end(), [&](const Contact& n) { return same(n, old); })) exits.push_back(old);
    for (auto& n : now)
        for (const auto& old : contacts_)
            if (same(n, old) && old.a && old.b) n.announced = old.announced;
    contacts_ = std::move(now);

    for (auto& k : exits) {
        if (!k.announced) continue;
        if (Collider2D* a = k.a.get(); a && k.b) Deliver(*a, *k.b, false);
        if (Collider2D* b = k.b.get(); b && k.a) Deliver(*b, *k.a, false);
    }
    // Enter events, in pair order. A callback may disable colliders, which removes their
    // contacts, so look for the next unannounced one afresh each time.
    while (true) {
        auto it = std::find_if(contacts_.begin(), contacts_.end(), [](const Contact& k) { return !k.announced; });
        if (it == contacts_.end()) break;
        it->announced = true;
        Ref<Collider2D> a = it->a, b = it->b;
        if (a && b && Usable(a.get()) && Usable(b.get())) Deliver(*a, *b, true);
        if (a && b && Usable(a.get()) && Usable(b.get())) Deliver(*b, *a, true);
    }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) const {
    std::vector<Collider2D*> out;
    for (const auto& r : colliders_)
        if (Collider2D* c = r.get(); Usable(c) && Participates(*c) && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) const {
    auto all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.back();
}

}  // namespace engine
