#pragma once
// Where content sits in a rectangle: nine positions, used by labels and layout groups.
namespace engine::ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0, 0.5 or 1 along the axis: x from the left, y from the top.
inline float AlignmentOnAxis(TextAnchor a, int axis) {
    int v = static_cast<int>(a);
    return axis == 0 ? (v % 3) * 0.5f : (v / 3) * 0.5f;
}

}  // namespace engine::ui
