#pragma once
// Base of the layout groups: arranges the active children of its object inside its rectangle
// (less the padding), placing each by the child alignment. Switching the group off leaves the
// children where they are; switching it on arranges them again.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    // Layout passes, run by the layout rebuilder: first the sizes the group asks for (children
    // first), then the placement of the children (parents first); width before height.
    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

    float totalMinSize(int axis) const { return totalMin_[axis]; }
    float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    // The children that take part (active, not ignoring layout), in sibling order.
    std::vector<RectTransform*> rectChildren() const;
    RectTransform* rectTransform() const;

protected:
    void Changed();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of `requiredSpaceWithoutPadding` starts on the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `pos` from the left (x) or the top (y) edge; with a size, sets that too.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine::ui
