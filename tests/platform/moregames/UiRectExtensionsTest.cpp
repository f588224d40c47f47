// Sizing and placing a rectangle by its sides, and the anchor override that uses them: a size
// change keeps the pivot where it is, each placement moves only the coordinate it names.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/moregames/OverrideAnchor.h"
#include "platform/moregames/UiRectExtensions.h"

namespace {
using engine::Vector2;
using VornakMoreGames::UiRectExtensions;

class UiRectExtensionsTest : public ::testing::Test {
 protected:
  // Parents the new rectangle to the fixture's canvas. Position goes in last, once pivot and size
  // are fixed, so each rectangle starts with its pivot at `at`.
  engine::RectTransform* Rect(const char* name, Vector2 pivot, Vector2 size, Vector2 at) {
    auto* rect = engine::RectTransform::Create(name, canvas);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->transform().SetPosition(at);
    return rect;
  }
  // The engine must be declared before the canvas: members are initialised in this order, and the
  // canvas initialiser already creates a game object.
  engine::Engine engine{engine::EngineOptions{.render = false}};
  engine::GameObject* canvas = [] {
    auto* o = engine::GameObject::Create("Canvas");
    o->AddComponent<engine::Canvas>();
    return o;
  }();
};

TEST_F(UiRectExtensionsTest, SidesAndCornersGoWhereTheyAreTold) {
  const Vector2 p{500, 300};
  const struct {
    const char* name;
    void (*place)(engine::RectTransform&, Vector2);
    // The left edge lies 0.25 * 200 = 50 before the pivot and the right edge 150 after it, so x =
    // 500 gives 550 for left and 350 for right. Half the height is 50, and y grows upwards: bottom
    // at 300 gives 350, top gives 250. A 0 marks a coordinate the call must leave alone.
    Vector2 expected;  // the position of a 200 x 100 rectangle with its pivot at (0.25, 0.5), from (0, 0)
  } cases[] = {
      {"bottom", UiRectExtensions::SetBottomPosition, {0, 350}},
      {"top", UiRectExtensions::SetTopPosition, {0, 250}},
      {"left", UiRectExtensions::SetLeftPosition, {550, 0}},
      {"right", UiRectExtensions::SetRightPosition, {350, 0}},
      {"left bottom", UiRectExtensions::SetLeftBottomPosition, {550, 350}},
      {"left top", UiRectExtensions::SetLeftTopPosition, {550, 250}},
      {"right bottom", UiRectExtensions::SetRightBottomPosition, {350, 350}},
      {"right top", UiRectExtensions::SetRightTopPosition, {350, 250}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh rectangle for each case, so a move made by one setter can't hide in the expectation
    // of the next.
    auto* rect = Rect(c.name, {0.25f, 0.5f}, {200, 100}, {0, 0});
    c.place(*rect, p);
    EXPECT_NEAR(rect->transform().position().x, c.expected.x, 1e-3);
    EXPECT_NEAR(rect->transform().position().y, c.expected.y, 1e-3);
  }
  // The start is off the origin on both axes, so a resize that reset the position would show.
  auto* rect = Rect("sized", {0.25f, 0.5f}, {200, 100}, {40, 60});
  UiRectExtensions::SetSize(*rect, {400, 300});
  EXPECT_NEAR(UiRectExtensions::GetWidth(*rect), 400, 1e-3);
  EXPECT_NEAR(UiRectExtensions::GetHeight(*rect), 300, 1e-3);
  EXPECT_NEAR(rect->transform().position().x, 40, 1e-3) << "the pivot stays";
  EXPECT_NEAR(rect->transform().position().y, 60, 1e-3);
}

TEST_F(UiRectExtensionsTest, AnOverrideSpansItsMarkersAndTakesItsPlace) {
  auto* top = Rect("top", {0.5f, 0.5f}, {1, 1}, {0, 400});
  auto* bottom = Rect("bottom", {0.5f, 0.5f}, {1, 1}, {0, 100});
  auto* target = Rect("target", {0.5f, 0.5f}, {1, 1}, {700, 500});
  auto* rect = Rect("pinned", {0.5f, 0.5f}, {120, 50}, {0, 0});
  auto* anchor = rect->gameObject()->AddComponent<VornakMoreGames::OverrideAnchor>();
  // Only top and bottom are set; the left and right markers stay empty, which leaves the width to
  // the rectangle itself.
  anchor->anchorBox.top = engine::Ref<engine::RectTransform>(top);
  anchor->anchorBox.buttom = engine::Ref<engine::RectTransform>(bottom);
  anchor->anchorBox.anchorSetting = {engine::Ref<engine::RectTransform>(target),
                                     VornakMoreGames::AnchorType::RightTop};
  anchor->ApplyAnchorSettings();
  // 400 - 100 = 300, measured between the markers' positions; their own size of 1 is far above the
  // tolerance and doesn't count.
  EXPECT_NEAR(UiRectExtensions::GetHeight(*rect), 300, 1e-3) << "from the bottom marker to the top one";
  EXPECT_NEAR(UiRectExtensions::GetWidth(*rect), 120, 1e-3) << "no left and right: the width stays";
  // The right edge sits at 700, so the centred pivot is 120 / 2 = 60 to its left.
  EXPECT_NEAR(rect->transform().position().x, 640, 1e-3);
  // The top edge sits at 500 and the new height counts: 500 - 300 / 2 = 350. Placing with the old
  // height of 50 would give 475, so the size has to be settled before the place.
  EXPECT_NEAR(rect->transform().position().y, 350, 1e-3);
}

}  // namespace
