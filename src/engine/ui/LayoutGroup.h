#pragma once
// Layout groups place the active children of their element; the canvas asks them during its
// layout pass, before it lays out the children themselves.
//
// GridLayoutGroup: equal cells filled row by row (or column by column) from the upper left,
// with padding and spacing; the block of cells is aligned inside the padded area.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Padding padding;
  // Where the block sits in the free space: (0, 1) upper left ... (1, 0) lower right.
  Vector2 childAlignment{0, 1};

  virtual void SetLayout() = 0;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  // Columns and rows the current children take.
  void GetGridSize(int& columns, int& rows);

 private:
  std::vector<class RectTransform*> children_;  // the placed children, kept between layouts
};

}  // namespace engine
