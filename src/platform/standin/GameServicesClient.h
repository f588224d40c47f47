#pragma once
// Stand-in for the game-services client that the Android game platform (GooglePlayPlatform) is
// shaped for: sign-in, the player's profile, leaderboards and achievements, all by the
// identifiers of the services' console. Each operation is answered later, on the main thread,
// through the listener's handlers (GooglePlayPlatform's), as the client's events are; the show
// operations open the service's own screens and answer nothing.
//
// The desktop implementation (DesktopGameServices) is installed unless a test installs its own.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The client's player record.
struct GameServicesPlayer {
  std::string playerId;
  std::string displayName;
  std::string hiResImageUrl;
};

// One entry of a leaderboard as the client loads it.
struct GameServicesScore {
  std::string playerId;
  int64_t value = 0;
  std::string formattedScore;
  int64_t writeTimestampMillis = 0;  // since 1970-01-01 00:00:00 UTC
};

// What the client reports of an accepted score.
struct GameServicesSubmission {
  std::string leaderboardId;
  std::string playerId;
  int64_t value = 0;
};

// Where the client's events go.
class GameServicesListener {
 public:
  virtual ~GameServicesListener() = default;
  virtual void OnAuthenticationSucceeded(const std::string& error) = 0;
  virtual void OnAuthenticationFailed(const std::string& error) = 0;
  virtual void OnUserSignedOut() = 0;
  virtual void OnPlayerLoaded(const std::optional<GameServicesPlayer>& player, const std::string& error) = 0;
  virtual void OnLoadScoresSucceeded(const std::vector<GameServicesScore>& scores) = 0;
  virtual void OnLoadScoresFailed(const std::string& leaderboardId, const std::string& error) = 0;
  virtual void OnAchievementUnlockSucceeded(const std::string& achievementId, bool newlyUnlocked) = 0;
  virtual void OnAchievementUnlockFailed(const std::string& achievementId, const std::string& error) = 0;
  virtual void OnSubmitSucceeded(const std::string& leaderboardId, const GameServicesSubmission& result) = 0;
  virtual void OnSubmitFailed(const std::string& leaderboardId, const std::string& error) = 0;
};

class GameServicesClient {
 public:
  virtual ~GameServicesClient() = default;

  // The events of every later call go there (as long as it lives).
  virtual void SetListener(std::weak_ptr<GameServicesListener> listener) = 0;
  // Answered by OnAuthenticationSucceeded or OnAuthenticationFailed.
  virtual void Authenticate() = 0;
  virtual bool IsAuthenticated() const = 0;
  // Answered by OnUserSignedOut.
  virtual void SignOut() = 0;
  // The signed-in player; none when nobody is signed in.
  virtual std::optional<GameServicesPlayer> CurrentPlayer() const = 0;
  // Answered by OnPlayerLoaded.
  virtual void LoadPlayer(const std::string& playerId) = 0;
  // timeSpan: 1 a day, 2 a week, 3 all time. Answered by OnLoadScoresSucceeded or -Failed.
  virtual void LoadScores(const std::string& leaderboardId, int timeSpan, bool friendsOnly,
                          bool playerCentered) = 0;
  // Answered by OnSubmitSucceeded or OnSubmitFailed.
  virtual void SubmitScore(const std::string& leaderboardId, int64_t score) = 0;
  // Both answered by OnAchievementUnlockSucceeded or -Failed; an incremental achievement is
  // unlocked once its steps reach totalSteps.
  virtual void UnlockAchievement(const std::string& achievementId) = 0;
  virtual void IncrementAchievement(const std::string& achievementId, int32_t steps, int32_t totalSteps) = 0;
  virtual void RevealAchievement(const std::string& achievementId) = 0;
  // The service's own screens; an empty id shows every leaderboard.
  virtual void ShowLeaderboards(const std::string& leaderboardId, int timeSpan) = 0;
  virtual void ShowAchievements() = 0;

  // The installed client, made (the desktop one) on first use.
  static std::shared_ptr<GameServicesClient> getInstance();
  // Installs another client (tests); nullptr makes the next getInstance make the desktop one.
  static void SetInstance(std::shared_ptr<GameServicesClient> client);
};

}  // namespace platform
