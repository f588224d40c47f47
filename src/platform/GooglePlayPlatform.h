#pragma once
// The Android game platform over the game-services client (standin/GameServicesClient.h): it
// turns names into the console's identifiers, asks the client, and answers its callers when the
// client's events come back. Each operation that waits for an event parks its completion in the
// slot of its kind (login, player, leaderboard, achievement, score): at most one per slot, the
// last one handed over; an event answers the parked one and clears the slot. A completion that a
// newer call replaces is answered with failure first, so no caller waits for ever.
//
// The player's choice about signing in lives in the settings store under "GPG_Supressed": a
// sign-out or a failed sign-in store 1, a successful sign-in 0, and the start-up signs in by
// itself only while it is 0. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/GamePlatform.h"
#include "platform/standin/GameServicesClient.h"

namespace platform {

class GooglePlayPlayerData : public PlayerData {
 public:
  // How a profile picture is downloaded: the core's download helper, installed at start-up.
  // Empty: the picture is answered as none.
  static inline std::function<void(const std::string& url, std::function<void(engine::TexturePtr)> result)>
      downloadImage;

  explicit GooglePlayPlayerData(GameServicesPlayer info) : playerInfo(std::move(info)) {}
  std::string PlayerId() const override { return playerInfo.playerId; }
  std::string Name() const override { return playerInfo.displayName; }
  void LoadProfileImage(std::function<void(engine::TexturePtr)> result) override;

  GameServicesPlayer playerInfo;
};

class GooglePlayPlatform : public GamePlatform, public GameServicesListener {
 public:
  static constexpr const char* AutoSignInSupressedKey = "GPG_Supressed";
  static constexpr const char* replacedError = "replaced by a newer call";
  // Makes the scene object "Download Helper" that profile pictures are downloaded with (the
  // core's, installed at start-up; empty: none is made).
  static inline std::function<void()> createDownloadHelper;

  // A platform over the client, with the client's events connected to it.
  static std::shared_ptr<GooglePlayPlatform> Create(
      std::shared_ptr<GameServicesClient> client = GameServicesClient::getInstance());
  explicit GooglePlayPlatform(std::shared_ptr<GameServicesClient> client) : client_(std::move(client)) {}

  void Initialize() override;
  void Login(Completion result) override;
  void Logout() override;
  bool IsSignedIn() override;
  void GetLoggedInPlayer(PlayerCompletion result) override;
  void LoadPlayerData(const std::string& playerId, PlayerLoaded result) override;
  void ShowAllLeaderboards(LeaderboardData::TimeScope timeScope) override;
  void ShowLeaderboard(const std::string& leaderboardName, LeaderboardData::TimeScope timeScope) override;
  void ShowAllAchievements() override;
  void LoadLeaderboardData(const std::string& leaderboardName, LeaderboardData::TimeScope timeScope,
                           bool friendsOnly, bool playerCeneterd, LeaderboardCompletion result) override;
  void SubmitScore(const std::string& leaderboardName, int64_t score, Completion result) override;
  void UnlockAchievent(const std::string& achievementName, Completion result) override;
  void IncrementAchievement(const std::string& achievementName, int32_t steps, int32_t achiMilestone,
                            Completion result) override;
  void RevealAchievement(const std::string& achievementName) override;

  bool IsAutoSignInSupressed();
  // The services' time span of a scope: Today 1, ThisWeek 2, AllTime (and anything else) 3.
  static int TimeSpan(LeaderboardData::TimeScope timeScope);
  // A leaderboard of the client's entries, in their order.
  static std::shared_ptr<LeaderboardData> BuildLeaderboard(const std::vector<GameServicesScore>& scores);

  // ---- the client's events ----
  void OnAuthenticationSucceeded(const std::string& error) override;
  void OnAuthenticationFailed(const std::string& error) override;
  void OnUserSignedOut() override;
  void OnPlayerLoaded(const std::optional<GameServicesPlayer>& player, const std::string& error) override;
  void OnLoadScoresSucceeded(const std::vector<GameServicesScore>& scores) override;
  void OnLoadScoresFailed(const std::string& leaderboardId, const std::string& error) override;
  void OnAchievementUnlockSucceeded(const std::string& achievementId, bool newlyUnlocked) override;
  void OnAchievementUnlockFailed(const std::string& achievementId, const std::string& error) override;
  void OnSubmitSucceeded(const std::string& leaderboardId, const GameServicesSubmission& result) override;
  void OnSubmitFailed(const std::string& leaderboardId, const std::string& error) override;

  // The parked completions (tests look at which are waiting).
  Completion loginResult;
  PlayerLoaded playerLoadedResult;
  LeaderboardCompletion leaderboardResult;
  Completion unlockAchievementResult;
  Completion submitScoreResult;

 private:
  static void StoreSupressed(int value);

  std::shared_ptr<GameServicesClient> client_;
};

}  // namespace platform
