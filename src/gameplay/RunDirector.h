#pragma once
// Stands in for the game screens around a run until they exist: takes the coin balance when the
// run is ready, passes a spent shield on as "shield used", presses "play" once the ball has
// appeared (at once, or at the player's first tap), and when the run ends reports the outcome;
// after that a tap replays the stage and the back key returns to the main menu. The in-game
// display and the results screen replace it.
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

class RunDirector : public engine::Component, public IInputListener {
 public:
  bool startAtOnce = false;  // press play without waiting for a tap
  // Called once with the outcome when the run ends.
  std::function<void(const RunOutcome&)> onOutcome;

  std::optional<RunOutcome> outcome;

  void InputOccured(InputEventType type) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  static void ShowStageBanner(class GameController& game);

  engine::Subscription ended_, initialized_, started_, shieldSpent_;
  bool startRequested_ = false;
  bool registered_ = false;
  bool leaving_ = false;
};

}  // namespace gameplay
