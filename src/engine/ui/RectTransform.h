#pragma once
// The rectangle of a UI object inside its parent's: anchors (0..1 of the parent), a pivot, the
// size beyond the anchors and the pivot's offset from the anchors. The object's Transform holds
// the resulting position (in canvas units, which are screen pixels on a canvas of scale 1, y up),
// so tweens that move the Transform move the rectangle too.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

class RectTransform : public Behaviour {
public:
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { GeometryChanged(); }
    RectTransform(const RectTransform& o);
    ~RectTransform() override { GeometryChanged(); }

    void Awake() override { SyncChain(); }
    // Turning on or off, moving under another parent and children changing move the layout.
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;
    void OnDestroy() override;

    // Moved by every change that can change a rectangle (anchors, pivots, sizes, canvases coming
    // and going, their scale); rect() is remembered until it, the hierarchy or the screen moves.
    static void GeometryChanged() { ++geometryStamp_; }

    // A new object with a rectangle, under `parent` when given.
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    // The object's rectangle, added when it has none.
    static RectTransform* Of(GameObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Fills the parent (anchors 0..1, no offsets).
    void Stretch();
    // Sets the size on an axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors to one edge of the parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in the object's own space: its lower-left corner relative to the pivot.
    Rect rect() const;
    // Corners in canvas-world space (screen pixels): lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The screen rectangle around the corners.
    Rect worldRect() const;
    // True when the screen point falls inside the rectangle (rotation and scale included).
    bool ContainsScreenPoint(Vector2 screen) const;
    // The screen point in the rectangle's own space (relative to the pivot).
    Vector2 ScreenToLocal(Vector2 screen) const;

    // Reparents like Transform::SetParent; with worldPositionStays false the anchored position,
    // anchors and size are kept.
    void SetParent(RectTransform* parent, bool worldPositionStays = false);
    RectTransform* parentRect() const;

    // The canvas the object draws on (its own or the nearest above); null outside any canvas.
    Canvas* canvas() const;
    // Brings the Transform's position up to date with the anchors (and takes over moves that
    // were made on the Transform directly). Parents first.
    void SyncChain() const;
    // The same for this object alone, its parents being up to date (a walk from the root).
    void SyncWithParent() const { Sync(); }

private:
    friend class Canvas;
    Vector2 ParentSize() const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;  // offset of the anchor point from the parent's pivot
    void Sync() const;                // this object only
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchored_{};
    mutable Vector3 written_{};       // the local position last written by Sync
    mutable bool synced_ = false;
    mutable const Transform* lastParent_ = nullptr;
    static inline uint64_t geometryStamp_ = 1;
    mutable uint64_t rectStamp_ = 0, rectHierarchy_ = 0;
    mutable int rectWidth_ = 0, rectHeight_ = 0;
    mutable Rect rect_;
};

}  // namespace engine::ui
