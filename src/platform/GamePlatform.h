#pragma once
// The game platform: the service for sign-in, leaderboards and achievements that the plugin
// manager hands out (GooglePlayPlatform on a device, EditorPlatform in the authoring tool). Its
// operations answer through completions, on the main thread, at once or later; a completion may
// be empty, and the achievement tracker passes none. Leaderboards and achievements are named by
// the enumerators' names below; each platform maps a name to its service's identifier.
//
// Also the records the platform answers with (player, leaderboard scores) and the helpers over a
// leaderboard. Main thread.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace platform {

// The names of the values are the leaderboard names handed to SubmitScore.
enum class Leaderboards : int32_t { Attempts = 0, DailyChallengeRank = 1, CompletedLevels = 2 };
const char* LeaderboardName(Leaderboards board);
inline constexpr int kLeaderboardCount = 3;

// The 65 achievements; a value's name is its name on the platform, and the number in a name is
// the count that earns it (the achievement tracker reads its thresholds from the names).
// clang-format off
enum class Achievements : int32_t {
  Jump200, Jump500, Jump1000, Jump5000, Jump10000,
  DieBySpikes50, DieBySpikes100, DieBySpikes200, DieBySpikes500, DieBySpikes1000,
  JumpOverSpikes10, JumpOverSpikes20, JumpOverSpikes50, JumpOverSpikes100, JumpOverSpikes500,
  JumpUp100, JumpUp200, JumpUp500, JumpUp1000, JumpUp5000,
  PlayGame50, PlayGame100, PlayGame200, PlayGame500, PlayGame1000,
  Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7, Stage8, Stage9, Stage10, Stage11, Stage12,
  Stage13, Stage14, Stage15, Stage16, Stage17, Stage18, Stage19, Stage20, Stage21, Stage22, Stage23,
  Stage24, Stage25, Stage26, Stage27, Stage28, Stage29, Stage30, Stage31, Stage32, Stage33, Stage34,
  Stage35, Stage36,
  Get1, Get5, Get10, GetAll,
};
// clang-format on
inline constexpr int kAchievementCount = 65;
// Every name, in declaration order.
std::span<const char* const> AchievementNames();
const char* AchievementName(Achievements achievement);

class PlayerData {
 public:
  virtual ~PlayerData() = default;
  virtual std::string PlayerId() const = 0;
  virtual std::string Name() const = 0;
  // Answers with the player's picture, none when it cannot be had.
  virtual void LoadProfileImage(std::function<void(engine::TexturePtr)> result) = 0;
};

struct LeaderboardData {
  enum class TimeScope : int32_t { Today = 0, ThisWeek = 1, AllTime = 2 };

  struct Score {
    std::string playerId;
    int64_t value = 0;
    std::string formattedScore;
    std::chrono::sys_time<std::chrono::milliseconds> date{};  // 1970-01-01 00:00:00 UTC when unknown
  };

  struct Result {
    std::shared_ptr<LeaderboardData> leaderboard;  // none after a failure
    bool success = false;
    std::string error;

    explicit Result(std::shared_ptr<LeaderboardData> board) : leaderboard(std::move(board)), success(true) {}
    Result(std::shared_ptr<LeaderboardData> board, bool ok, std::string why)
        : leaderboard(std::move(board)), success(ok), error(std::move(why)) {}
  };

  std::vector<Score> scores;
};

class GamePlatform {
 public:
  struct AsyncResult {
    bool success = false;
    std::string error;
  };
  using Completion = std::function<void(const AsyncResult&)>;
  using PlayerCompletion = std::function<void(std::shared_ptr<PlayerData>)>;
  using PlayerLoaded = std::function<void(std::shared_ptr<PlayerData>, const std::string& error)>;
  using LeaderboardCompletion = std::function<void(const LeaderboardData::Result&)>;

  virtual ~GamePlatform() = default;

  virtual void Initialize() {}
  virtual void Login(Completion result) = 0;
  virtual void Logout() = 0;
  virtual bool IsSignedIn() = 0;
  virtual void GetLoggedInPlayer(PlayerCompletion result) = 0;
  virtual void LoadPlayerData(const std::string& playerId, PlayerLoaded result) = 0;
  virtual void ShowAllLeaderboards(LeaderboardData::TimeScope timeScope) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardName, LeaderboardData::TimeScope timeScope) = 0;
  virtual void ShowAllAchievements() = 0;
  virtual void LoadLeaderboardData(const std::string& leaderboardName, LeaderboardData::TimeScope timeScope,
                                   bool friendsOnly, bool playerCeneterd, LeaderboardCompletion result) = 0;
  virtual void SubmitScore(const std::string& leaderboardName, int64_t score, Completion result) = 0;
  virtual void UnlockAchievent(const std::string& achievementName, Completion result) = 0;
  virtual void IncrementAchievement(const std::string& achievementName, int32_t steps, int32_t achiMilestone,
                                    Completion result) = 0;
  virtual void RevealAchievement(const std::string& achievementName) = 0;

  // The first identifier given for a name stays.
  void AddLeaderboard(const std::string& leaderboardName, const std::string& leaderboardId);
  void AddAchievement(const std::string& achievementName, const std::string& achievementId);
  // The registered identifier; none (and a warning naming the name) for an unknown name.
  std::optional<std::string> GetLeaderboardId(const std::string& leaderboardName) const;
  std::optional<std::string> GetAchievementId(const std::string& achievementName) const;

 protected:
  std::map<std::string, std::string> leaderBoardNameToId;
  std::map<std::string, std::string> achievementNameToId;
};

class LeaderboardHelper {
 public:
  // A copy of the first score of the player; none when there is none.
  static std::optional<LeaderboardData::Score> FindScoreForPlayer(const LeaderboardData& leaderboard,
                                                                  const std::string& playerId);
  // Of the other players' scores: the highest at or below playerScore and the lowest at or above
  // it (the first in order among equals; none when there is none); playersBeaten gets every
  // other player whose score is below playerScore, in order.
  static std::array<std::optional<LeaderboardData::Score>, 2> FindNeighbouringScoreInLeaderboard(
      const LeaderboardData& leaderboard, const std::string& playerId, int64_t playerScore,
      std::vector<std::string>& playersBeaten);
};

}  // namespace platform
