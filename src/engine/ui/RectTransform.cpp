/*
 * Keeps a rectangle's anchors, pivot and size in step with the position held by the object's
 * Transform. Sync is the meeting point: it takes moves and reparenting made on the Transform into
 * anchored_, then writes back the local position the anchors ask for, with written_ and
 * lastParent_ as its memory of the last pass. Setters that change the shape sync before and after,
 * bump the shared geometry stamp so remembered rectangles go stale, and mark the layout. Reads of
 * the position or of screen space run SyncChain first, so the parents are placed before the
 * object.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutVersion.h"

namespace engine::ui {

namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject* o = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    return o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

void RectTransform::Changed() { LayoutVersion::Mark(gameObject()); }
void RectTransform::OnEnable() { Changed(); }
void RectTransform::OnDisable() { Changed(); }
void RectTransform::OnTransformParentChanged() { Changed(); }
void RectTransform::OnTransformChildrenChanged() { Changed(); }
void RectTransform::OnDestroy() { GeometryChanged(); }

// The remembered rectangle is left out: the copy's stamp starts at 0 while the shared one starts
// at 1, so its first rect() is computed afresh.
RectTransform::RectTransform(const RectTransform& o)
    : Behaviour(o), anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), pivot_(o.pivot_), sizeDelta_(o.sizeDelta_),
      anchored_(o.anchored_), written_(o.written_), synced_(o.synced_), lastParent_(o.lastParent_) {
    GeometryChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    anchorMin_ = v;
    GeometryChanged();
    Sync();
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    GeometryChanged();
    Sync();
    Changed();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // A pending reparent must be settled against the old anchors, since Sync works out anchored_
    // from them. The second Sync then moves the object and keeps anchored_: under a centred parent
    // 200 wide, going from anchors 0.5 to 0 shifts local x by -100.
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    GeometryChanged();
    Sync();
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    GeometryChanged();
    Sync();
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    GeometryChanged();
    Sync();
    Changed();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncChain();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Pending Transform moves are absorbed before the write; otherwise the Sync below would add
    // them to p. A position does not alter rect(), so neither the stamp nor the layout is touched.
    SyncChain();
    anchored_ = p;
    Sync();
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the lower-left corner and leaves the upper-right where it was. With pivot 0.5, raising
// offset x by 10 takes 10 off the width and shifts the anchored position by 5.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 current = offsetMin();
    Vector2 offset = v - current;
    Vector2 a = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition({a.x + offset.x * (1 - pivot_.x), a.y + offset.y * (1 - pivot_.y)});
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 current = offsetMax();
    Vector2 offset = v - current;
    Vector2 a = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition({a.x + offset.x * pivot_.x, a.y + offset.y * pivot_.y});
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parent = ParentSize();
    Vector2 sd = sizeDelta_;
    // The anchors' span already gives part of the size: for 300 in a parent 400 wide with anchors
    // 0 to 1, the delta is -100.
    Put(sd, axis, size - Get(parent, axis) * (Get(anchorMax_, axis) - Get(anchorMin_, axis)));
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    SyncChain();
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchored_;
    Put(amin, axis, anchor);
    Put(amax, axis, anchor);
    Put(sd, axis, size);
    float p = Get(pivot_, axis);
    // The position is that of the pivot, measured from the edge. With inset 10, size 50 and pivot
    // 0.5 it is 35 from the left or bottom, and -35 from the right or top.
    Put(ap, axis, end ? -inset - size * (1 - p) : inset + size * p);
    // A move alone does not count as a change, so sliding along the edge spares the remembered
    // rectangles and the layout.
    bool changed = !(amin == anchorMin_) || !(amax == anchorMax_) || !(sd == sizeDelta_);
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchored_ = ap;
    if (changed) GeometryChanged();
    Sync();
    if (changed) Changed();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    // Without a parent rectangle the screen stands in, with its origin at the lower-left corner.
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vector2 RectTransform::ParentSize() const { return ParentRect().size(); }

Rect RectTransform::rect() const {
    // The stamp is shared by all rectangles, so a change to one makes every remembered rectangle
    // recompute on its next read. That is coarse, but it covers a parent's size changing without
    // tracking who depends on whom.
    if (rectStamp_ == geometryStamp_ && rectHierarchy_ == Transform::hierarchyVersion() && rectWidth_ == Screen::width() &&
        rectHeight_ == Screen::height())
        return rect_;
    Vector2 size;
    Canvas* own = gameObject()->GetComponent<Canvas>();
    // A root canvas takes its size from the canvas; its anchors and size delta play no part.
    if (own && own->isRootCanvas()) {
        size = own->canvasSize();
    } else {
        Vector2 parent = ParentSize();
        size = {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    rectStamp_ = geometryStamp_;
    rectHierarchy_ = Transform::hierarchyVersion();
    rectWidth_ = Screen::width();
    rectHeight_ = Screen::height();
    return rect_;
}

// The anchor point sits between the two anchors at the pivot's fraction. For a centred parent 200
// wide (x from -100), anchors 0 to 1 and pivot 0.25 give -50.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    return {pr.x + pr.width * Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
            pr.y + pr.height * Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

void RectTransform::Sync() const {
    if (!gameObject()) return;
    Transform& t = transform();
    Canvas* own = gameObject()->GetComponent<Canvas>();
    if (own && own->isRootCanvas()) {
        // A screen-space canvas covers the screen whatever its parents.
        float s = own->scaleFactor();
        Vector3 centre(Screen::width() * 0.5f, Screen::height() * 0.5f, 0);
        // Position and scale are written only when they differ, so a settled canvas leaves its
        // Transform alone.
        if (!(t.position() == centre)) t.SetPosition(centre);
        if (!(t.localScale() == Vector3(s, s, 1))) t.SetLocalScale({s, s, 1});
        written_ = t.localPosition();
        lastParent_ = t.parent();
        synced_ = true;
        return;
    }
    Vector3 lp = t.localPosition();
    // Before the first sync there is no written position to compare with, so anchored_ wins over
    // whatever the Transform holds.
    if (synced_) {
        if (t.parent() != lastParent_) {
            // Reparented through the Transform: keep where the Transform put the object.
            anchored_ = Vector2(lp.x, lp.y) - AnchorReference();
        } else if (lp.x != written_.x || lp.y != written_.y) {
            // Moved through the Transform (a tween): the anchored position follows.
            anchored_ += Vector2(lp.x - written_.x, lp.y - written_.y);
        }
    }
    Vector2 ref = AnchorReference();
    // The depth is passed through, as the anchors govern only x and y.
    Vector3 want(ref.x + anchored_.x, ref.y + anchored_.y, lp.z);
    if (want.x != lp.x || want.y != lp.y) t.SetLocalPosition(want);
    written_ = want;
    lastParent_ = t.parent();
    synced_ = true;
}

// Climbs until a parent has no rectangle, then syncs on the way back down, so each object is
// placed after those above it.
void RectTransform::SyncChain() const {
    if (RectTransform* p = parentRect()) p->SyncChain();
    Sync();
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    // Moves made under the old parent are taken over while lastParent_ still matches; after the
    // switch they would be read as part of the reparenting.
    SyncChain();
    transform().SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
    // Recording the new parent here makes Sync skip its reparented branch, which would recompute
    // anchored_ from the local position.
    if (!worldPositionStays) lastParent_ = transform().parent();  // keep the anchored position
    Sync();
    Changed();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    SyncChain();
    Rect r = rect();
    const Transform& t = transform();
    auto w = [&](float x, float y) {
        Vector3 p = t.TransformPoint(Vector3(x, y, 0));
        return Vector2(p.x, p.y);
    };
    return {w(r.xMin(), r.yMin()), w(r.xMin(), r.yMax()), w(r.xMax(), r.yMax()), w(r.xMax(), r.yMin())};
}

Rect RectTransform::worldRect() const { return Rect::Enclosing(GetWorldCorners()); }

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    SyncChain();
    Vector3 p = transform().InverseTransformPoint(Vector3(screen.x, screen.y, 0));
    return {p.x, p.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector3 s = transform().lossyScale();
    // A zero scale on either axis flattens the rectangle and cannot be inverted, so no point
    // counts as inside.
    if (s.x == 0 || s.y == 0) return false;
    return rect().Contains(ScreenToLocal(screen));
}

}  // namespace engine::ui
