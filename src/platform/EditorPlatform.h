#pragma once
// The game platform of the authoring tool: always signed in, answers at once, keeps the last
// submitted score under "ALL_TIME_RECORD" in the settings store, and refuses achievements (with
// the error "EditorPlatform"). Main thread.
#include "platform/GamePlatform.h"

namespace platform {

class EditorPlatform : public GamePlatform {
 public:
  static constexpr const char* ALL_TIME_RECORD = "ALL_TIME_RECORD";

  void Login(Completion result) override;
  void Logout() override {}
  bool IsSignedIn() override { return true; }
  void GetLoggedInPlayer(PlayerCompletion result) override;
  void LoadPlayerData(const std::string& playerId, PlayerLoaded result) override;
  void ShowAllLeaderboards(LeaderboardData::TimeScope) override {}
  void ShowLeaderboard(const std::string&, LeaderboardData::TimeScope) override {}
  void ShowAllAchievements() override {}
  void LoadLeaderboardData(const std::string& leaderboardName, LeaderboardData::TimeScope timeScope,
                           bool friendsOnly, bool playerCeneterd, LeaderboardCompletion result) override;
  void SubmitScore(const std::string& leaderboardName, int64_t score, Completion result) override;
  void UnlockAchievent(const std::string& achievementName, Completion result) override;
  void IncrementAchievement(const std::string& achievementName, int32_t steps, int32_t achiMilestone,
                            Completion result) override;
  void RevealAchievement(const std::string&) override {}
};

}  // namespace platform
