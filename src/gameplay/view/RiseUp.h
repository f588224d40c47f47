#pragma once
// Slides the game view (the camera's object) away upwards when a screen opens over the game or
// the game is left, and brings it back from below when that screen closes. The camera stands
// still while it slides. When the wish flips while one movement runs, the newer movement wins.
// Screens reach it through RiseUp::Instance().
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace gameplay {

class RiseUp : public engine::Component {
 public:
  bool slide = false;         // the slide-away is on (also once parked up high)
  bool slideFromTop = false;  // the slide-back runs
  bool first = true;          // the resting position is still to be recorded
  engine::Vector2 originalPos;
  bool shoudBeVisible = true;

  static constexpr float kRiseHeight = 1000;

  static RiseUp* Instance();
  bool IsSliding() const { return slide || slideFromTop; }
  void SlideDown();
  void SlideUp();

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Task SlideAway(int movement);
  engine::Task SlideBack(int movement);

  int movement_ = 0;  // the newest movement; an older one still running stops at its next frame
};

}  // namespace gameplay
