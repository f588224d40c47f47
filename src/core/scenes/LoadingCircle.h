#pragma once
// The spinner of loading screens and the waiting blocker: turns its object by 360/steps degrees
// every `delay` seconds of unscaled time, so it keeps turning while the game is paused.
//
// Layout entry: "steps", "delay".
#include <any>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Layouts.h"

namespace core {

class LoadingCircle : public engine::Component {
 public:
  int32_t steps = 12;
  float delay = 0.2f;
  double startTime = 0;
  float angle = 0;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void OnEnable() override;
  void Update() override;
};

// The loading scene's receiver of the hand-off, which it does not need.
class LoadingScene : public engine::Component {
 public:
  void OnLevelDataSet(const std::any&) {}

 protected:
  void Awake() override;
};

}  // namespace core
