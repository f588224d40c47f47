#pragma once
// The achievement tracker of the game scene: banks the run's jump counters into the save's
// lifetime counters and reports progress on the jump, climb, spike, play-count and stage
// achievements to the game platform.
#include <cstdint>
#include <span>

#include "engine/Component.h"
#include "engine/Event.h"

namespace gameplay {

class AchievementController : public engine::Component {
 public:
  static constexpr int32_t kJump[] = {200, 500, 1000, 5000, 10000};
  static constexpr int32_t kJumpUp[] = {100, 200, 500, 1000, 5000};
  static constexpr int32_t kJumpOverSpikes[] = {10, 20, 50, 100, 500};
  static constexpr int32_t kDieBySpikes[] = {50, 100, 200, 500, 1000};
  static constexpr int32_t kPlayGame[] = {50, 100, 200, 500, 1000};

  ~AchievementController() override;

  void Initialize();
  static void CheckForJumpI();
  static void CheckForJumpUpI();
  static void CheckForJumpOverSpikesI();

 private:
  void OnGameStarted();
  void OnGameEnded(bool success);
  void OnBallKilled();

  engine::Subscription initialized_, gameStarted_, gameEnded_, ballKilled_, laneChange_;
};

}  // namespace gameplay
