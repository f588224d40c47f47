/*
 * Measures the content and the view as two boxes in the view's own space and moves the content so
 * that its box keeps covering the view's. A drag notes where the pointer and the content started,
 * then places the content by the pointer's travel since. LateUpdate settles the content when no
 * drag is on, samples its speed while one is, and raises the change event last. The normalised
 * position is read from and written through the same boxes, so UpdateBounds has to run before code
 * that relies on them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// How far past its end the content may show when dragged overStretching past it. The result keeps
// the sign and grows ever more slowly, staying below the view's size: 100 past the end of a 200
// view gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// One step of a critically damped spring towards the target, with the speed carried between calls
// in velocity. The floor on smoothTime keeps the division below finite.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float originalTo = target;
  target = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // The step reached or passed the target: land on it and drop the speed, so the spring does not
  // swing to the other side.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

float& At(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::View() {
  return viewport ? viewport.get() : RectTransform::Of(gameObject());
}

// Refreshes both boxes. The content's corners go through canvas space into the view's space, so
// scale or rotation between the two is accounted for.
void ScrollRect::UpdateBounds() {
  RectTransform* view = View();
  const Rect vr = view->rect();
  viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
  RectTransform* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Vector2 corners[4];
  c->GetWorldCorners(corners);
  Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, mx{-mn.x, -mn.y};
  for (auto& p : corners) {
    const Vector2 local = view->transform().InverseTransformPoint(p);
    mn = {std::min(mn.x, local.x), std::min(mn.y, local.y)};
    mx = {std::max(mx.x, local.x), std::max(mx.y, local.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = mx - mn;
  Vector2 centre = (mn + mx) / 2;
  const Vector2 excess = viewBounds_.size() - size;
  const Vector2 pivot = c->pivot();
  // The spare room goes to the side away from the pivot. A content 40 wide at 0 to 40 in a view of
  // 0 to 100 with pivot.x 0 has its centre moved from 20 to 50, giving a box of 0 to 100 whose
  // left edge has not moved.
  if (excess.x > 0) {
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = {centre - size / 2, centre + size / 2};
}

// The correction that makes the content cover the view again after a move by delta, or zero where
// no gap opens. With the view at 0 to 100 and the content at 0 to 300, a delta.x of 20 leaves a
// gap of 20 on the left and returns -20. Since UpdateBounds makes the content at least view-sized,
// a gap can open at one end of an axis but not at both; the small tolerance ignores rounding.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    const float maxOffset = viewBounds_.max.x - mx.x, minOffset = viewBounds_.min.x - mn.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    const float maxOffset = viewBounds_.max.y - mx.y, minOffset = viewBounds_.min.y - mn.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// An axis that is switched off keeps its present position, whatever the caller computed for it.
// The bounds are measured again after a move so that later steps in the same frame see the new
// place.
void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// Stops the coasting, so content that was still moving does not carry its old speed into the new
// drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  pointerStartLocal_ = View()->transform().InverseTransformPoint(data.position);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
  onBeginDrag.Raise();
}

// Works from the positions noted in OnBeginDrag rather than adding up small moves, so the
// resistance past an end does not build up from event to event and the content returns with the
// pointer.
void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  const Vector2 local = View()->transform().InverseTransformPoint(data.position);
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds describe the content where it is now, so the delta is taken from its current
  // position, not from the drag's start.
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The full offset has just put the content back at its end; this gives part of the overshoot
    // back as visible stretch.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentPosition(position);
}

// The speed gathered during the drag is left in place for LateUpdate to coast on.
void ScrollRect::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Raise();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({0, 0});
  // Runs while there is a gap to close or speed left. A dt of zero is skipped because the speeds
  // here are per second.
  if (!dragging_ && (!(offset == Vector2{0, 0}) || !(velocity_ == Vector2{0, 0})) && dt > 0) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The pull back to an end works with inertia off too, and takes over the remaining speed so
      // that the coasting runs smoothly into it.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) =
            SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
        // Speeds under one unit per second count as rest; otherwise the content would creep on for
        // a long time and keep raising the change event.
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowing independent of the frame rate: at 0.135, a
        // speed of 1000 is down to 135 after one second.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    // The bounds still belong to the position before this step, so the whole step is passed as the
    // delta and the overshoot is taken off before the content moves.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentPosition(position);
  }
  // Blends the speed since the last frame into the running one, with a weight of 0.2 at a dt of
  // 0.02. A pointer held still before release thus lets the speed fade instead of flinging the
  // content.
  if (dragging_ && inertia && dt > 0) {
    const Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  const Vector2 now = c->anchoredPosition();
  // The first pass records the state without raising the event. A resized view or content counts
  // as a change too, since it shifts the normalised position.
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(now == prevPosition_)) {
    if (hasPrev_) onValueChanged.Raise(normalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = now;
    hasPrev_ = true;
  }
}

// The part of the hidden length that lies before the view: a view of 0 to 100 over a content of
// -50 to 250 gives 50 / 200 = 0.25.
float ScrollRect::NormalizedAxis(int axis) {
  UpdateBounds();
  const float contentSize = At(contentBounds_.size(), axis), viewSize = At(viewBounds_.size(), axis);
  // Nothing is hidden, so there is no range to divide by; the answer falls to one of the two ends.
  if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f)
    return At(viewBounds_.min, axis) > At(contentBounds_.min, axis) ? 1.0f : 0.0f;
  return (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / (contentSize - viewSize);
}

// The reverse of NormalizedAxis: with 200 hidden and the view starting at 0, a value of 0.25 wants
// the content's box to start at -50. The value is not clamped, and the horizontal and vertical
// switches are not consulted.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  const float wantedMin = At(viewBounds_.min, axis) - value * hidden;
  // The content's own position moves by what its bounds must move, in the view's units.
  Vector2 local = c->transform().localPosition();
  const float target = At(local, axis) + wantedMin - At(contentBounds_.min, axis);
  // A smaller difference leaves both position and speed alone, so writing back the value just read
  // does not stop the coasting.
  if (std::fabs(At(local, axis) - target) > 0.01f) {
    At(local, axis) = target;
    c->transform().SetLocalPosition(local);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() {
  return {NormalizedAxis(0), NormalizedAxis(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedAxis(p.x, 0);
  SetNormalizedAxis(p.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
  return NormalizedAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  SetNormalizedAxis(v, 0);
}
float ScrollRect::verticalNormalizedPosition() {
  return NormalizedAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalizedAxis(v, 1);
}

}  // namespace engine
