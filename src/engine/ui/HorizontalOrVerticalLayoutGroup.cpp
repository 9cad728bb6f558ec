/*
 * Measures and places children along a row or column, and across it. CalcAlongAxis stores the
 * group's total sizes for an axis, and SetChildrenAlongAxis reads them back to share out the
 * space, so it relies on the totals being current for that axis. Both get each child's sizes from
 * GetChildSizes, which keeps measuring and placing in agreement. Along the line sizes add up;
 * across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
    forceExpand_[0] = on;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
    forceExpand_[1] = on;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
    control_[0] = on;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
    control_[1] = on;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool on) {
    reverse_ = on;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child reports its current size as both min and preferred, so its slot cannot
    // shrink below it.
    if (!control_[axis]) {
        Rect r = child->rect();
        min = axis == 0 ? r.width : r.height;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: their slot grows while they keep their size and
    // are aligned inside it.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the line: the height of a row or the width of a column.
    bool alongOtherAxis = isVertical != (axis == 1);
    std::vector<RectTransform*> children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Every child added a spacing, but n children have only n - 1 gaps: three of 100 with spacing
    // 10 come to 320, not 330. An empty group added none, so nothing is taken back.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below min, so the interpolation range used for placing is never
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    float axisPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    float alignment = AlignmentOnAxis(childAlignment(), axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    std::vector<RectTransform*> children = rectChildren();
    if (alongOtherAxis) {
        float inner = size - axisPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // neither goes below min. With inner 200, min 50 and preferred 80, the result is 200
            // if flexible and 80 if not. The inner max keeps the clamp's bounds in order.
            float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                Rect cr = child->rect();
                float own = axis == 0 ? cr.width : cr.height;
                // The child keeps its own size and is shifted within its slot: a slot of 200, a
                // child of 80 and alignment 0.5 move it by 60.
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0;
    // Spare room either shifts the whole block by the alignment, when no child is flexible, or is
    // divided by weight: a surplus of 60 over a total flexible size of 3 gives 20 per unit, so a
    // child with 2 gains 40.
    float surplus = size - totalPreferredSize(axis);
    if (surplus > 0) {
        if (totalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, totalPreferredSize(axis) - axisPadding);
        else
            flexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise, with min 100, preferred 300 and size 200, the
    // factor is 0.5 and each child gets a size halfway between its own min and preferred.
    if (totalMinSize(axis) != totalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    // Only the local list is reversed, after the totals were taken, which do not depend on order.
    if (reverse_) std::reverse(children.begin(), children.end());
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            Rect cr = child->rect();
            float own = axis == 0 ? cr.width : cr.height;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay aligned
        // within their shares.
        pos += childSize + spacing_;
    }
}

}  // namespace engine::ui
