#pragma once
// A spinner: turns its object clockwise by 360/steps degrees every `delay` seconds of unscaled
// time, so it keeps turning while the game is paused. The loading screens, the waiting blocker
// and the cross-promotion panel show it.
//
// Layout entry "LoadingCircle": "steps", "delay".
#include <cstdint>

#include "engine/Component.h"

namespace engine {

class LayoutFields;

class LoadingCircle : public Component {
 public:
  int32_t steps = 12;
  float delay = 0.2f;
  double startTime = 0;  // unscaled seconds
  float angle = 0;       // degrees a step

  void Configure(const LayoutFields& fields);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
