/*
 * Lays children out in equal cells, in lines of a fixed or fitted length. The horizontal
 * calculation reports widths, and SetLayoutHorizontal only anchors and sizes the children. The
 * vertical calculation needs the width already settled, because a flexible grid derives its row
 * count from it. SetLayoutVertical works out the cells on both axes and places the children, so it
 * has to come last.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Rounds up for a positive b: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children give a preferred 4 columns, while the minimum
        // stays at 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto width = [&](int columns) {
        // A line of n cells has n - 1 gaps, hence the one spacing taken off: 3 columns of 100 with
        // spacing 10 take 320 plus padding.
        return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
    } else {
        const float width = rectTransform().rect().width;
        // One gap is added to the room because the last cell has none after it, and the 0.001
        // keeps an exact fit from rounding down. Room of 320 with cells of 100 and spacing 10
        // gives 330.001 / 110, so 3 columns.
        const int columns =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        rows = CeilDiv(count, columns);
    }
    const float height = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes first; positions need both axes and come with the vertical pass.
    for (RectTransform* child : rectChildren()) {
        // With both anchors at one point, the size delta is the child's size itself.
        child->SetAnchors(Vec2(0, 1), Vec2(0, 1));
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Vec2 size = rectTransform().rect().size();
    const int fixed = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = fixed;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = fixed;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        const auto fit = [&](float room, float pad, float cell, float gap) {
            return cell + gap <= 0
                       ? INT_MAX
                       : std::max(1, static_cast<int>(std::floor((room - pad + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x, padding.horizontal(), cellSize.x, spacing.x);
        cellsY = fit(size.y, padding.vertical(), cellSize.y, spacing.y);
    }
    // The corner's number splits into two flags: the remainder by 2 mirrors x and the half mirrors
    // y, so 3 mirrors both.
    const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perLine, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        perLine = cellsX;
        // Only the cells in use count for alignment and mirroring: 2 children in a grid 5 wide are
        // placed as a block of 2 columns.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perLine));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perLine));
    }
    const Vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 per line along the horizontal axis, child 3 gets x 0 and y 1; mirrored among 3
        // columns, its x becomes 2.
        int x = startAxis == StartAxis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == StartAxis::Horizontal ? i / perLine : i % perLine;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine::ui
