#pragma once
// Reports how a run ends (for the command line's headless runs) and, for the perfect player,
// presses "play" as soon as the ball has appeared. Everything else around a run is the game
// screens': the in-game display's play button, the results screen's restart and menu buttons.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "gameplay/InputController.h"

namespace gameplay {

struct RunOutcome {
  bool finished = false;
  int32_t points = 0;
  int32_t coins = 0;
  float progress = 0;
  int32_t stars = 0;
  // "finished points=3 coins=1 progress=1.00 stars=0"
  std::string ToString() const;
};

class RunDirector : public engine::Component {
 public:
  bool startAtOnce = false;  // press play without waiting for a tap
  // Called once with the outcome when the run ends.
  std::function<void(const RunOutcome&)> onOutcome;

  std::optional<RunOutcome> outcome;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Subscription ended_;
};

}  // namespace gameplay
