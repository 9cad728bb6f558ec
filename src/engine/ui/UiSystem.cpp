#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

// The nearest object from `start` upwards with an enabled component implementing I.
template <class I>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        for (Behaviour* b : t->gameObject()->components())
            if (b->isActiveAndEnabled() && dynamic_cast<I*>(b)) return t->gameObject();
    return nullptr;
}

// Calls `fn` on every enabled component of `target` implementing I.
template <class I, class F>
void Execute(GameObject* target, F&& fn) {
    if (!target) return;
    Ref<GameObject> keep(target);
    for (Behaviour* b : target->components()) {
        if (!keep) return;
        if (!b->isActiveAndEnabled()) continue;
        if (I* h = dynamic_cast<I*>(b)) {
            Scene::SafeCall("UI event", b, [&] { fn(*h); });
        }
    }
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMax(x0, y0, x1, y1);
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

UiSystem& UiSystem::Of(Scene& scene) {
    UiSystem& s = scene.GetSystem<UiSystem>();
    if (!s.scene_) {
        s.scene_ = &scene;
        Input::SetUiHandler([](const PointerEvent& e) {
            UiSystem* sys = UiSystem::Current();
            return sys && sys->HandlePointer(e);
        });
    }
    return s;
}

UiSystem* UiSystem::Current() {
    Scene* s = Scene::Current();
    return s ? &Of(*s) : nullptr;
}

void UiSystem::OnSceneCleared() {
    pointers_.clear();
    selected_ = nullptr;
    drawList_.Clear();
    laidOut_ = false;
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> out;
    if (!scene_) return out;
    for (const auto& o : scene_->AllObjects()) {
        if (o->destroyPending() || !o->activeInHierarchy()) continue;
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    }
    return out;
}

std::vector<Canvas*> UiSystem::SortedBatches() const {
    std::vector<Canvas*> out;
    if (!scene_) return out;
    for (const auto& o : scene_->AllObjects()) {
        if (o->destroyPending() || !o->activeInHierarchy()) continue;
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->enabled() && c->startsBatch()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->serial() < b->serial();
    });
    return out;
}

uint64_t UiSystem::Signature() const {
    uint64_t h = Mix(LayoutVersion::value(), static_cast<uint64_t>(Screen::width()) << 32 | Screen::height());
    std::vector<const Transform*> stack;
    for (Canvas* c : RootCanvases()) stack.push_back(&c->transform());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject* o = t->gameObject();
        h = Mix(h, reinterpret_cast<uintptr_t>(o));
        h = Mix(h, o->activeInHierarchy() ? 1 : 2);
        if (!o->activeInHierarchy()) continue;
        h = Mix(h, static_cast<uint64_t>(t->childCount()));
        for (Transform* c : t->children()) stack.push_back(c);
    }
    return h;
}

void UiSystem::UpdateLayout(bool force) {
    uint64_t sig = Signature();
    if (!force && laidOut_ && sig == lastSignature_) return;
    for (Canvas* c : RootCanvases()) {
        c->rectTransform()->SyncChain();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
        // Bring every Transform below up to date with its anchors (parents first).
        std::vector<Transform*> stack{&c->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            if (RectTransform* rt = t->gameObject()->GetComponent<RectTransform>()) rt->SyncChain();
            for (Transform* child : t->children()) stack.push_back(child);
        }
    }
    lastSignature_ = Signature();
    laidOut_ = true;
}

std::vector<UiSystem::Item> UiSystem::CollectItems() {
    std::vector<Item> items;
    struct Context {
        UiClip clip;
        bool hasMask = false;
        UiClip outsideMask;  // the clip outside the innermost mask
        Rect maskRect;
        float alpha = 1;
        bool blocks = true;
    };
    std::function<void(GameObject*, Context, bool)> visit = [&](GameObject* o, Context ctx, bool batchRoot) {
        if (!o->activeInHierarchy() || o->destroyPending()) return;
        if (!batchRoot)
            for (Canvas* c : o->GetComponents<Canvas>())
                if (c->enabled() && c->overrideSorting()) return;  // drawn in its own batch
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (g->ignoreParentGroups) {
                ctx.alpha = g->alpha;
                ctx.blocks = g->blocksRaycasts;
            } else {
                ctx.alpha *= g->alpha;
                ctx.blocks = ctx.blocks && g->blocksRaycasts;
            }
        }
        for (RectMask* m : o->GetComponents<RectMask>()) {
            if (!m->enabled()) continue;
            Rect r = RectTransform::Of(o)->worldRect();
            ctx.outsideMask = ctx.clip;
            ctx.hasMask = true;
            ctx.maskRect = r;
            ctx.clip.clip = ctx.clip.clipped ? Intersect(ctx.clip.clip, r) : r;
            ctx.clip.clipped = true;
            break;
        }
        for (Graphic* g : o->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            UiClip clip = ctx.clip;
            if (g->maskInverted() && ctx.hasMask) {
                clip = ctx.outsideMask;
                clip.holed = true;
                clip.hole = ctx.maskRect;
            }
            items.push_back({g, clip, ctx.alpha, ctx.blocks});
        }
        std::vector<Transform*> children = o->transform().children();
        for (Transform* c : children) visit(c->gameObject(), ctx, false);
    };
    for (Canvas* batch : SortedBatches()) {
        Context ctx;
        if (!batch->isRootCanvas()) {
            GameObject* parent = batch->transform().parent()->gameObject();
            ctx.alpha = CanvasGroup::EffectiveAlpha(parent);
            ctx.blocks = CanvasGroup::AllowsRaycasts(parent);
        }
        batch->rectTransform()->SyncChain();
        visit(batch->gameObject(), ctx, true);
    }
    return items;
}

GameObject* UiSystem::Raycast(Vector2 screen) {
    std::vector<Graphic*> all = RaycastAll(screen);
    return all.empty() ? nullptr : all.front()->gameObject();
}

std::vector<Graphic*> UiSystem::RaycastAll(Vector2 screen) {
    UpdateLayout();
    std::vector<Item> items = CollectItems();
    std::vector<Graphic*> out;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget()) continue;
        if (!it->clip.Allows(screen)) continue;
        if (it->graphic->Raycast(screen)) out.push_back(it->graphic);
    }
    return out;
}

Selectable* UiSystem::selected() const { return selected_.get(); }

void UiSystem::SetSelected(Selectable* s) {
    Selectable* old = selected_.get();
    if (old == s) return;
    selected_ = s;
    if (old) Scene::SafeCall("deselect", old, [old] { old->OnDeselect(); });
    if (s && selected_.get() == s) Scene::SafeCall("select", s, [s] { s->OnSelect(); });
}

bool UiSystem::TypeText(std::string_view utf8) {
    Selectable* s = selected_.get();
    return s && s->isActiveAndEnabled() && s->OnTextInput(utf8);
}

bool UiSystem::PressKey(UiKey key) {
    Selectable* s = selected_.get();
    return s && s->isActiveAndEnabled() && s->OnKey(key);
}

void UiSystem::SendText(std::string_view utf8) {
    if (UiSystem* s = Current()) s->TypeText(utf8);
}

void UiSystem::SendKey(UiKey key) {
    if (UiSystem* s = Current()) s->PressKey(key);
}

bool UiSystem::HandlePointer(const PointerEvent& e) {
    switch (e.phase) {
        case PointerPhase::Down: {
            // A press whose release never reached the UI (UI input was off in between) ends
            // first, so its widget leaves the pressed state and its drags go nowhere.
            if (auto old = pointers_.find(e.pointerId); old != pointers_.end()) {
                PointerEventData stale = old->second;
                pointers_.erase(old);
                if (GameObject* press = stale.pointerPress.get())
                    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(stale); });
                if (stale.dragging && stale.pointerDrag)
                    Execute<IEndDragHandler>(stale.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(stale); });
            }
            GameObject* hit = Raycast(e.screen);
            if (!hit) {
                SetSelected(nullptr);
                return false;
            }
            PointerEventData& d = pointers_[e.pointerId];
            d = PointerEventData();
            d.pointerId = e.pointerId;
            d.position = d.pressPosition = e.screen;
            d.pointerCurrentRaycast = hit;
            d.eligibleForClick = true;
            Ref<GameObject> hitRef(hit);
            GameObject* selectable = FindHandler<Selectable>(hit);
            if (!selectable || selectable->GetComponent<Selectable>() != selected_.get()) SetSelected(nullptr);
            if (!hitRef) return true;
            GameObject* press = FindHandler<IPointerDownHandler>(hit);
            if (press) {
                Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
            } else {
                press = FindHandler<IPointerClickHandler>(hit);
            }
            d.pointerPress = press;
            d.pointerDrag = hitRef ? FindHandler<IDragHandler>(hitRef.get()) : nullptr;
            return true;
        }
        case PointerPhase::Drag: {
            auto it = pointers_.find(e.pointerId);
            if (it == pointers_.end()) return false;
            PointerEventData& d = it->second;
            d.delta = e.screen - d.position;
            d.position = e.screen;
            GameObject* drag = d.pointerDrag.get();
            if (drag && !d.dragging && Vector2::Distance(d.position, d.pressPosition) >= dragThreshold) {
                Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
                d.dragging = true;
                GameObject* press = d.pointerPress.get();
                if (press && press != drag) {
                    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                    d.eligibleForClick = false;
                    d.pointerPress = nullptr;
                }
            }
            if (d.dragging && d.pointerDrag)
                Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
            return true;
        }
        case PointerPhase::Up: {
            auto it = pointers_.find(e.pointerId);
            if (it == pointers_.end()) return false;
            PointerEventData d = it->second;
            pointers_.erase(it);
            d.delta = e.screen - d.position;
            d.position = e.screen;
            GameObject* press = d.pointerPress.get();
            if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            GameObject* over = Raycast(e.screen);
            GameObject* clickTarget = FindHandler<IPointerClickHandler>(over);
            press = d.pointerPress.get();
            if (press && press == clickTarget && d.eligibleForClick)
                Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
            if (d.dragging && d.pointerDrag)
                Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
            return true;
        }
        case PointerPhase::Scroll: {
            GameObject* hit = Raycast(e.screen);
            if (!hit) return false;
            PointerEventData d;
            d.pointerId = e.pointerId;
            d.position = e.screen;
            d.scrollDelta = e.scrollDelta;
            d.pointerCurrentRaycast = hit;
            if (GameObject* target = FindHandler<IScrollHandler>(hit))
                Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
            return true;
        }
    }
    return false;
}

const UiDrawList& UiSystem::BuildDrawList() {
    UpdateLayout();
    drawList_.Clear();
    for (const Item& item : CollectItems()) {
        if (item.alpha <= 0) continue;
        Graphic* g = item.graphic;
        Scene::SafeCall("UI draw", g, [&] { g->Draw(drawList_, item.clip, item.alpha); });
    }
    return drawList_;
}

bool UiSystem::IsDrawn(const Graphic* g) {
    UpdateLayout();
    for (const Item& item : CollectItems()) {
        if (item.graphic != g) continue;
        if (item.alpha * g->DrawColor(1).a <= 0) return false;
        Rect r = g->rectTransform()->worldRect();
        if (item.clip.clipped) {
            Rect c = Intersect(item.clip.clip, r);
            if (c.width <= 0 || c.height <= 0) return false;
        }
        if (item.clip.holed && item.clip.hole.Contains({r.xMin(), r.yMin()}) &&
            item.clip.hole.Contains({r.xMax(), r.yMax()}))
            return false;
        Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        Rect on = Intersect(screen, r);
        return on.width > 0 && on.height > 0;
    }
    return false;
}

}  // namespace engine::ui
