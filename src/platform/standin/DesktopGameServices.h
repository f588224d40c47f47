#pragma once
// The game-services client on the desktop. Without a player named it behaves as a device
// without a connection to the services: every call is answered after the publisher layer's
// delay with a failure ("offline"), sign-in included, so the game platform stores the sign-in
// as refused and no screen waits for ever. With a player named it signs that player in and keeps
// the services' records in the data folder, so the signed-in paths can be played and tested.
//   "GameServices.Player"     the player who signs in (id and display name); empty (the
//                             default): the offline device
//   "Publisher.AnswerFrames"  frames before each answer arrives (default 45, at least 1), the
//                             same delay as the publisher's layer
// Records: "gameservices.json" in the data folder, {"leaderboards": {id: {player: {"value",
// "time"}}}, "achievements": {player: {id: {"steps", "unlocked", "revealed"}}}}, written whole
// and atomically after every change; a leaderboard keeps each player's best score. A damaged
// file is kept aside (".damaged-<time>") and the records start empty. The show operations only
// log what they would show. Main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/standin/GameServicesClient.h"

namespace platform {

class DesktopGameServices : public GameServicesClient,
                            public std::enable_shared_from_this<DesktopGameServices> {
 public:
  static constexpr const char* playerSetting = "GameServices.Player";
  static constexpr const char* recordsFileName = "gameservices.json";
  static constexpr const char* offlineError = "offline";
  static constexpr const char* signedOutError = "not signed in";

  DesktopGameServices();

  void SetListener(std::weak_ptr<GameServicesListener> listener) override { listener_ = std::move(listener); }
  void Authenticate() override;
  bool IsAuthenticated() const override { return authenticated_; }
  void SignOut() override;
  std::optional<GameServicesPlayer> CurrentPlayer() const override;
  void LoadPlayer(const std::string& playerId) override;
  void LoadScores(const std::string& leaderboardId, int timeSpan, bool friendsOnly,
                  bool playerCentered) override;
  void SubmitScore(const std::string& leaderboardId, int64_t score) override;
  void UnlockAchievement(const std::string& achievementId) override;
  void IncrementAchievement(const std::string& achievementId, int32_t steps, int32_t totalSteps) override;
  void RevealAchievement(const std::string& achievementId) override;
  void ShowLeaderboards(const std::string& leaderboardId, int timeSpan) override;
  void ShowAchievements() override;

  // What the records hold (tests, and the show operations' lines).
  std::optional<int64_t> StoredScore(const std::string& leaderboardId, const std::string& playerId);
  struct AchievementState {
    int32_t steps = 0;
    bool unlocked = false;
    bool revealed = false;
  };
  std::optional<AchievementState> StoredAchievement(const std::string& playerId,
                                                    const std::string& achievementId);
  static std::filesystem::path RecordsFile();

 private:
  using Event = std::function<void(GameServicesListener&)>;
  // The event, after the delay, to the listener still alive then.
  void Answer(Event event);
  // Why a call of a signed-in path fails now; none when it may go on.
  std::optional<std::string> Refusal() const;
  nlohmann::json& Records();
  void WriteRecords();
  // The player's record of an achievement, made when missing.
  nlohmann::json& Achievement(const std::string& achievementId);

  std::weak_ptr<GameServicesListener> listener_;
  std::string player_;  // empty: offline
  bool authenticated_ = false;
  int answerFrames_ = 45;
  std::optional<nlohmann::json> records_;
};

}  // namespace platform
