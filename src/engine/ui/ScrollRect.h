#pragma once
// A scroll view: drags and the wheel move its content inside the viewport, horizontally and/or
// vertically. Elastic movement lets the content be pulled past its edges and springs it back;
// clamped movement stops at the edges. After a drag the content glides on and slows down
// (inertia). Listeners hear the normalised position (0..1 per axis, 0 at the left and bottom)
// whenever it moves.
#include "engine/Rect.h"
#include "engine/GameObject.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UiEvent<Vector2> onValueChanged;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40;   // content units per wheel step

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* content() const;
    void SetContent(RectTransform* c);
    // The visible area (the scroll view's own rectangle when none is set).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    // Moves the content the least distance that shows the child whole (as far as the content
    // allows).
    void ScrollToChild(RectTransform* child);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // The content and view rectangles in the viewport's space, as the last update saw them.
    Rect viewBounds() const { return viewBounds_; }
    Rect contentBounds() const { return contentBounds_; }

private:
    void EnsureLayout();
    static Rect BoundsInView(const RectTransform& view, const RectTransform& r);
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedPositionAxis(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> content_, viewport_;
    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{};
    Vector2 contentStartPosition_{};
    Rect viewBounds_, contentBounds_;
    Rect prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
};

}  // namespace engine::ui
