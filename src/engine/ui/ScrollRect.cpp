/*
 * Moves a content rectangle under a view rectangle by changing its anchored position, with all
 * measuring done in the view's local space. The drag and wheel handlers, the glide in LateUpdate
 * and ScrollToChild work out a wanted position, have CalculateOffset report how far it would leave
 * a gap at an edge, and pass the result to SetContentAnchoredPosition. viewBounds_ and
 * contentBounds_ are the shared snapshot behind these sums, so UpdateBounds has to run after a
 * layout or a move and before they are read. LateUpdate also measures the drag speed, which
 * becomes the glide once the drag ends, and raises onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
float Axis(Vector2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; }

// A critically damped spring towards `target`, as game engines' SmoothDamp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x, so the step stays stable for long frames. With current 0, target 10, no
    // velocity, smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4 and exp about 0.67; the output
    // is about 0.62 and the velocity about 54.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step went past the target from either side; landing exactly on it with zero
    // velocity prevents oscillation. The division needs dt above zero, which LateUpdate checks
    // before calling.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}
}  // namespace

void ScrollRect::Awake() { RectTransform::Of(gameObject()); }

// Drops the drag and the glide, so enabling again starts at rest and later OnDrag calls are
// ignored until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::SetContent(RectTransform* c) { content_ = c; }
RectTransform* ScrollRect::viewport() const {
    RectTransform* v = viewport_.get();
    return v ? v : RectTransform::Of(gameObject());
}
void ScrollRect::SetViewport(RectTransform* v) { viewport_ = v; }

// Positions read before pending layout is applied would be stale, so entry points call this before
// UpdateBounds. Without a scene it does nothing and the rectangles are read as they stand.
void ScrollRect::EnsureLayout() {
    if (Scene* s = gameObject()->scene()) UiSystem::Of(*s).UpdateLayout();
}

// The rectangle's corners in the view's local space, as one box.
Rect ScrollRect::BoundsInView(const RectTransform& view, const RectTransform& r) {
    // World corners go straight into ScreenToLocal, so world and screen coordinates are taken as
    // one space here.
    auto corners = r.GetWorldCorners();
    for (Vector2& p : corners) p = view.ScreenToLocal(p);
    return Rect::Enclosing(corners);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    viewBounds_ = view->rect();
    RectTransform* c = content();
    if (!c) {
        // With no content the two boxes match, so no offset or hidden part results.
        contentBounds_ = viewBounds_;
        return;
    }
    Rect b = BoundsInView(*view, *c);
    // Content smaller than the view counts as filling it, around its pivot.
    Vector2 pivot = c->pivot();
    if (b.width < viewBounds_.width) {
        float diff = viewBounds_.width - b.width;
        // The pivot decides how the missing size is shared between the sides. Content 60 wide at x
        // 20 in a view of 100 with pivot 0.5 has diff 40, so x becomes 0 and the width 100.
        // Afterwards the content box is never smaller than the view, which CalculateOffset relies
        // on.
        b.x -= diff * pivot.x;
        b.width = viewBounds_.width;
    }
    if (b.height < viewBounds_.height) {
        float diff = viewBounds_.height - b.height;
        b.y -= diff * pivot.y;
        b.height = viewBounds_.height;
    }
    contentBounds_ = b;
}

// Returns the correction that would close the gap at an edge if the content first moved by delta;
// zero means no gap or an unrestricted view. For a view of 0..100 and content of -50..150, a delta
// of 70 puts the left edge at 20, so the x offset is -20. The 0.001 tolerance stops rounding noise
// from starting a spring.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    float minX = contentBounds_.xMin() + delta.x, maxX = contentBounds_.xMax() + delta.x;
    float minY = contentBounds_.yMin() + delta.y, maxY = contentBounds_.yMax() + delta.y;
    if (horizontal) {
        float maxOffset = viewBounds_.xMax() - maxX;
        float minOffset = viewBounds_.xMin() - minX;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        // The top edge is tested first here, as the left edge is for x, so it wins if both tests
        // could pass.
        float maxOffset = viewBounds_.yMax() - maxY;
        float minOffset = viewBounds_.yMin() - minY;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows ever more slowly and stays below viewSize, however far the pull goes. A stretch of 100
    // in a view of 200 gives 1 - 1/1.275, about 0.216, so about 43 units, with the sign of the
    // input.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// Keeps the current coordinate on a locked axis, and measures again after a real move so the
// cached bounds match the new position.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    if (!(p == current)) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content()) return;
    EnsureLayout();
    UpdateBounds();
    // Both starting points are kept for the whole drag. OnDrag adds the total pointer movement to
    // them rather than summing small steps, so errors don't build up and the content returns when
    // the pointer does.
    pointerStartLocal_ = viewport()->ScreenToLocal(data.pressPosition);
    contentStartPosition_ = content()->anchoredPosition();
    velocity_ = {0, 0};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content()) return;
    UpdateBounds();
    Vector2 local = viewport()->ScreenToLocal(data.position);
    Vector2 pointerDelta = local - pointerStartLocal_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    // Adding the offset puts the content exactly at the edge. The elastic case then gives back
    // part of the pull: the offset points against the pull, so subtracting the damped value moves
    // past the edge again. 100 units of pull in a 200 view show as about 43.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content()) return;
    EnsureLayout();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y *= -1;  // wheel up shows what is above
    if (vertical && !horizontal) {
        // With a single scrolling axis the stronger wheel component drives it, so a sideways wheel
        // can scroll a vertical list: (3, -1) becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content()->anchoredPosition() + delta * scrollSensitivity;
    // The wheel never pulls past the edges.
    if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    EnsureLayout();
    UpdateBounds();
    // Unscaled time keeps the spring and the glide running while game time is slowed or paused.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    // Movement runs only when released and when there is a gap to close or speed left. Each axis
    // chooses its own branch, so x can spring back while y still glides.
    if (!dragging_ && dt > 0 && (!(offset == Vector2{0, 0}) || !(velocity_ == Vector2{0, 0}))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float off = Axis(offset, a);
            float vel = Axis(velocity_, a);
            if (movementType == MovementType::Elastic && off != 0) {
                // The target is the position plus its gap, meaning the edge itself; vel carries
                // the glide's speed into the spring.
                float p = SmoothDamp(Axis(position, a), Axis(position, a) + off, vel, elasticity, dt);
                if (std::fabs(vel) < 1) vel = 0;
                SetAxis(position, a, p);
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // half a second keeps about 37% of the speed. Speeds under 1 unit per second
                // become zero, or the glide would fade without ever ending.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1) vel = 0;
                SetAxis(position, a, Axis(position, a) + vel * dt);
            } else {
                vel = 0;
            }
            SetAxis(velocity_, a, vel);
        }
        if (movementType == MovementType::Clamped) {
            // Checks the position after the glide step, since the offset above describes the
            // content before it.
            Vector2 off = CalculateOffset(position - c->anchoredPosition());
            position += off;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ must still hold the last recorded position here, so this comes before the
        // update below. Blending by dt * 10 (0.2 at dt 0.02) smooths jitter, and holding the
        // pointer still lets the speed fade before release.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    Vector2 now = c->anchoredPosition();
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) || !(now == prevPosition_)) {
        // The first pass only records a baseline and raises nothing. Since now was read before the
        // call, a listener that moves the content leaves a difference that raises another event on
        // the next pass.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = now;
        hasPrev_ = true;
    }
}

Vector2 ScrollRect::normalizedPosition() {
    EnsureLayout();
    UpdateBounds();
    auto axisValue = [&](int a) {
        float contentMin = a == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
        float viewMin = a == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
        float contentSize = a == 0 ? contentBounds_.width : contentBounds_.height;
        float viewSize = a == 0 ? viewBounds_.width : viewBounds_.height;
        // Content that fits has nothing to divide by, so the answer is just 0 or 1.
        if (contentSize <= viewSize + 0.001f) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
        // The hidden part left of or below the view over all that is hidden: content -50..150 in a
        // view of 0..100 gives 50 / 100 = 0.5. An elastic pull can take it outside 0..1.
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axisValue(0), axisValue(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionAxis(p.x, 0);
    SetNormalizedPositionAxis(p.y, 1);
}

// Turns the value into a wanted minimum edge and shifts the content by the difference. With a view
// of 0..100, content of -50..150 and value 0.25, the edge should be at -25, so the position grows
// by 25. The value is not clamped, and the horizontal and vertical switches are not consulted.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    EnsureLayout();
    UpdateBounds();
    float contentSize = axis == 0 ? contentBounds_.width : contentBounds_.height;
    float viewSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
    float hidden = contentSize - viewSize;
    float contentMinWanted = (axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin()) - value * hidden;
    float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
    Vector2 pos = c->anchoredPosition();
    float wanted = Axis(pos, axis) + contentMinWanted - contentMin;
    if (std::fabs(Axis(pos, axis) - wanted) > 0.01f) {
        SetAxis(pos, axis, wanted);
        c->SetAnchoredPosition(pos);
        // Otherwise a glide in progress would carry the content away from the position just set.
        SetAxis(velocity_, axis, 0);
        UpdateBounds();
    }
}

void ScrollRect::ScrollToChild(RectTransform* child) {
    RectTransform* c = content();
    if (!c || !child) return;
    EnsureLayout();
    UpdateBounds();
    RectTransform* view = viewport();
    Rect box = BoundsInView(*view, *child);
    // A child sticking out on both sides is aligned by its left or top edge, as those are tested
    // first. In a view of 0..100, a child at y -30..-10 gives a delta of 30 and ends at 0..20.
    float x0 = box.xMin(), y0 = box.yMin(), x1 = box.xMax(), y1 = box.yMax();
    Vector2 delta;
    if (horizontal) {
        if (x0 < viewBounds_.xMin()) delta.x = viewBounds_.xMin() - x0;
        else if (x1 > viewBounds_.xMax()) delta.x = viewBounds_.xMax() - x1;
    }
    if (vertical) {
        if (y1 > viewBounds_.yMax()) delta.y = viewBounds_.yMax() - y1;
        else if (y0 < viewBounds_.yMin()) delta.y = viewBounds_.yMin() - y0;
    }
    Vector2 position = c->anchoredPosition() + delta;
    if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - c->anchoredPosition());
    velocity_ = {0, 0};
    SetContentAnchoredPosition(position);
}

}  // namespace engine::ui
