/*
 * Gives each pointer press to one object in the 2D world and keeps sending that pointer's later
 * events to it. Handle is the centre: on a press it picks among the colliders under the point,
 * records the choice in presses_ and calls the handlers; afterwards it looks the pointer up there
 * and does no new picking. Handlers can run any code, so objects are held through Ref and the
 * press list is updated before they are called.
 */
#include "engine/WorldInput.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/IPointerDragHandler.h"
#include "engine/Physics2D.h"
#include "engine/RenderList.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

namespace {
// Disabled handlers do not count, so a press on an object with nothing but those passes on to its
// parents.
bool HasHandlers(const GameObject* o) {
    for (Behaviour* b : o->components())
        if (b->isActiveAndEnabled() && dynamic_cast<IPointerDragHandler*>(b)) return true;
    return false;
}

// Begins with the object itself and climbs, returning the nearest one with a live handler.
GameObject* HandlerObject(GameObject* o) {
    for (Transform* t = &o->transform(); t; t = t->parent())
        if (HasHandlers(t->gameObject())) return t->gameObject();
    return nullptr;
}

// The renderer that stands for the object when picking: its own, else the first in its children.
const Renderer* PickRenderer(const GameObject* o) {
    // A disabled renderer of its own does not end the search; the children are tried next.
    if (const Renderer* r = o->GetComponent<Renderer>(); r && r->isActiveAndEnabled()) return r;
    for (const Renderer* r : o->GetComponentsInChildren<Renderer>())
        if (r->isActiveAndEnabled()) return r;
    return nullptr;
}

template <class Fn>
void ForEachHandler(GameObject* o, Fn fn) {
    // Collects the handlers before calling any, because a handler may add or destroy components
    // and upset a loop over components().
    std::vector<Ref<Behaviour>> list;
    for (Behaviour* b : o->components())
        if (dynamic_cast<IPointerDragHandler*>(b)) list.emplace_back(b);
    for (const auto& r : list) {
        Behaviour* b = r.get();
        // Checked again at the moment of the call: an earlier handler may have destroyed or
        // disabled this one.
        if (!b || !b->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<IPointerDragHandler*>(b);
        Scene::SafeCall("pointer handler", b, [&] { fn(*h); });
    }
}
}  // namespace

void WorldInput::Install() {
    // Looks up the scene for every event, so a scene change needs no new installation.
    Input::SetWorldHandler([](const PointerEvent& e) {
        Scene* s = Scene::Current();
        return s && s->GetSystem<WorldInput>().Handle(e);
    });
}

GameObject* WorldInput::Target(int pointerId) const {
    // Handle removes a pointer's old press before adding another, so there is at most one match.
    for (const auto& p : presses_)
        if (p.pointerId == pointerId) return p.target.get();
    return nullptr;
}

bool WorldInput::Handle(const PointerEvent& e) {
    auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == e.pointerId; });
    Camera* cam = Camera::main();
    WorldPointer wp;
    wp.pointerId = e.pointerId;
    wp.screen = e.screen;
    // Without a camera the world position keeps its default, yet drags and releases are still
    // delivered.
    if (cam) {
        Vector3 w = cam->ScreenToWorldPoint(Vector3(e.screen.x, e.screen.y, 0));
        wp.world = {w.x, w.y, 0};
    }

    if (e.phase == PointerPhase::Scroll) return false;
    if (e.phase != PointerPhase::Down) {
        if (press == presses_.end()) return false;
        // Copied out because the erase below invalidates `press`. By the time OnPointerUp runs,
        // the pointer no longer has a target.
        Ref<GameObject> target = press->target;
        if (e.phase == PointerPhase::Up) presses_.erase(press);
        if (GameObject* o = target.get(); o && !o->destroyPending()) {
            if (e.phase == PointerPhase::Drag) ForEachHandler(o, [&](IPointerDragHandler& h) { h.OnDrag(wp); });
            else ForEachHandler(o, [&](IPointerDragHandler& h) { h.OnPointerUp(wp); });
        }
        // Taken even if the object is gone, so the rest of the gesture does not fall through to
        // something else.
        return true;
    }

    // A new press of a pointer still held (a lost release) ends the old one first.
    if (press != presses_.end()) {
        Ref<GameObject> old = press->target;
        presses_.erase(press);
        if (GameObject* o = old.get(); o && !o->destroyPending()) ForEachHandler(o, [&](IPointerDragHandler& h) { h.OnPointerUp(wp); });
    }
    // Checked only now, so that a lost release is still completed when there is no camera.
    if (!cam) return false;
    Scene* scene = Scene::Current();
    if (!scene) return false;

    GameObject* best = nullptr;
    const Renderer* bestRenderer = nullptr;
    for (Collider2D* c : scene->GetSystem<Physics2D>().OverlapPointAll(wp.world)) {
        GameObject* o = HandlerObject(c->gameObject());
        if (!o) continue;
        // Depth is judged by the object with the collider, not by the parent that may handle the
        // press.
        const Renderer* r = PickRenderer(c->gameObject());
        bool better;
        if (!best) better = true;
        else if (bestRenderer && r) better = !RenderList::DrawsBefore(*r, *bestRenderer);
        else if (bestRenderer || r) better = r != nullptr;  // a visible object beats an invisible one
        else better = true;
        // Both change together, since the next comparison needs the renderer that belongs to
        // `best`. On a tie the later collider in the list wins.
        if (better) {
            best = o;
            bestRenderer = r;
        }
    }
    // No press is recorded, so this pointer's drags and release will be declined as well.
    if (!best) return false;
    // Recorded before the handlers run, so Target already answers inside OnPointerDown, and a
    // scene cleared by a handler leaves no stale press behind.
    presses_.push_back({e.pointerId, Ref<GameObject>(best)});
    ForEachHandler(best, [&](IPointerDragHandler& h) { h.OnPointerDown(wp); });
    return true;
}

}  // namespace engine
