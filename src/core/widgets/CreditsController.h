#pragma once
// The options screen's credits: the text scrolls from top to bottom in `speed` seconds of game
// time and starts again at the top; a finger on it takes over, and on release the run goes on
// from where the finger left the text.
//
// Layout entry: "scroll" (path of the scroll view), "speed".
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace core {

class CreditsController : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scroll;
  float speed = 12;
  double startTime = 0;
  double endTime = 0;
  bool onDrag = false;

  void ScrollInitializer();
  // The position the run has reached now: 1 at the top, 0 at the bottom.
  float CarculateScrollValue() const;
  // The time a run needs to reach the scroll view's current position.
  float CarculateScrollTime();
  void OnDragBegin();
  void OnDragEnd();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Subscription begin_, end_;
};

}  // namespace core
