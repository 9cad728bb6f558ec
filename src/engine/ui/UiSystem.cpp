/*
 * Lays out the scene's canvases, flattens them into one back-to-front list of graphics, and uses
 * that list both to draw and to find what a pointer touches. Visit builds the list, carrying group
 * alpha, raycast blocking and mask clipping down the tree; BuildDrawList walks it forwards and
 * RaycastAll backwards. HandlePointer turns raw pointer events into handler calls and keeps one
 * record per pointer from press to release. Handlers may destroy objects or change the selection,
 * so objects are held through references and looked up again after calls.
 */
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
    // A handler may destroy the target. The reference then reads as null and the remaining
    // components are skipped.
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
    // Rectangles that do not meet give a size of zero, not a negative one: spans 0 to 10 and 20 to
    // 30 give 20 to 20.
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace

UiSystem& UiSystem::Of(Scene& scene) {
    UiSystem& s = scene.GetSystem<UiSystem>();
    if (!s.scene_) {
        s.scene_ = &scene;
        // The handler captures nothing and looks up the current scene's system for each event, so
        // it does not depend on the scene that installed it. Its result tells the input code
        // whether the UI took the event.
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
    // Presses and the selection are dropped without telling their widgets. Clearing laidOut_ makes
    // the next UpdateLayout lay out every root again.
    pointers_.clear();
    selected_ = nullptr;
    drawList_.Clear();
    canvases_.clear();
    items_.clear();
    laidOut_ = false;
}

void UiSystem::AddCanvas(Canvas* c) {
    for (const auto& r : canvases_)
        if (r.get() == c) return;
    canvases_.emplace_back(c);
}

void UiSystem::RemoveCanvas(const Canvas* c) {
    // Entries whose canvas is already gone are swept out along with `c`.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [c](const Ref<Canvas>& r) { return !r || r.get() == c; }),
                    canvases_.end());
}

void UiSystem::CollectRoots(std::vector<Canvas*>& out) const {
    out.clear();
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && !c->gameObject()->destroyPending() && c->isRootCanvas())
            out.push_back(c);
}

// Batches are the units of drawing, while the roots above are the units of layout: a nested canvas
// can start a batch yet is laid out with its root. Lower sorting orders come first and so lie
// further back; orders 0, 0 and -1 with serials 2, 5 and 7 come out as 7, 2, 5.
void UiSystem::CollectBatches(std::vector<Canvas*>& out) const {
    out.clear();
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && !c->gameObject()->destroyPending() && c->startsBatch())
            out.push_back(c);
    // Serials are unique, so this is the order a stable sort by sorting order would give.
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->serial() < b->serial();
    });
}

std::vector<Canvas*> UiSystem::SortedBatches() const {
    std::vector<Canvas*> out;
    CollectBatches(out);
    return out;
}

void UiSystem::LayOut(Canvas* root) {
    root->rectTransform()->SyncChain();
    // The rebuild has to precede the walk below, which carries the resulting rectangles into the
    // transforms.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root->rectTransform());
    // Bring every Transform below up to date with its anchors (parents first, so each object
    // syncs alone).
    stack_.clear();
    stack_.push_back(&root->transform());
    while (!stack_.empty()) {
        // A parent is synced before its children are even pushed. Siblings come out in reverse,
        // which does no harm as each depends on its parent alone.
        Transform* t = stack_.back();
        stack_.pop_back();
        if (RectTransform* rt = t->gameObject()->GetComponent<RectTransform>()) rt->SyncWithParent();
        for (Transform* child : t->children()) stack_.push_back(child);
    }
}

void UiSystem::UpdateLayout(bool force) {
    const bool screenChanged = Screen::width() != lastWidth_ || Screen::height() != lastHeight_;
    // Everything is laid out when forced, the first time, after a change of screen size, or when
    // the shared layout version has moved. Otherwise just the dirty roots are, so queries can call
    // this freely.
    const bool all = force || !laidOut_ || screenChanged || LayoutVersion::value() != lastVersion_;
    CollectRoots(roots_);
    for (Canvas* c : roots_)
        if (all || c->layoutDirty()) LayOut(c);
    // Marks made while laying out are taken in by it.
    for (Canvas* c : roots_) c->ClearLayoutDirty();
    // The version is read after the work, so steps made by the layout itself do not cause another
    // full pass. If it went from 7 to 9 meanwhile, 9 is stored.
    lastVersion_ = LayoutVersion::value();
    lastWidth_ = Screen::width();
    lastHeight_ = Screen::height();
    laidOut_ = true;
}

// Adds the object's graphics, then its children's, so children lie above their parent. `ctx` is a
// copy: what a group or mask changes reaches the objects below it but not its siblings. An
// inactive object cuts off its whole subtree.
void UiSystem::Visit(GameObject* o, Context ctx, bool batchRoot, std::vector<Item>& out) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    // Each kind is looked for only on objects that have one (the object remembers the answer).
    if (!batchRoot && o->GetComponent<Canvas>()) {
        bool ownBatch = false;
        o->ForEachComponent<Canvas>([&](Canvas* c) { ownBatch = ownBatch || (c->enabled() && c->overrideSorting()); });
        if (ownBatch) return;  // drawn in its own batch
    }
    if (o->GetComponent<CanvasGroup>()) o->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
        if (!g->enabled()) return;
        // Alphas multiply down the tree, 0.5 inside 0.5 giving 0.25, and one group that does not
        // block frees all below it. A group that ignores its parents starts again from its own
        // values.
        if (g->ignoreParentGroups) {
            ctx.alpha = g->alpha;
            ctx.blocks = g->blocksRaycasts;
        } else {
            ctx.alpha *= g->alpha;
            ctx.blocks = ctx.blocks && g->blocksRaycasts;
        }
    });
    bool masked = false;
    if (o->GetComponent<RectMask>()) o->ForEachComponent<RectMask>([&](RectMask* m) {
        // The first enabled mask on an object is the one that counts. It applies to the object's
        // own graphics as well, since they are added afterwards.
        if (masked || !m->enabled()) return;
        masked = true;
        Rect r = RectTransform::Of(o)->worldRect();
        // Saved before the clip narrows, for inverted graphics: they obey the outer masks and
        // avoid this one. With an outer mask over x 0 to 100 and this one over 50 to 150, a normal
        // graphic shows in 50 to 100 and an inverted one in 0 to 50.
        ctx.outsideMask = ctx.clip;
        ctx.hasMask = true;
        ctx.maskRect = r;
        ctx.clip.clip = ctx.clip.clipped ? Intersect(ctx.clip.clip, r) : r;
        ctx.clip.clipped = true;
    });
    if (o->GetComponent<Graphic>()) o->ForEachComponent<Graphic>([&](Graphic* g) {
        if (!g->enabled()) return;
        UiClip clip = ctx.clip;
        if (g->maskInverted() && ctx.hasMask) {
            clip = ctx.outsideMask;
            clip.holed = true;
            clip.hole = ctx.maskRect;
        }
        // Graphics with zero alpha are listed too: drawing skips them, but RaycastAll does not
        // look at this alpha.
        out.push_back({g, clip, ctx.alpha, ctx.blocks});
    });
    const std::vector<Transform*>& children = o->transform().children();
    for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject(), ctx, false, out);
}

void UiSystem::CollectItems(std::vector<Item>& out) {
    out.clear();
    CollectBatches(batches_);
    for (Canvas* batch : batches_) {
        Context ctx;
        // The walk starts at the nested canvas, so the effect of the groups above it has to be
        // fetched from its parent. Clipping starts afresh.
        if (!batch->isRootCanvas()) {
            GameObject* parent = batch->transform().parent()->gameObject();
            ctx.alpha = CanvasGroup::EffectiveAlpha(parent);
            ctx.blocks = CanvasGroup::AllowsRaycasts(parent);
        }
        batch->rectTransform()->SyncChain();
        Visit(batch->gameObject(), ctx, true, out);
    }
}

GameObject* UiSystem::Raycast(Vector2 screen) {
    std::vector<Graphic*> all = RaycastAll(screen);
    return all.empty() ? nullptr : all.front()->gameObject();
}

std::vector<Graphic*> UiSystem::RaycastAll(Vector2 screen) {
    UpdateLayout();
    // A local list, so that a raycast made while BuildDrawList is walking items_ does not
    // overwrite it.
    std::vector<Item> items;
    CollectItems(items);
    std::vector<Graphic*> out;
    // Backwards through the drawing order, so the topmost graphic comes first. Parts cut away by a
    // mask cannot be hit.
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
    // The new selection is stored before the old one is told. OnDeselect may select something else
    // or destroy `s`; the check below then skips OnSelect.
    selected_ = s;
    if (old) Scene::SafeCall("deselect", old, [old] { old->OnDeselect(); });
    if (s && selected_.get() == s) Scene::SafeCall("select", s, [s] { s->OnSelect(); });
}

// False when nothing is selected, when the selected widget is inactive or disabled, or when it
// does not take the text. PressKey follows the same rule.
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

// Returns true when the UI takes the event. A press that hits nothing leaves no record, so the
// drags and the release of that pointer also return false and the whole gesture stays outside the
// UI.
bool UiSystem::HandlePointer(const PointerEvent& e) {
    switch (e.phase) {
        case PointerPhase::Down: {
            // A press whose release never reached the UI (UI input was off in between) ends
            // first, so its widget leaves the pressed state and its drags go nowhere.
            if (auto old = pointers_.find(e.pointerId); old != pointers_.end()) {
                // Copied and erased before the handlers run, so they do not find the old press
                // still recorded.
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
            // Pressing anywhere but on the selected widget clears the selection; pressing inside
            // it keeps it. The deselect handler may destroy the object that was hit, hence the
            // check that follows.
            if (!selectable || selectable->GetComponent<Selectable>() != selected_.get()) SetSelected(nullptr);
            if (!hitRef) return true;
            GameObject* press = FindHandler<IPointerDownHandler>(hit);
            if (press) {
                Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
            } else {
                // With no handler for the press itself, the nearest click handler is remembered,
                // so a widget that handles just clicks can still get one on release.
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
            // The distance is taken from the press position, so small steps add up: with a
            // threshold of 10, moves of 6 and then 5 the same way start the drag on the second.
            if (drag && !d.dragging && Vector2::Distance(d.position, d.pressPosition) >= dragThreshold) {
                Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
                d.dragging = true;
                GameObject* press = d.pointerPress.get();
                // When the drag belongs to another object, such as a scroll view around a button,
                // the pressed one is released and loses its click. An object that handles both
                // keeps its press.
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
            // Copied and erased first, so the pointer's record is gone before any handler runs.
            PointerEventData d = it->second;
            pointers_.erase(it);
            d.delta = e.screen - d.position;
            d.position = e.screen;
            GameObject* press = d.pointerPress.get();
            if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            GameObject* over = Raycast(e.screen);
            GameObject* clickTarget = FindHandler<IPointerClickHandler>(over);
            // Read again because OnPointerUp may have destroyed the object. A click needs the
            // release to lead to the same object as the press, so sliding off a button before
            // letting go cancels it.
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
            // Scrolling needs no earlier press, so it uses a temporary record. It counts as taken
            // whenever it is over the UI, even if nothing there scrolls.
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

// The returned list is the system's own and is refilled by the next call, so it should be read
// before then.
const UiDrawList& UiSystem::BuildDrawList() {
    UpdateLayout();
    drawList_.Clear();
    CollectItems(items_);
    for (const Item& item : items_) {
        if (item.alpha <= 0) continue;
        Graphic* g = item.graphic;
        if (item.clip.clipped && !item.clip.clip.Overlaps(g->DrawBounds())) continue;  // wholly cut away
        Scene::SafeCall("UI draw", g, [&] { g->Draw(drawList_, item.clip, item.alpha); });
    }
    return drawList_;
}

// Tells whether some part of the graphic would reach the screen, judged by alpha, masks and screen
// bounds. Other graphics lying over it are not considered.
bool UiSystem::IsDrawn(const Graphic* g) {
    UpdateLayout();
    std::vector<Item> items;
    CollectItems(items);
    for (const Item& item : items) {
        if (item.graphic != g) continue;
        if (item.alpha * g->DrawColor(1).a <= 0) return false;
        Rect r = g->rectTransform()->worldRect();
        if (item.clip.clipped) {
            Rect c = Intersect(item.clip.clip, r);
            if (c.width <= 0 || c.height <= 0) return false;
        }
        // Two opposite corners inside the hole mean the whole rectangle is: a hole from 0 to 100
        // on both axes swallows a graphic from 20 to 60.
        if (item.clip.holed && item.clip.hole.Contains({r.xMin(), r.yMin()}) &&
            item.clip.hole.Contains({r.xMax(), r.yMax()}))
            return false;
        Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        Rect on = Intersect(screen, r);
        // Touching the edge is not enough: on a screen 1080 wide, a graphic starting at x 1080
        // overlaps by a width of 0.
        return on.width > 0 && on.height > 0;
    }
    return false;
}

}  // namespace engine::ui
