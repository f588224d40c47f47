#pragma once
// A frame-rate counter: this frame's rate and the lowest rate of the current interval, each as
// "<prefix> <value with two decimals>", red below 30, yellow below 60, green from 60. A frame of
// no measurable length (a stepped clock standing still) changes nothing.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace devtools {

class FpsCounter2 : public engine::Component {
 public:
  std::string fpsText, minText;
  engine::Color fpsColor, minColor;
  float updateInterval = 1;  // seconds between resets of the minimum
  float timeLeft = 0;
  float minFps = 120;

  // One frame of `seconds`.
  void Tick(float seconds);
  // "{prefix} {value:F2}" and the value's colour.
  static std::string Format(const std::string& prefix, float value);
  static engine::Color ColorFor(float value);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace devtools
