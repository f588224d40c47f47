/*
 * Snaps a horizontal scroll view to evenly spaced pages. Start computes the page positions and
 * subscribes to the view's events; DragBegin notes the starting page, and DragEnd or OnScrolling
 * calls EndScrolling once the view is slower than scrollSpeed. EndScrolling chooses the page and
 * sets up a timed move, which Update carries out before raising EndScrollingEvent. The flags
 * scrolling, LerpH, autoScrolling and scrollStarted keep these phases apart.
 */
#include "core/widgets/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/logging/Logger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace core {

void ScrollRectSnap::Start() {
  scroll = gameObject()->GetComponent<engine::ScrollRect>();
  if (scroll) scroll->inertia = true;
  // With fewer than two pages the spacing would divide by zero: one page, at the start.
  if (screens < 2)
    core::Logger::Log("pager \"" + gameObject()->name() + "\": " + std::to_string(screens) +
                      " page(s), so one page at the start");
  screens = std::max(screens, 1);
  // Five pages give a step of 0.25 and points at 0, 0.25, 0.5, 0.75 and 1.
  stepSize = screens > 1 ? 1.0f / static_cast<float>(screens - 1) : 0.0f;
  points.clear();
  for (int i = 0; i < screens; ++i) points.push_back(stepSize * static_cast<float>(i));
  if (scroll) {
    wiring_.push_back(scroll->onBeginDrag.Subscribe([this] { DragBegin(); }));
    wiring_.push_back(scroll->onEndDrag.Subscribe([this] { DragEnd(); }));
    wiring_.push_back(scroll->onValueChanged.Subscribe([this](engine::Vector2) { OnScrolling(); }));
  }
  // Settles the view on a page before any drag, and sets dragInit for the first one.
  EndScrolling(true);
}

float ScrollRectSnap::Position() {
  return scroll ? scroll->horizontalNormalizedPosition() : 0.0f;
}

// While gliding, a point counts only if it lies in the direction of travel or within a quarter
// step. With points 0, 0.5, 1 and f = 0.7, a negative direction rejects 0.5 (0.2 away, over 0.125)
// and takes 1. At the end of a drag the plain nearest wins; if no point qualifies the result is 0.
int ScrollRectSnap::FindNearest(float f, const std::vector<float>& points, int direction, bool isDragEnd) {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::infinity();
  const float quarter = points.size() >= 2 ? std::fabs(points[1] - points[0]) / 4 : 0.0f;
  for (size_t i = 0; i < points.size(); ++i) {
    const float d = std::fabs(points[i] - f);
    if (!(d < bestDistance)) continue;
    const bool ahead = points[i] > f && direction < 0;
    const bool behind = points[i] <= f && direction >= 0;
    if (ahead || behind || isDragEnd || d < quarter) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

// Ignores direction, unlike FindNearest. A tie keeps the lower page, and an empty list gives 0.
int ScrollRectSnap::NearestPage(float f, const std::vector<float>& points) {
  int best = 0;
  for (size_t i = 1; i < points.size(); ++i)
    if (std::fabs(points[i] - f) < std::fabs(points[best] - f)) best = static_cast<int>(i);
  return best;
}

void ScrollRectSnap::SetSelectedID(int page) {
  target = page;
  if (!scroll || points.empty()) return;
  // Replaces leftover velocity, so an earlier fling does not carry the view away from the page.
  scroll->SetVelocity({1, 1});
  scroll->SetHorizontalNormalizedPosition(points[std::clamp(page, 0, static_cast<int>(points.size()) - 1)]);
}

void ScrollRectSnap::DragBegin() {
  // EndScrolling sets dragInit again, so grabbing the view while it still glides keeps the page
  // the first drag began on.
  if (dragInit) {
    dragStartNearest = FindNearest(Position(), points, 0, true);
    dragInit = false;
  }
  StartScrollingEvent.Raise(target);
  LerpH = false;
  autoScrolling = false;
  scrolling = true;
  scrollStarted = true;
}

void ScrollRectSnap::DragEnd() {
  // A faster release is left to inertia; OnScrolling or Update ends it once it has slowed.
  if (scroll && std::fabs(scroll->velocity().x) < scrollSpeed) EndScrolling(true);
  scrolling = false;
}

void ScrollRectSnap::OnScrolling() {
  // Position changes during a drag or a snap are ignored, so a snap cannot start another one.
  if (autoScrolling || LerpH || scrolling || !scroll) return;
  if (std::fabs(scroll->velocity().x) < scrollSpeed && scrollStarted) EndScrolling(false);
}

void ScrollRectSnap::EndScrolling(bool dragEnd) {
  const engine::Vector2 velocity = scroll ? scroll->velocity() : engine::Vector2{};
  // A duration in seconds, despite the name: a glide ending at speed 20 snaps in 0.05 s, and from
  // 40 upwards in 0.1 s.
  snapSpeed = dragEnd ? 0.1f : std::min(std::fabs(velocity.x) / 400.0f, 0.1f);
  const float position = Position();
  int a = FindNearest(position, points, static_cast<int>(velocity.x), dragEnd);
  const float speedSquared = velocity.x * velocity.x + velocity.y * velocity.y;
  // A quick flick may end nearest to the page it began on. Above the cutoff speed it still turns
  // one page, forwards for negative x velocity, and the clamp holds it at the first and last page.
  if (a == dragStartNearest && speedSquared > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
    if (velocity.x < 0)
      a = dragStartNearest + 1;
    else if (velocity.x > 1)
      a = dragStartNearest - 1;
    a = std::clamp(a, 0, std::max(0, static_cast<int>(points.size()) - 1));
  }
  // A view pulled further past either end than this margin is not snapped here.
  if (scroll && scroll->horizontal && snapInH && !points.empty() && position > -10 * roundValue &&
      position < 1 + 10 * roundValue) {
    LerpH = autoScrolling = true;
    targetH = points[a];
    scroll->SetVelocity({1, 1});
    startNormalizedPosition = position;
    target = a;
    startTime = static_cast<float>(engine::Time::time());
    endTime = startTime + snapSpeed;
  }
  dragInit = true;
}

void ScrollRectSnap::Update() {
  if (!scroll) return;
  if (scrollStarted) ScrollingEvent.Raise(NearestPage(Position(), points));
  if (scrolling) return;
  if (LerpH) {
    const float now = static_cast<float>(engine::Time::time());
    const float span = endTime - startTime;
    // A zero duration counts as finished, which avoids dividing by zero.
    const float fraction = span > 0 ? std::clamp((now - startTime) / span, 0.0f, 1.0f) : 1.0f;
    const float position = startNormalizedPosition + (targetH - startNormalizedPosition) * fraction;
    scroll->SetHorizontalNormalizedPosition(position);
    if (std::fabs(position - targetH) < roundValue) {
      scroll->SetVelocity({1, 1});
      // autoScrolling stays set until the next DragBegin, so OnScrolling keeps ignoring position
      // changes after the snap.
      LerpH = false;
      scrollStarted = false;
      EndScrollingEvent.Raise(target);
    }
  }
  // Checks the speed each frame as well, so a glide can end without a further value change event.
  if (!scrolling && !LerpH && !autoScrolling && scrollStarted) DragEnd();
}

void ScrollRectSnap::Configure(const engine::LayoutFields& fields) {
  screens = fields.Int("screens", screens);
  scrollSpeed = fields.Float("scrollSpeed", scrollSpeed);
  inertiaCutoffMagnitude = fields.Float("inertiaCutoffMagnitude", inertiaCutoffMagnitude);
  snapInH = fields.Bool("snapInH", snapInH);
}

}  // namespace core
