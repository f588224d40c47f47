/*
 * Checks where rectangles end up, first from anchors, pivots and offsets, then under a grid, then
 * inside a scroll view. Coordinates grow to the right and upwards, so a grid's first row has the
 * highest y. Some tests call the canvas's Layout and read the rectangles at once; the scroll tests
 * send pointer input and step the engine, because the snap back and the coasting unfold over
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;

class UiLayoutTest : public testsupport::UiFixture {};

// Compares each component within 0.01, as layout works in floats. A failure is reported from
// inside this helper, which is why callers with several cases set a SCOPED_TRACE first.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.width, want.width, 0.01f);
  EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST_F(UiLayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
  struct Case {
    std::string name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // For "centred", the anchor is the parent's middle (300, 200), the position moves the pivot to
    // (310, 200), and half of 50 taken off gives (285, 175). Where the anchors lie apart,
    // sizeDelta is added to the span between them: 400 - 20 = 380 across and 200 - 20 = 180 in
    // height, a margin of 10 on each side.
    Rect want;  // screen pixels
  };
  // The parent covers (100, 100)-(500, 300).
  const std::vector<Case> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {50, 50}, {285, 175, 50, 50}},
      {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {460, 280, 40, 20}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 110, 380, 180}},
      {"stretched across, fixed height at the bottom",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 5},
       {0, 30},
       {100, 105, 400, 30}},
  };
  auto* parent = Box("parent", nullptr, {100, 100, 400, 200});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rt = engine::RectTransform::Create("child", parent->gameObject());
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.position);
    canvas_->Layout();
    ExpectRect(rt->worldRect(), c.want);
    engine::GameObject::DestroyImmediate(rt->gameObject());
  }
}

TEST_F(UiLayoutTest, StretchedChildrenFollowTheirParentAndDirectMovesBecomeTheAnchoredPosition) {
  auto* parent = Box("parent", nullptr, {0, 0, 400, 200});
  auto* child = engine::RectTransform::Create("child", parent->gameObject());
  child->Stretch();
  parent->SetSizeDelta({600, 300});
  // Read with no Layout call after the resize: a stretched child's rectangle must follow its
  // parent without one.
  ExpectRect(child->worldRect(), {0, 0, 600, 300});

  auto* dot = Box("dot", parent->gameObject(), {10, 10, 20, 20});
  dot->transform().Translate({5, 0});  // a tween or a drag moves the transform itself
  EXPECT_EQ(dot->anchoredPosition(), (Vector2{15, 10}));
  auto* other = Box("other", nullptr, {300, 300, 100, 100});
  dot->gameObject()->SetParent(other->gameObject());
  canvas_->Layout();
  SCOPED_TRACE("reparenting keeps the anchored position");
  // The anchored position (15, 10) now counts from the new parent's corner: 300 + 15 and 300 + 10.
  ExpectRect(dot->worldRect(), {315, 310, 20, 20});
}

TEST_F(UiLayoutTest, AGridPlacesActiveChildrenInRowsOfEqualCells) {
  auto* gridRt = Box("grid", nullptr, {0, 0, 300, 300});
  auto* grid = gridRt->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {50, 40};
  grid->spacing = {10, 5};
  // The two fives are the left and top padding, as the first cell shows: x is 5, and y is 300 - 5
  // - 40 = 255.
  grid->padding = {5, 0, 5, 0};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 5; ++i)
    cells.push_back(engine::RectTransform::Create("cell" + std::to_string(i), gridRt->gameObject()));
  cells[1]->gameObject()->SetActive(false);  // skipped
  canvas_->Layout();
  ExpectRect(cells[0]->worldRect(), {5, 255, 50, 40});
  // The third child takes the second slot because the inactive one leaves no gap: 5 + 50 + 10 =
  // 65. The next row lies a cell and a gap lower, 255 - 40 - 5 = 210.
  ExpectRect(cells[2]->worldRect(), {65, 255, 50, 40});
  ExpectRect(cells[3]->worldRect(), {5, 210, 50, 40});
  ExpectRect(cells[4]->worldRect(), {65, 210, 50, 40});
  int columns = 0, rows = 0;
  // Counts active children alone: four of them in two columns give 2 rows, where all five would
  // give 3.
  grid->GetGridSize(columns, rows);
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(rows, 2);
}

// A view of 400 onto content 1200 wide, scrolling sideways. The content's x runs from 0 at the
// near end to -800 at the far end, which the normalized position expresses as 0 to 1; each
// reported x is kept in positions_.
class ScrollViewTest : public testsupport::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto* view = Box("view", nullptr, {0, 0, 400, 200});
    view->gameObject()->AddComponent<engine::Image>();
    scroll_ = view->gameObject()->AddComponent<engine::ScrollRect>();
    content_ = Box("content", view->gameObject(), {0, 0, 1200, 200});
    scroll_->content = content_;
    scroll_->vertical = false;
    scroll_->onValueChanged.Add([this](Vector2 p) { positions_.push_back(p.x); });
  }
  engine::ScrollRect* scroll_ = nullptr;
  engine::RectTransform* content_ = nullptr;
  std::vector<float> positions_;
};

TEST_F(ScrollViewTest, ContentDraggedPastItsEndStretchesAndSnapsBack) {
  // The content starts at its near end, so the whole pull of 200 to the right goes past it.
  Press({100, 100});
  MoveTo({150, 100});
  MoveTo({300, 100});
  const float stretched = content_->anchoredPosition().x;
  EXPECT_GT(stretched, 0);
  EXPECT_LT(stretched, 190) << "the pull past the end is damped";
  Release({300, 100});
  engine_.StepFrames(120);
  EXPECT_NEAR(content_->anchoredPosition().x, 0, 0.01f);
  EXPECT_EQ(scroll_->velocity(), (Vector2{0, 0}));
  ASSERT_FALSE(positions_.empty());
  // The last value reported must match the resting place, so that listeners are not left with a
  // position from the middle of the snap back.
  EXPECT_NEAR(positions_.back(), 0, 1e-4f);
}

TEST_F(ScrollViewTest, AFlickCoastsOnSlowsDownAndComesToRestAtTheFarEnd) {
  Press({390, 100});
  MoveTo({370, 100});
  MoveTo({270, 100});
  MoveTo({170, 100});
  Release({170, 100});
  const float atRelease = content_->anchoredPosition().x;
  // Negative because the pointer was moving left, which carries the content towards its far end.
  EXPECT_LT(scroll_->velocity().x, -100);
  engine_.Step();
  EXPECT_LT(content_->anchoredPosition().x, atRelease) << "inertia carries it on";
  engine_.StepFrames(300);
  EXPECT_EQ(scroll_->velocity(), (Vector2{0, 0}));
  EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 1, 0.001f);

  // A velocity is set first so that the zero expected below can come only from placing the
  // content.
  scroll_->SetVelocity({5, 5});
  scroll_->SetHorizontalNormalizedPosition(0.25f);
  // A quarter of the 800 that can be scrolled, to the left.
  EXPECT_NEAR(content_->anchoredPosition().x, -200, 0.01f);
  EXPECT_EQ(scroll_->velocity().x, 0) << "placing the content stops it";
}

}  // namespace
