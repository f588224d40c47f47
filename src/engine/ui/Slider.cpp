/*
 * Turns presses, drags and arrow keys into a value between two limits and shows it by moving the
 * anchors of a fill and a handle. Input ends up in SetValue, which limits the value, updates the
 * visuals and raises the change event. Pointer input gets there as a fraction of the range, arrow
 * keys as a step from the present value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Start() {
  UpdateVisuals();
}

// The limits are sorted first because std::clamp needs the lower one first, and maxValue may be
// the smaller.
float Slider::Clamp(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

// Compares after clamping and rounding, so pushing against an end raises no event. The visuals are
// already up to date when listeners run.
void Slider::SetValue(float v) {
  const float old = value_;
  SetValueWithoutNotify(v);
  if (value_ != old) onValueChanged.Raise(value_);
}

// Also works with the limits swapped: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25. Equal
// limits would divide by zero and give 0 instead.
float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

// Places the parts by anchors, so they follow a resized parent without a new call. At 0.3 the fill
// spans 0 to 0.3 with the handle at 0.3; reversed, it spans 0.7 to 1 with the handle at 0.7.
// Anchors across the slider's axis are kept.
void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int axis = horizontal() ? 0 : 1;
  auto along = [&](Vector2 v, float x) {
    if (axis == 0)
      v.x = x;
    else
      v.y = x;
    return v;
  };
  if (RectTransform* fill = fillRect.get()) {
    Vector2 mn = along(fill->anchorMin(), 0), mx = along(fill->anchorMax(), 1);
    mn = along(mn, reversed() ? 1 - n : 0);
    mx = along(mx, reversed() ? 1 : n);
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = reversed() ? 1 - n : n;
    handle->SetAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
  }
}

// The inverse of UpdateVisuals: anchors are fractions of the parent's rectangle, so the pointer is
// measured in that parent. With r.x at -100 and a width of 200, a local x of 50 gives 0.75, or
// 0.25 when reversed. An area without extent gives 0 before reversing.
void Slider::SetFromPointer(Vector2 p) {
  // Measured across the area the fill (or handle) moves in.
  RectTransform* area = RectTransform::Of(gameObject());
  if (RectTransform* fill = fillRect.get(); fill && fill->gameObject()->parent())
    area = RectTransform::Of(fill->gameObject()->parent());
  else if (RectTransform* handle = handleRect.get(); handle && handle->gameObject()->parent())
    area = RectTransform::Of(handle->gameObject()->parent());
  const Rect r = area->rect();
  const Vector2 local = area->transform().InverseTransformPoint(p);
  float n = horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  if (reversed()) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base goes first, so the focus and the pressed state are in place before listeners hear of
  // the new value.
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

// Keys along the slider's axis change the value and keep the focus here, even at an end; the
// others move the focus. A slider that is not interactable passes on every direction, so the focus
// can leave it.
void Slider::OnMove(AxisEventData& data) {
  if (!IsInteractable()) {
    Selectable::OnMove(data);
    return;
  }
  const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  const bool h = horizontal();
  // On a reversed slider the right key lowers the value, which moves the handle to the right all
  // the same.
  const float sign = reversed() ? -1.0f : 1.0f;
  if (h && data.moveDir == MoveDirection::Left)
    SetValue(value_ - step * sign);
  else if (h && data.moveDir == MoveDirection::Right)
    SetValue(value_ + step * sign);
  else if (!h && data.moveDir == MoveDirection::Down)
    SetValue(value_ - step * sign);
  else if (!h && data.moveDir == MoveDirection::Up)
    SetValue(value_ + step * sign);
  else
    Selectable::OnMove(data);
}

}  // namespace engine
