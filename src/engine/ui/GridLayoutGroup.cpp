/*
 * Measures a grid of equal cells and places the children in it. CalculateLayoutInput turns the
 * child count into columns for axis 0 and rows for axis 1; SetLayout gives the children their size
 * on axis 0 and their position on axis 1. With the flexible constraint, the row count comes from
 * the group's current width, so the width has to be settled before the height is measured. Setters
 * store their value and then call Changed().
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// count / per rounded up, for count >= 0 and per >= 1, without overflowing for huge `per`.
int CeilDiv(int count, int per) { return count / per + (count % per != 0 ? 1 : 0); }

// How many cells of `step` (cell plus spacing) fit in `available`: at least 1, and INT_MAX when
// the step takes no room (cells without size).
int CellsThatFit(float available, float step) {
    // The negated test also catches a step that is not a number, and a negative one from a spacing
    // that outweighs the cell.
    if (!(step > 0)) return INT_MAX;
    // The small addition keeps rounding from losing a cell that fits exactly. Callers add one
    // spacing to the room because the last cell needs no gap after it: width 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    float n = std::floor((available + 0.001f) / step);
    if (!(n >= 1)) return 1;
    // Converting a float beyond the int range is undefined, so the limit is applied before the
    // cast.
    if (n >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(n);
}
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 s) {
    cellSize_ = s;
    Changed();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    spacing_ = s;
    Changed();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
    startCorner_ = c;
    Changed();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    startAxis_ = a;
    Changed();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    constraint_ = c;
    Changed();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // CeilDiv divides by this count, so it must stay at 1 or more.
    constraintCount_ = std::max(1, n);
    Changed();
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = static_cast<int>(rectChildren().size());
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, constraintCount_);
        } else {
            minColumns = 1;
            // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        float h = padding().horizontal();
        // Each column is counted with a spacing and the surplus one is taken back: 3 columns of
        // 100 with spacing 10 need 330 - 10 = 320 plus padding.
        SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                              h + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
        return;
    }
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = rectTransform()->rect().width;
        int columns = CellsThatFit(width - padding().horizontal() + spacing_.x, cellSize_.x + spacing_.x);
        minRows = CeilDiv(count, columns);
    }
    float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Widths first; positions once heights are known.
        for (RectTransform* c : children) {
            // Both sizes are set in this pass; the zero insets are provisional and the axis 1 pass
            // replaces them.
            c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, cellSize_.x);
            c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, cellSize_.y);
        }
        return;
    }
    // The clamps below use count as their upper bound, and a clamp from 1 to 0 is undefined.
    if (count == 0) return;
    Rect r = rectTransform()->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(r.width - padding().horizontal() + spacing_.x, cellSize_.x + spacing_.x);
        cellsY = CellsThatFit(r.height - padding().vertical() + spacing_.y, cellSize_.y + spacing_.y);
    }
    // Relies on the order of Corner: an odd value means right, and 2 or more means lower.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    // The actual counts cover only cells in use, so the block is aligned by what it holds: 2
    // children in a row with room for 5 make a block 2 wide. This also brings an INT_MAX from
    // CellsThatFit down to a usable number.
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    float requiredX = actualX * cellSize_.x + (actualX - 1) * spacing_.x;
    float requiredY = actualY * cellSize_.y + (actualY - 1) * spacing_.y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors within the used cells: with 3 columns in use, column 0 becomes column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, startX + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(children[i], 1, startY + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

}  // namespace engine::ui
