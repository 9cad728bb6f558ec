/*
 * Resizes a rectangle to the min or preferred size reported for it, one axis at a time (0
 * horizontal, 1 vertical). Enabling, disabling or changing a fit only marks the object through
 * LayoutVersion; the size is written when SetLayout is called.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Awake() { RectTransform::Of(gameObject()); }
void ContentSizeFitter::OnEnable() { LayoutVersion::Mark(gameObject()); }
void ContentSizeFitter::OnDisable() { LayoutVersion::Mark(gameObject()); }

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    LayoutVersion::Mark(gameObject());
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    fit_[1] = m;
    LayoutVersion::Mark(gameObject());
}

void ContentSizeFitter::SetLayout(int axis) {
    // An unconstrained axis keeps whatever size was set elsewhere.
    if (fit_[axis] == FitMode::Unconstrained) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
