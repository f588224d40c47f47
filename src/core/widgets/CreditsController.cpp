/*
 * Derives the scroll position from the time elapsed between startTime and endTime, so no per-step
 * movement is accumulated. A drag suspends FixedUpdate, and its end shifts both times to match
 * where the text was left.
 */
#include "core/widgets/CreditsController.h"

#include <algorithm>

#include "engine/Time.h"

namespace core {
namespace {
double Now() {
  return engine::Time::fixedTime();
}
}  // namespace

void CreditsController::Start() {
  if (scroll) {
    begin_ = scroll->onBeginDrag.Subscribe([this] { OnDragBegin(); });
    end_ = scroll->onEndDrag.Subscribe([this] { OnDragEnd(); });
  }
  ScrollInitializer();
}

void CreditsController::OnDestroy() {
  begin_.Reset();
  end_.Reset();
}

void CreditsController::ScrollInitializer() {
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
  startTime = Now();
  endTime = startTime + speed;
}

float CreditsController::CarculateScrollValue() const {
  const double span = endTime - startTime;
  // An empty span counts as finished, which avoids dividing by zero. With speed 12, 3 seconds in
  // gives a fraction of 0.25 and a position of 0.75.
  const double fraction = span > 0 ? std::clamp((Now() - startTime) / span, 0.0, 1.0) : 1.0;
  return static_cast<float>(1 - fraction);
}

float CreditsController::CarculateScrollTime() {
  const float position = scroll ? scroll->verticalNormalizedPosition() : CarculateScrollValue();
  // The inverse of CarculateScrollValue: position 0.75 at speed 12 gives 3 seconds.
  return speed - speed * position;
}

void CreditsController::FixedUpdate() {
  if (onDrag) return;
  const float position = CarculateScrollValue();
  if (scroll) scroll->SetVerticalNormalizedPosition(position);
  if (position <= 0.01f) ScrollInitializer();
}

void CreditsController::OnDragBegin() {
  onDrag = true;
}

void CreditsController::OnDragEnd() {
  const float e = CarculateScrollTime();
  onDrag = false;
  // Back-dating the start makes the next FixedUpdate continue from the released position.
  startTime = Now() - e;
  endTime = startTime + speed;
}

void CreditsController::Configure(const engine::LayoutFields& fields) {
  if (auto* s = fields.Get<engine::ScrollRect>("scroll")) scroll = s;
  speed = fields.Float("speed", speed);
}

}  // namespace core
