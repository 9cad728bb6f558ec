/*
 * Keeps a value inside its range and shows it through the anchors of the fill and the handle.
 * Pointer input passes from UpdateDrag as a 0..1 fraction to SetNormalizedValue, then through
 * Apply, where the value is clamped, stored, drawn and announced. Code that sets a value joins the
 * same path at Apply.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// Apply returns early when the value still fits, yet its fraction may have moved, hence the
// separate UpdateVisuals. With range 0..10 and value 5, a minimum of 2 keeps 5 but moves the
// fraction from 0.5 to 0.375; a minimum of 7 changes the value to 7 and notifies.
void Slider::SetMinValue(float v) {
    min_ = v;
    Apply(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Apply(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Apply(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Sorting the bounds lets the minimum exceed the maximum.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // NaN never equals itself, so if stored it would make each later set of NaN look like a
    // change.
    if (!(v == v)) v = lo;  // NaN
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

void Slider::Apply(float v, bool notify) {
    float nv = ClampValue(v);
    // An unchanged value is not announced, so two controls that set each other come to rest.
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    // Comes last, so listeners see the new value and anchors.
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would otherwise divide by zero.
    if (max_ == min_) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(v))); }

RectTransform* Slider::fillRect() const { return fill_.get(); }
void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
RectTransform* Slider::handleRect() const { return handle_.get(); }
void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (!gameObject()) return;
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        if (a == 0) {
            amin.x = reverse() ? 1 - n : 0;
            // Only the anchors along the slider's axis change. At 0.25 the fill spans 0..0.25, or
            // 0.75..1 when reversed.
            amax.x = reverse() ? 1 : n;
        } else {
            amin.y = reverse() ? 1 - n : 0;
            amax.y = reverse() ? 1 : n;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        float p = reverse() ? 1 - n : n;
        // Equal anchors pin the handle to a point on the axis.
        if (a == 0) amin.x = amax.x = p;
        else amin.y = amax.y = p;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(Vector2 screen) {
    RectTransform* container = nullptr;
    // The anchors are fractions of the parent, so the pointer is measured in that same rectangle.
    if (RectTransform* h = handleRect()) container = h->parentRect();
    if (!container)
        if (RectTransform* f = fillRect()) container = f->parentRect();
    if (!container) container = RectTransform::Of(gameObject());
    Rect r = container->rect();
    Vector2 local = container->ScreenToLocal(screen);
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With r.x -100, width 200 and local x 50 this is 0.75, or a value fraction of 0.25 when
    // reversed. Positions beyond the ends stick to them.
    float t = axis() == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // Needed here too, as the check in the base method would not stop UpdateDrag.
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(data);
    UpdateDrag(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    // A slider switched off during a drag stops following the pointer.
    if (!IsInteractable()) return;
    UpdateDrag(data.position);
}

}  // namespace engine::ui
