#pragma once
// Lays its children out in one row or one column with spacing. With child control the group
// sets the children's sizes from their min, preferred and flexible sizes (force expand makes
// every child flexible); without it the children keep their sizes. Reverse arrangement places
// the last child first (right-to-left rows).
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandWidth(bool on);
    void SetChildForceExpandHeight(bool on);
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlWidth(bool on);
    void SetChildControlHeight(bool on);
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool reverse_ = false;
};

}  // namespace engine::ui
