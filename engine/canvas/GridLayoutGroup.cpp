/*
 * Sizes and places children on a uniform grid. The two input passes turn a column or row count
 * into the width and height the group asks for; SetCells then works out the counts again from the
 * rect it was given and hands each child its cell. Without a fixed count, the rows follow from the
 * rect's current width, so that width must be set before the vertical input pass runs.
 */
#include "engine/canvas/GridLayoutGroup.h"

#include "engine/canvas/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Rounds up, so a part-filled line counts as a whole one: 7 children at 3 per line give (7 + 2) /
// 3 = 3 lines.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}

// Since n cells have only n - 1 gaps, one spacing is added to the size before dividing. A size of
// 320 with cells of 100 and spacing 10 gives 330 / 110 = 3; the 0.001 keeps rounding error from
// turning such an exact fit into 2. At least one cell is reported however small the size.
int CellsThatFit(float size, int padding, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((size - padding + spacing + 0.001f) / (cell + spacing))));
}

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Aims for a roughly square grid: 10 children prefer 4 columns, while the minimum stays at
        // one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(this->padding().horizontal());
    // Every column brings a spacing with it, so the one after the last column is taken off again:
    // three columns of 100 with spacing 10 need 320.
    SetLayoutInputForAxis(padding + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          padding + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const int columns =
            CellsThatFit(rectTransform().rect().width, padding().horizontal(), cellSize_.x, spacing_.x);
        minRows = CeilDiv(count, columns);
    }
    const float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

// Cells are placed in the vertical pass, once both sizes are known.
void GridLayoutGroup::SetCells(int axis) {
    if (axis == 0) return;
    const int count = static_cast<int>(rectChildren().size());
    // The clamps below use count as their upper bound, and std::clamp needs that to be no less
    // than the lower bound of 1.
    if (count == 0) return;
    const Rect r = rectTransform().rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(r.width, padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = CellsThatFit(r.height, padding().vertical(), cellSize_.y, spacing_.y);
    }
    // Relies on the declaration order of Corner: odd values are the right-hand corners, and values
    // from 2 up are the lower ones.
    const int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Trims the block to the cells in use, so that alignment works on what is seen: 2 children
        // in a row with room for 5 make a block 2 cells wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands at x 2, y 1 when filling rows and at x 1, y 2 when
        // filling columns.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the block, so with 3 columns the first child goes to column 2,
        // the rightmost.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = rectChildren()[i].Get();
        // A null entry still uses up its index, so its cell stays empty and later children don't
        // move.
        if (!child) continue;
        SetChildAlongAxis(*child, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(*child, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

} // namespace engine
