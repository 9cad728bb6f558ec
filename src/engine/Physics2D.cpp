/*
 * Finds which colliders overlap in each fixed step and tells trigger receivers when a pair begins
 * or stops touching. A step snapshots the usable colliders, sweeps their bounds for candidate
 * pairs, tests the exact shapes and matches the result against the contacts of the step before.
 * Exit events go out first, then enter events. Callbacks may remove colliders in the middle of
 * this, so contacts hold references that are checked again before each delivery, and the enter
 * search restarts whenever contacts are dropped.
 */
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
    // Turning the offset by the negative angle puts the circle's centre in the box's own frame,
    // where the box is axis-aligned. For a box at 90 degrees, an offset of (0, 2) becomes (2, 0).
    float angle = -b.WorldAngle() * Mathf::Deg2Rad;
    Vector2 d = c.WorldCenter() - b.WorldCenter();
    Vector2 local{d.x * std::cos(angle) - d.y * std::sin(angle), d.x * std::sin(angle) + d.y * std::cos(angle)};
    Vector2 h = b.WorldHalfExtents();
    // Clamping gives the point of the box closest to the centre, or the centre itself when it lies
    // inside. With half extents (1, 1) and a centre at (3, 0) that is (1, 0), so a radius of 2
    // just touches.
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
            // The axis is not normalised: both quads are projected on the same one and only the
            // order of the results matters. Two neighbouring edges per box are enough, as opposite
            // sides are parallel.
            Vector2 axis{-edge.y, edge.x};
            float minA = Dot(ca[0], axis), maxA = minA, minB = Dot(cb[0], axis), maxB = minB;
            for (size_t k = 1; k < 4; ++k) {
                minA = std::min(minA, Dot(ca[k], axis));
                maxA = std::max(maxA, Dot(ca[k], axis));
                minB = std::min(minB, Dot(cb[k], axis));
                maxB = std::max(maxB, Dot(cb[k], axis));
            }
            // One axis with a gap proves the boxes apart; the strict comparison makes boxes that
            // merely touch overlap.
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
    using Shape = Collider2D::Shape;
    const Shape sa = a.shape(), sb = b.shape();
    auto circle = [](const Collider2D& c) -> const CircleCollider2D& { return static_cast<const CircleCollider2D&>(c); };
    auto box = [](const Collider2D& c) -> const BoxCollider2D& { return static_cast<const BoxCollider2D&>(c); };
    if (sa == Shape::Circle && sb == Shape::Circle) return CircleCircle(circle(a), circle(b));
    if (sa == Shape::Circle && sb == Shape::Box) return CircleBox(circle(a), box(b));
    if (sa == Shape::Box && sb == Shape::Circle) return CircleBox(circle(b), box(a));
    if (sa == Shape::Box && sb == Shape::Box) return BoxBox(box(a), box(b));
    return a.bounds().Overlaps(b.bounds());  // other shapes: by their bounds
}

bool Physics2D::Participates(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return !rb || rb->simulated();
}

// The list keeps the order of adding, which decides the order of the events and which collider
// OverlapPoint returns.
void Physics2D::Add(Collider2D* c) {
    if (!c) return;
    for (const auto& r : colliders_)
        if (r.get() == c) return;
    colliders_.emplace_back(c);
}

// Also ends the collider's contacts at once, without waiting for the next step. They are moved out
// of contacts_ before any callback runs, since a callback may come back here and change that list.
void Physics2D::Remove(const Collider2D* c) {
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [c](const Ref<Collider2D>& r) { return !r || r.get() == c; }),
                     colliders_.end());
    std::vector<Contact> ended;
    auto it = std::stable_partition(contacts_.begin(), contacts_.end(),
                                    [c](const Contact& k) { return k.keyA != c && k.keyB != c; });
    std::move(it, contacts_.end(), std::back_inserter(ended));
    contacts_.erase(it, contacts_.end());
    // Erasing shifts the later contacts, so the enter search starts over; those already announced
    // are skipped.
    if (!ended.empty()) enterCursor_ = 0;
    for (auto& k : ended) {
        if (!k.announced) continue;
        Collider2D* a = k.a.get();
        Collider2D* b = k.b.get();
        if (!a || !b) continue;
        Deliver(*a, *b, false);
        // The first delivery may have destroyed either collider, so both references are checked
        // again.
        if (k.b && k.a) Deliver(*b, *a, false);
    }
}

void Physics2D::OnSceneCleared() {
    colliders_.clear();
    contacts_.clear();
    enterCursor_ = 0;
}

// Tells the collider's own object and, when its body sits on a different one, the body's object
// too.
void Physics2D::Deliver(Collider2D& receiverSide, Collider2D& other, bool enter) {
    GameObject* go = receiverSide.gameObject();
    if (!go || go->destroyPending()) return;
    GameObject* targets[2] = {go, nullptr};
    if (Rigidbody2D* rb = receiverSide.attachedRigidbody(); rb && rb->gameObject() != go) targets[1] = rb->gameObject();
    Ref<Collider2D> otherRef(&other);
    for (GameObject* t : targets) {
        if (!t || t->destroyPending()) continue;
        // The receivers as they are now: a callback may add or remove components.
        constexpr size_t kInline = 8;
        // The first eight receivers need no allocation; the ninth goes to more[0].
        Ref<Behaviour> inlineReceivers[kInline];
        std::vector<Ref<Behaviour>> more;
        size_t count = 0;
        t->ForEachComponent<Behaviour>([&](Behaviour* b) {
            if (!dynamic_cast<ITriggerReceiver2D*>(b)) return;
            if (count < kInline) inlineReceivers[count] = b;
            else more.emplace_back(b);
            ++count;
        });
        for (size_t i = 0; i < count; ++i) {
            Behaviour* b = (i < kInline ? inlineReceivers[i] : more[i - kInline]).get();
            // An earlier receiver's callback may have destroyed or disabled this one, or destroyed
            // the other collider.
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

void Physics2D::CollectEntries() {
    // The entries hold raw pointers, which OnFixedStep reads only before it runs the first
    // callback.
    live_.clear();
    for (const auto& r : colliders_) {
        Collider2D* c = r.get();
        if (!Usable(c) || !Participates(*c)) continue;
        const Rigidbody2D* rb = c->attachedRigidbody();
        bool moving = rb && rb->simulated() && rb->bodyType() != Rigidbody2D::BodyType::Static;
        live_.push_back({c, c->bounds(), rb, moving, c->isTrigger()});
    }
}

void Physics2D::TestPair(uint32_t i, uint32_t j) {
    const Entry& x = live_[i];
    const Entry& y = live_[j];
    if (!x.trigger && !y.trigger) return;
    // At least one side must be able to move, and colliders of the same body do not meet each
    // other.
    if (!(x.moving || y.moving) || (x.body && x.body == y.body)) return;
    if (!x.box.Overlaps(y.box) || !Overlap(*x.c, *y.c)) return;
    // The smaller index goes in the high half, so sorting the plain numbers orders by first, then
    // second: 3 and 7 become 3 << 32 | 7.
    pairs_.push_back(static_cast<uint64_t>(std::min(i, j)) << 32 | std::max(i, j));
}

void Physics2D::FindPairs() {
    pairs_.clear();
    order_.clear();
    unbounded_.clear();
    const uint32_t n = static_cast<uint32_t>(live_.size());
    // Sweep along the axis the areas spread most on.
    double sum[2] = {0, 0}, sumSq[2] = {0, 0};
    size_t finite = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const Rect& b = live_[i].box;
        if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.xMax()) || !std::isfinite(b.yMax())) {
            unbounded_.push_back(i);  // tested against every other, as bounds cannot be sorted
            continue;
        }
        order_.push_back(i);
        double cx = b.x + b.width * 0.5, cy = b.y + b.height * 0.5;
        sum[0] += cx, sumSq[0] += cx * cx;
        sum[1] += cy, sumSq[1] += cy * cy;
        ++finite;
    }
    int axis = 0;
    // Each side is the variance times the count. Centres at x 0 and 10 give 100 - 100 / 2 = 50,
    // and equal y values give 0, so the sweep runs along x.
    if (finite > 1) axis = (sumSq[1] - sum[1] * sum[1] / finite) > (sumSq[0] - sum[0] * sum[0] / finite) ? 1 : 0;
    auto lo = [&](uint32_t i) { return axis == 0 ? live_[i].box.x : live_[i].box.y; };
    auto hi = [&](uint32_t i) { return axis == 0 ? live_[i].box.xMax() : live_[i].box.yMax(); };
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return lo(a) < lo(b) || (lo(a) == lo(b) && a < b); });
    active_.clear();
    for (uint32_t i : order_) {
        const float start = lo(i);
        size_t kept = 0;
        for (uint32_t a : active_) {
            if (hi(a) < start) continue;  // ends before this one starts, and before every later one
            // kept never passes the reading position, so the survivors are packed in place while
            // the loop goes on.
            active_[kept++] = a;
            TestPair(a, i);
        }
        active_.resize(kept);
        active_.push_back(i);
    }
    // unbounded_ was filled in rising order, which the binary search needs. Two unbounded entries
    // 2 and 5 are tested once, when u is 2.
    for (uint32_t u : unbounded_)
        for (uint32_t j = 0; j < n; ++j)
            if (j != u && !(std::binary_search(unbounded_.begin(), unbounded_.end(), j) && j < u)) TestPair(u, j);
    // The order of a test of every pair: by the first, then the second, in the colliders' order.
    std::sort(pairs_.begin(), pairs_.end());
}

namespace {
// The result depends on the order of the two pointers, so callers must pass a pair in the same
// order each time.
size_t PairHash(const void* a, const void* b) {
    auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    uint64_t h = (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ULL) ^ (static_cast<uint64_t>(y) + 0x632BE59BD9B4E019ULL + (x << 6) + (x >> 2));
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    return static_cast<size_t>(h);
}
}  // namespace

void Physics2D::MatchContacts() {
    // Last step's contacts by pair.
    size_t size = 64;
    while (size < contacts_.size() * 2) size <<= 1;
    // Room to spare, so a count a little above the highest yet does not allocate.
    if (table_.capacity() < size) table_.reserve(size * 2);
    if (matched_.capacity() < contacts_.size()) matched_.reserve(contacts_.size() * 2);
    table_.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t k = 0; k < contacts_.size(); ++k) {
        size_t h = PairHash(contacts_[k].keyA, contacts_[k].keyB) & mask;
        while (table_[h] >= 0) h = (h + 1) & mask;
        table_[h] = static_cast<int32_t>(k);
    }
    matched_.assign(contacts_.size(), 0);
    for (Contact& c : next_) {
        for (size_t h = PairHash(c.keyA, c.keyB) & mask; table_[h] >= 0; h = (h + 1) & mask) {
            const Contact& old = contacts_[static_cast<size_t>(table_[h])];
            if (old.keyA != c.keyA || old.keyB != c.keyB) continue;
            matched_[static_cast<size_t>(table_[h])] = 1;
            // Keys are bare addresses, which a new collider may reuse. The announced flag carries
            // over only while both old references hold; otherwise the pair gets an enter event of
            // its own.
            if (old.a && old.b) c.announced = old.announced;
            break;
        }
    }
    exits_.clear();
    for (size_t k = 0; k < contacts_.size(); ++k)
        if (!matched_[k]) exits_.push_back(contacts_[k]);
}

void Physics2D::OnFixedStep() {
    CollectEntries();
    FindPairs();
    next_.clear();
    for (uint64_t p : pairs_) {
        Collider2D* x = live_[p >> 32].c;
        Collider2D* y = live_[p & 0xffffffffu].c;
        // Ordering by address gives a pair the same key in every step, even when its indices in
        // live_ change places.
        Collider2D* ka = std::less<const Collider2D*>()(x, y) ? x : y;
        Collider2D* kb = ka == x ? y : x;
        next_.push_back({Ref<Collider2D>(ka), Ref<Collider2D>(kb), ka, kb, false});
    }
    MatchContacts();
    // The new contacts are in place before any callback, so a Remove made from one works on the
    // current list.
    contacts_.swap(next_);
    enterCursor_ = 0;

    for (auto& k : exits_) {
        if (!k.announced) continue;
        if (Collider2D* a = k.a.get(); a && k.b) Deliver(*a, *k.b, false);
        if (Collider2D* b = k.b.get(); b && k.a) Deliver(*b, *k.a, false);
    }
    exits_.clear();
    // Enter events, in pair order. A callback may disable colliders, which removes their
    // contacts (and starts the search over), so the next unannounced one is looked for afresh.
    while (true) {
        while (enterCursor_ < contacts_.size() && contacts_[enterCursor_].announced) ++enterCursor_;
        if (enterCursor_ >= contacts_.size()) break;
        Contact& k = contacts_[enterCursor_];
        // Set before delivering, because a callback can restart the search, which would otherwise
        // announce this pair again. The references are copied for the same reason: k may no longer
        // be valid after the first call.
        k.announced = true;
        Ref<Collider2D> a = k.a, b = k.b;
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
    // Of several colliders under the point, the one added last wins.
    return all.empty() ? nullptr : all.back();
}

}  // namespace engine
