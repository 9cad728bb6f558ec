/*
 * Holds a minimum, preferred and flexible size for each axis, index 0 for width and 1 for height,
 * next to a flag that leaves the object out of layout. The named size setters go through one
 * private Set, which stores the value and marks the layout as changed, while readers working by
 * axis take the values from min, preferred and flexible.
 */
#pragma once
// Overrides the sizes a layout group reads for this object (values below 0 are unset), or takes
// the object out of its parent's layout altogether.
#include "engine/Behaviour.h"

namespace engine::ui {

class LayoutElement : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on);
    float minWidth() const { return min_[0]; }
    float minHeight() const { return min_[1]; }
    float preferredWidth() const { return preferred_[0]; }
    float preferredHeight() const { return preferred_[1]; }
    float flexibleWidth() const { return flexible_[0]; }
    float flexibleHeight() const { return flexible_[1]; }
    void SetMinWidth(float v) { Set(min_[0], v); }
    void SetMinHeight(float v) { Set(min_[1], v); }
    void SetPreferredWidth(float v) { Set(preferred_[0], v); }
    void SetPreferredHeight(float v) { Set(preferred_[1], v); }
    void SetFlexibleWidth(float v) { Set(flexible_[0], v); }
    void SetFlexibleHeight(float v) { Set(flexible_[1], v); }

    // `axis` must be 0 or 1, as it indexes the pair directly.
    float min(int axis) const { return min_[axis]; }
    float preferred(int axis) const { return preferred_[axis]; }
    float flexible(int axis) const { return flexible_[axis]; }

private:
    void Set(float& field, float v);
    bool ignoreLayout_ = false;
    // -1 is below 0 and so unset; 0 would be a real size.
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
};

}  // namespace engine::ui
