/*
 * Drives the UI with simulated pointer input and checks which control answers. The shared
 * fixture's helpers build boxes and buttons and send presses, moves, releases and hovers at given
 * positions; listeners raise local counters, which the expectations then compare. Covered are the
 * choice between two overlapping buttons, the say that groups have over a button below them, the
 * drag that takes a press away from a button, and the cost in allocations of routing a settled
 * pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIButton.h"
#include "support/AllocationCount.h"
#include "support/UiFixture.h"

namespace {

using engine::Rect;
using engine::UIButton;
using engine::Vector2;

class UiInputTest : public testsupport::UiFixture {};

// Two buttons overlap at (150, 150); `lower` comes first in the tree, `upper` after it.
TEST_F(UiInputTest, AClickReachesTheTopmostElementThatCatchesThePointer) {
  struct Case {
    std::string name;
    std::function<void(UIButton* lower, UIButton* upper)> arrange;
    // Clicks expected on each button; 0 and 0 means the click was caught by a button that did not
    // act on it.
    int lowerClicks, upperClicks;
  };
  const std::vector<Case> cases = {
      {"later sibling is on top", [](auto*, auto*) {}, 0, 1},
      {"a graphic that ignores the pointer lets it through",
       [](auto*, UIButton* upper) { upper->GetComponent<engine::Image>()->raycastTarget = false; }, 1, 0},
      {"a group that blocks no rays lets it through",
       [](auto*, UIButton* upper) {
         // Takes the group's contents out of the search for the element under the pointer, so the
         // click falls through to `lower`.
         upper->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
       },
       1, 0},
      {"a switched-off button still covers the one below",
       [](auto*, UIButton* upper) { upper->SetInteractable(false); }, 0, 0},
      {"a group that forbids interaction disables what is inside",
       [](auto*, UIButton* upper) {
         // The group still blocks rays here, so `upper` catches the click and drops it: 0 and 0,
         // against 1 and 0 when the group lets rays through.
         upper->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
       },
       0, 0},
      {"sibling order decides, not creation order",
       [](auto*, UIButton* upper) { upper->gameObject()->SetSiblingIndex(0); }, 1, 0},
      {"a canvas sorted below loses to one above",
       [](auto*, UIButton* upper) {
         auto* low = engine::GameObject::Create("LowCanvas");
         // Sorts this canvas below the one that holds `lower`. The order of canvases outweighs the
         // order in the tree, so `upper` loses the click.
         low->AddComponent<engine::Canvas>()->sortingOrder = -1;
         upper->gameObject()->SetParent(low);
       },
       1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes span 100 to 200 and 120 to 220 on both axes, so (150, 150) lies in both.
    auto* lower = BoxWith<UIButton>("lower", nullptr, {100, 100, 100, 100});
    auto* upper = BoxWith<UIButton>("upper", nullptr, {120, 120, 100, 100});
    int lowerClicks = 0, upperClicks = 0;
    lower->onClick.Add([&] { ++lowerClicks; });
    upper->onClick.Add([&] { ++upperClicks; });
    c.arrange(lower, upper);
    Click({150, 150});
    EXPECT_EQ(lowerClicks, c.lowerClicks);
    EXPECT_EQ(upperClicks, c.upperClicks);
    // The listeners hold references to this iteration's counters, so the buttons must go before
    // the counters do. It also keeps them from covering the next case's pair.
    engine::GameObject::DestroyImmediate(lower->gameObject());
    engine::GameObject::DestroyImmediate(upper->gameObject());
    engine_.Step();
  }
}

// A control takes the groups above it from the tree's shape once and reads their fields at every
// ask: each change of a field, of the tree or of its components shows at the next ask.
TEST_F(UiInputTest, WhetherAControlCanBeUsedFollowsEveryChangeOfTheGroupsAboveIt) {
  auto* outer = Box("outer", nullptr, {0, 0, 400, 400});
  auto* inner = Box("inner", outer->gameObject(), {0, 0, 300, 300});
  auto* button = BoxWith<UIButton>("button", inner->gameObject(), {0, 0, 100, 100});
  EXPECT_TRUE(button->IsInteractable());
  // The button has already been asked once, so a group added now must make it look at its
  // ancestors again.
  auto* innerGroup = inner->gameObject()->AddComponent<engine::CanvasGroup>();
  innerGroup->interactable = false;
  EXPECT_FALSE(button->IsInteractable()) << "a group added";
  innerGroup->interactable = true;
  EXPECT_TRUE(button->IsInteractable()) << "its field";
  auto* outerGroup = outer->gameObject()->AddComponent<engine::CanvasGroup>();
  outerGroup->interactable = false;
  EXPECT_FALSE(button->IsInteractable()) << "a group further up";
  // The search upwards ends at the inner group, whose own interactable is true, so the outer
  // group's false no longer counts.
  innerGroup->ignoreParentGroups = true;
  EXPECT_TRUE(button->IsInteractable()) << "a group that starts afresh";
  // A disabled group loses its ignoreParentGroups along with its interactable, so the outer
  // group's false reaches the button again.
  innerGroup->SetEnabled(false);
  EXPECT_FALSE(button->IsInteractable()) << "that group switched off";
  button->gameObject()->SetParent(Box("other", nullptr, {0, 0, 50, 50})->gameObject(), false);
  EXPECT_TRUE(button->IsInteractable()) << "moved out from under them";
  button->gameObject()->SetParent(inner->gameObject(), false);
  EXPECT_FALSE(button->IsInteractable()) << "back under them";
  // Only the component is destroyed; the outer object stays, and the button keeps its place in the
  // tree.
  engine::GameObject::DestroyImmediate(outerGroup);
  EXPECT_TRUE(button->IsInteractable()) << "the group further up destroyed";
}

TEST_F(UiInputTest, AClickNeedsPressAndReleaseOnTheSameButtonAndListenersCanLeave) {
  auto* a = BoxWith<UIButton>("a", nullptr, {0, 0, 100, 100});
  auto* b = BoxWith<UIButton>("b", nullptr, {200, 0, 100, 100});
  int aClicks = 0, bClicks = 0;
  // Subscribe returns a handle through which the listener can be removed later; the one on b is
  // simply added, as it stays for the whole test.
  auto sub = a->onClick.Subscribe([&] { ++aClicks; });
  b->onClick.Add([&] { ++bClicks; });
  Press({50, 50});
  Release({250, 50});  // pressed on a, released on b: neither
  EXPECT_EQ(aClicks + bClicks, 0);
  Click({50, 50});
  EXPECT_EQ(aClicks, 1);
  sub.Reset();
  Click({50, 50});
  EXPECT_EQ(aClicks, 1) << "a removed listener hears nothing";
}

TEST_F(UiInputTest, ADragInsideAScrollViewCancelsTheButtonPressedAtItsStart) {
  auto* view = Box("view", nullptr, {0, 0, 400, 200});
  view->gameObject()->AddComponent<engine::Image>();
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  auto* content = Box("content", view->gameObject(), {0, 0, 1200, 200});
  // The content is 1200 wide in a view of 400, which leaves 800 to scroll sideways; with vertical
  // off, x is the axis that moves.
  scroll->content = content;
  scroll->vertical = false;
  auto* button = BoxWith<UIButton>("item", content->gameObject(), {10, 10, 100, 100});
  int clicks = 0, begins = 0, ends = 0;
  button->onClick.Add([&] { ++clicks; });
  scroll->onBeginDrag.Add([&] { ++begins; });
  scroll->onEndDrag.Add([&] { ++ends; });

  Press({50, 50});
  MoveTo({54, 50});  // under the drag threshold
  Release({54, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(begins, 0);

  // The pointer goes 60 to the left and the content follows it, so the button is still underneath
  // at the release. The click is missing because of the drag, not because the pointer left the
  // button.
  Press({60, 50});
  MoveTo({30, 50});
  MoveTo({0, 50});
  Release({0, 50});
  EXPECT_EQ(clicks, 1) << "the drag took the press";
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  // A loose bound: of the 60 travelled, more than 20 must have reached the content, which leaves
  // room for what the drag threshold may take up.
  EXPECT_LT(content->anchoredPosition().x, -20);
}

}  // namespace

namespace {

// The pointer is routed every frame (the canvases laid out, the element under it found, the
// hover path followed): resting or moving over a grid of buttons under a second canvas, a frame
// of it allocates nothing once the pointer has come to each element (entering one may start its
// transition).
TEST_F(UiInputTest, RoutingThePointerOverAGridAllocatesNothing) {
  auto* gridRt = Box("grid", nullptr, {100, 100, 600, 400});
  auto* grid = gridRt->gameObject()->AddComponent<engine::GridLayoutGroup>();
  // With a gap of 10, six cells take 590 of the 600 across and four rows take 390 of the 400 in
  // height, so all 24 fit.
  grid->cellSize = {90, 90};
  grid->spacing = {10, 10};
  for (int i = 0; i < 24; ++i)
    BoxWith<engine::UIButton>("cell" + std::to_string(i), gridRt->gameObject(), {0, 0, 90, 90});
  auto* over = engine::GameObject::Create("Over");
  over->AddComponent<engine::Canvas>()->sortingOrder = 5;
  BoxWith<engine::UIButton>("badge", over, {900, 600, 40, 40});
  for (const engine::Vector2 p : {engine::Vector2{150, 450}, engine::Vector2{910, 610}}) {
    for (int i = 0; i < 5; ++i) Hover(p);  // the element is entered
    // The first position repeats p, a pointer at rest; the other two move by (3, 2) each and stay
    // within the 40 by 40 badge or the 90 by 90 cell, so no new element is entered.
    for (const engine::Vector2 at : {p, p + engine::Vector2{3, 2}, p + engine::Vector2{6, 4}}) {
      // Declared outside the counter's scope so that the expectation runs after counting has
      // ended; what gtest allocates for itself is not measured.
      int count = 0;
      {
        testsupport::AllocationCount allocations;
        Hover(at);
        count = allocations.count();
      }
      EXPECT_EQ(count, 0) << "at " << at.x << "," << at.y;
    }
  }
}

}  // namespace
