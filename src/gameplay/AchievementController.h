#pragma once
// The achievement tracker of the game scene: banks the run's jump counters into the save's
// lifetime counters and reports progress on the jump, climb, spike, play-count and stage
// achievements to the game platform; the character-collection achievements are checked when a
// character is added to the save and when the character screen opens. The thresholds of a
// family are the numbers in its achievements' names (platform::Achievements).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace gameplay {

class AchievementController : public engine::Component {
 public:
  ~AchievementController() override;

  // The numbers that follow the prefix's length in every achievement name containing it, in
  // declaration order ("Jump" gives 200 to 10000: "JumpUp100" leaves "Up100", no number).
  static std::vector<int32_t> AchievementsEnumToIntArray(std::string_view prefix);

  void Initialize();
  static void CheckForJumpI();
  static void CheckForJumpUpI();
  static void CheckForJumpOverSpikesI();
  // purchased: a character was just added (the collection steps go up by one); otherwise the
  // achievement of exactly the owned count is unlocked. Owning every character unlocks "GetAll".
  static void CheckForCharacterAcquisitionAchievements(bool purchased);

 private:
  void OnGameStarted();
  void OnGameEnded(bool success);
  void OnBallKilled();

  engine::Subscription initialized_, gameStarted_, gameEnded_, ballKilled_, laneChange_;
};

}  // namespace gameplay
