/*
 * Gives layout groups their shared parts: which children count, the totals for each axis, where
 * the content starts and how a child is put in place. A setter, or switching the group on or off,
 * only marks the layout as changed; the children move when a layout pass calls SetLayout on the
 * derived group.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }
void LayoutGroup::OnEnable() { Changed(); }
void LayoutGroup::OnDisable() { Changed(); }
void LayoutGroup::Changed() { LayoutVersion::Mark(gameObject()); }

void LayoutGroup::SetPadding(RectOffset p) {
    padding_ = p;
    Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    Changed();
}

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        RectTransform* rt = t->gameObject()->GetComponent<RectTransform>();
        if (rt && LayoutUtility::TakesPartInLayout(rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    // The surplus is shared out by the alignment: 200 wide with 10 of padding on both sides and
    // 100 of content leaves 80, so a factor of 0.5 starts at 10 + 40 = 50. Content too big makes
    // the surplus negative, and a factor above 0 then starts it before the padding.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(childAlignment_, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    // Keep the child's own size: only anchor it to the edge.
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    // While the anchors stand apart, sizeDelta is measured against them and isn't the size, so the
    // rectangle is asked instead.
    if (axis == 0 && amin.x != amax.x) size = child->rect().width;
    if (axis == 1 && amin.y != amax.y) size = child->rect().height;
    SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine::ui
