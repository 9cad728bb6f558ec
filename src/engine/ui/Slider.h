/*
 * Declares a slider whose state is a range, a value and a direction, with two optional rectangles
 * that display it. The direction is read only through axis() and reverse() when drawing and
 * dragging, so a new direction has to be added to both.
 */
#pragma once
// A value between a minimum and a maximum set by pressing or dragging along the bar; its fill
// and handle follow the value.
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Receives the value after clamping and rounding, and only when it differs from the previous
    // one.
    UiEvent<float> onValueChanged;

    void OnEnable() override;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Can change the value and notify, if the new bound excludes it.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    // Takes a fraction, clamped to 0..1: 0.25 on a range of 0..200 sets 50.
    void SetNormalizedValue(float v);

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Apply(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(Vector2 screen);
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    // 0 is x and 1 is y.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine::ui
