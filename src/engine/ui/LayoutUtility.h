#pragma once
// The minimum, preferred and flexible sizes of a UI object on an axis (0 width, 1 height), as a
// parent layout group reads them: a LayoutElement's values where set, otherwise the largest of
// what its layout group and graphics ask for.
namespace engine::ui {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    // True when the object takes part in its parent's layout (active, not ignored).
    static bool TakesPartInLayout(const RectTransform* rt);
};

}  // namespace engine::ui
