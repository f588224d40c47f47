/*
 * Computes a grid of equal cells and writes it into the children's anchors, sizes and positions.
 * GetGridSize settles the columns and rows from the constraint or the room available, and
 * SetLayout turns each child's index into a cell. Both count children with the same test, so the
 * grid matches the list being placed.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool Placed(const GameObject& child) {
  return child.activeSelf() && !child.destroyPending();
}
}  // namespace

void GridLayoutGroup::GetGridSize(int& columns, int& rows) {
  const auto& all = gameObject()->children();
  const int count =
      static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto& c) { return Placed(*c); }));
  const Rect r = RectTransform::Of(gameObject())->rect();
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    rows = std::max(1, (count + columns - 1) / columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = std::max(1, (count + rows - 1) / rows);
  } else {
    const float width = r.width - padding.left - padding.right;
    const float height = r.height - padding.top - padding.bottom;
    // The last cell needs no spacing after it, so one spacing is added to the width: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing
    // a cell that fits exactly.
    const int fitColumns =
        std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    const int fitRows =
        std::max(1, static_cast<int>(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    if (startAxis == Axis::Horizontal) {
      columns = std::min(fitColumns, std::max(1, count));
      rows = std::max(1, (count + columns - 1) / columns);
    } else {
      rows = std::min(fitRows, std::max(1, count));
      columns = std::max(1, (count + rows - 1) / rows);
    }
  }
}

void GridLayoutGroup::SetLayout() {
  // The canvas lays out every frame: the list is kept, so that costs no allocation.
  children_.clear();
  for (const auto& child : gameObject()->children())
    if (Placed(*child)) children_.push_back(RectTransform::Of(child.get()));
  const auto& children = children_;
  if (children.empty()) return;
  int columns = 1, rows = 1;
  GetGridSize(columns, rows);
  const Rect r = RectTransform::Of(gameObject())->rect();
  const int count = static_cast<int>(children.size());
  // Cells really taken, which can be fewer than the grid offers; the block is aligned by these.
  const int usedColumns =
      startAxis == Axis::Horizontal ? std::min(columns, count) : (count + rows - 1) / rows;
  const int usedRows =
      startAxis == Axis::Horizontal ? (count + columns - 1) / columns : std::min(rows, count);
  const float blockW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
  const float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
  // Negative when the block is larger than the padded area; the alignment then decides which side
  // it overflows.
  const float freeW = r.width - padding.left - padding.right - blockW;
  const float freeH = r.height - padding.top - padding.bottom - blockH;
  // Distances from the element's upper-left corner.
  const float startX = padding.left + freeW * childAlignment.x;
  const float startY = padding.top + freeH * (1 - childAlignment.y);
  for (int i = 0; i < count; ++i) {
    const int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
    const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
    RectTransform* child = children[i];
    const float x = startX + column * (cellSize.x + spacing.x);
    const float y = startY + row * (cellSize.y + spacing.y);
    // Writes happen only on a difference, since the anchor and size setters reapply the whole
    // subtree. Both anchors in one corner make the size delta the actual size.
    if (!(child->anchorMin() == Vector2{0, 1}) || !(child->anchorMax() == Vector2{0, 1}))
      child->SetAnchors({0, 1}, {0, 1});
    if (!(child->sizeDelta() == cellSize)) child->SetSizeDelta(cellSize);
    const Vector2 p = child->pivot();
    // From the cell's upper-left corner to the child's pivot, with y turned upwards: x 110, y 0, a
    // cell of 100 and a centred pivot give (160, -50).
    const Vector2 pos{x + p.x * cellSize.x, -(y + (1 - p.y) * cellSize.y)};
    if (!(child->anchoredPosition() == pos)) child->SetAnchoredPosition(pos);
  }
}

}  // namespace engine
