/*
 * Carries each request from a name to the client and back. An operation with an answer parks its
 * completion first, then looks up the identifier and calls the client; the matching event handler
 * later takes the completion out and calls it. An unknown name or an absent client goes straight
 * to the same failure handler, so score, leaderboard and achievement requests have one way out.
 * The account handlers also store the sign-in choice, whether or not a completion is waiting.
 */
#include "platform/GooglePlayPlatform.h"

#include <utility>

#include "core/logging/Logger.h"
#include "engine/Settings.h"

namespace platform {
namespace {
// These two texts are also the answer when there is no client, so they do not prove that the name
// was unknown.
constexpr const char* kNoLeaderboard = "no such leaderboard";
constexpr const char* kNoAchievement = "no such achievement";

// Takes the parked completion out of its slot, so that an answer that parks again is kept.
template <class F>
F Take(F& slot) {
  // The exchange leaves the slot definitely empty; after a plain move a std::function's state is
  // unspecified, and the slot could still test as filled.
  return std::exchange(slot, F{});
}

// Parks `next` in the slot; the one it replaces is told it failed.
void Park(GamePlatform::Completion& slot, GamePlatform::Completion next) {
  // The slot already holds the new completion when the old one is told, so a callback that starts
  // another request finds a consistent slot. An empty completion replaces too: the earlier caller
  // is failed and the slot is left empty.
  if (auto replaced = std::exchange(slot, std::move(next)))
    replaced({false, GooglePlayPlatform::replacedError});
}
void Park(GamePlatform::PlayerLoaded& slot, GamePlatform::PlayerLoaded next) {
  if (auto replaced = std::exchange(slot, std::move(next)))
    replaced(nullptr, GooglePlayPlatform::replacedError);
}
void Park(GamePlatform::LeaderboardCompletion& slot, GamePlatform::LeaderboardCompletion next) {
  if (auto replaced = std::exchange(slot, std::move(next)))
    replaced(LeaderboardData::Result(nullptr, false, GooglePlayPlatform::replacedError));
}
}  // namespace

// With a downloader installed, the callback is handed over to it, even an empty one; otherwise it
// is answered here with no picture.
void GooglePlayPlayerData::LoadProfileImage(std::function<void(engine::TexturePtr)> result) {
  core::Logger::Log("Avatar url:" + playerInfo.hiResImageUrl);
  core::Logger::Log("Profilkép letöltése az internetről");
  if (downloadImage)
    downloadImage(playerInfo.hiResImageUrl, std::move(result));
  else if (result)
    result(nullptr);
}

// The listener is connected here because the client is given a shared pointer, which does not
// exist yet inside the constructor. A platform built by the constructor alone is not connected to
// the client's events.
std::shared_ptr<GooglePlayPlatform> GooglePlayPlatform::Create(std::shared_ptr<GameServicesClient> client) {
  auto platform = std::make_shared<GooglePlayPlatform>(std::move(client));
  if (platform->client_) platform->client_->SetListener(platform);
  return platform;
}

void GooglePlayPlatform::Initialize() {
  if (createDownloadHelper) createDownloadHelper();
}

void GooglePlayPlatform::StoreSupressed(int value) {
  engine::Settings::SetInt(AutoSignInSupressedKey, value);
  engine::Settings::SaveSoon();
}

bool GooglePlayPlatform::IsAutoSignInSupressed() {
  // A key never written reads as 0, so a first start is not suppressed.
  const bool supressed = engine::Settings::GetInt(AutoSignInSupressedKey, 0) != 0;
  core::Logger::Log(std::string("Google Play Auto Sign In Supressed: ") + (supressed ? "True" : "False"));
  return supressed;
}

// ---- the account ----

bool GooglePlayPlatform::IsSignedIn() {
  return client_ && client_->IsAuthenticated();
}

void GooglePlayPlatform::Login(Completion result) {
  // Already signed in: no event will come, so the answer is given here and an earlier suppression
  // is lifted.
  if (IsSignedIn()) {
    StoreSupressed(0);
    if (result) result({true, ""});
    return;
  }
  // Parked before the client is asked, so that an answer arriving during Authenticate still finds
  // it.
  Park(loginResult, std::move(result));
  if (client_) client_->Authenticate();
}

void GooglePlayPlatform::Logout() {
  // Stored before the client is called and even without one, so the choice to stay signed out does
  // not depend on the sign-out event.
  StoreSupressed(1);
  if (client_) client_->SignOut();
}

void GooglePlayPlatform::OnAuthenticationSucceeded(const std::string&) {
  StoreSupressed(0);
  if (auto parked = Take(loginResult)) parked({true, ""});
}

void GooglePlayPlatform::OnAuthenticationFailed(const std::string& error) {
  StoreSupressed(1);
  if (auto parked = Take(loginResult)) parked({false, error});
}

// No completion belongs to a sign-out, so only the stored choice changes; after Logout this writes
// the same 1 again.
void GooglePlayPlatform::OnUserSignedOut() {
  StoreSupressed(1);
  core::Logger::Log("User Signed Out Event received");
}

// ---- the player ----

void GooglePlayPlatform::GetLoggedInPlayer(PlayerCompletion result) {
  if (!result) return;
  auto player = client_ ? client_->CurrentPlayer() : std::nullopt;
  // Null means either no client or no current player; the caller cannot tell which.
  result(player ? std::make_shared<GooglePlayPlayerData>(*player) : nullptr);
}

void GooglePlayPlatform::LoadPlayerData(const std::string& playerId, PlayerLoaded result) {
  Park(playerLoadedResult, std::move(result));
  if (client_) client_->LoadPlayer(playerId);
}

void GooglePlayPlatform::OnPlayerLoaded(const std::optional<GameServicesPlayer>& player,
                                        const std::string& error) {
  auto parked = Take(playerLoadedResult);
  if (!parked) return;
  // A player decides the outcome: when one is given, any error text with it is dropped.
  if (player)
    parked(std::make_shared<GooglePlayPlayerData>(*player), "");
  else
    parked(nullptr, error);
}

// ---- leaderboards ----

int GooglePlayPlatform::TimeSpan(LeaderboardData::TimeScope timeScope) {
  // The enumerators count from 0 and the spans from 1, so a scope cannot be passed on as its own
  // number.
  switch (timeScope) {
    case LeaderboardData::TimeScope::Today:
      return 1;
    case LeaderboardData::TimeScope::ThisWeek:
      return 2;
    default:
      return 3;
  }
}

void GooglePlayPlatform::ShowAllLeaderboards(LeaderboardData::TimeScope timeScope) {
  if (client_) client_->ShowLeaderboards("", TimeSpan(timeScope));
}

void GooglePlayPlatform::ShowLeaderboard(const std::string& leaderboardName,
                                         LeaderboardData::TimeScope timeScope) {
  // The lookup comes before the client test, so an unknown name is logged even when there is no
  // client. Nothing is shown in either case.
  if (auto id = GetLeaderboardId(leaderboardName); id && client_)
    client_->ShowLeaderboards(*id, TimeSpan(timeScope));
}

void GooglePlayPlatform::LoadLeaderboardData(const std::string& leaderboardName,
                                             LeaderboardData::TimeScope timeScope, bool friendsOnly,
                                             bool playerCeneterd, LeaderboardCompletion result) {
  // Must come before the checks below: the failure handler answers whatever is in the slot, so
  // parking later would leave this caller unanswered on an unknown name.
  Park(leaderboardResult, std::move(result));
  auto id = GetLeaderboardId(leaderboardName);
  if (!id || !client_) {
    OnLoadScoresFailed("", kNoLeaderboard);
    return;
  }
  client_->LoadScores(*id, TimeSpan(timeScope), friendsOnly, playerCeneterd);
}

// Timestamps are read as milliseconds since 1970-01-01 UTC, so 0 gives the date that stands for
// unknown and 86400000 gives 1970-01-02.
std::shared_ptr<LeaderboardData> GooglePlayPlatform::BuildLeaderboard(
    const std::vector<GameServicesScore>& scores) {
  auto board = std::make_shared<LeaderboardData>();
  for (const auto& entry : scores)
    board->scores.push_back({entry.playerId, entry.value, entry.formattedScore,
                             std::chrono::sys_time<std::chrono::milliseconds>(
                                 std::chrono::milliseconds(entry.writeTimestampMillis))});
  return board;
}

void GooglePlayPlatform::OnLoadScoresSucceeded(const std::vector<GameServicesScore>& scores) {
  if (auto parked = Take(leaderboardResult)) parked(LeaderboardData::Result(BuildLeaderboard(scores)));
}

void GooglePlayPlatform::OnLoadScoresFailed(const std::string&, const std::string& error) {
  if (auto parked = Take(leaderboardResult)) parked(LeaderboardData::Result(nullptr, false, error));
}

void GooglePlayPlatform::SubmitScore(const std::string& leaderboardName, int64_t score, Completion result) {
  // The same order as for loading a board: park, look up, then either fail through the handler or
  // ask the client.
  Park(submitScoreResult, std::move(result));
  auto id = GetLeaderboardId(leaderboardName);
  if (!id || !client_) {
    OnSubmitFailed("", kNoLeaderboard);
    return;
  }
  client_->SubmitScore(*id, score);
}

void GooglePlayPlatform::OnSubmitSucceeded(const std::string&, const GameServicesSubmission&) {
  if (auto parked = Take(submitScoreResult)) parked({true, ""});
}

void GooglePlayPlatform::OnSubmitFailed(const std::string&, const std::string& error) {
  if (auto parked = Take(submitScoreResult)) parked({false, error});
}

// ---- achievements ----

void GooglePlayPlatform::ShowAllAchievements() {
  if (client_) client_->ShowAchievements();
}

void GooglePlayPlatform::UnlockAchievent(const std::string& achievementName, Completion result) {
  // Unlocking and incrementing share this slot, so either one replaces a completion the other
  // still has waiting, which is answered with replacedError.
  Park(unlockAchievementResult, std::move(result));
  auto id = GetAchievementId(achievementName);
  if (!id || !client_) {
    OnAchievementUnlockFailed("", kNoAchievement);
    return;
  }
  client_->UnlockAchievement(*id);
}

void GooglePlayPlatform::IncrementAchievement(const std::string& achievementName, int32_t steps,
                                              int32_t achiMilestone, Completion result) {
  Park(unlockAchievementResult, std::move(result));
  auto id = GetAchievementId(achievementName);
  if (!id || !client_) {
    OnAchievementUnlockFailed("", kNoAchievement);
    return;
  }
  client_->IncrementAchievement(*id, steps, achiMilestone);
}

void GooglePlayPlatform::RevealAchievement(const std::string& achievementName) {
  // Nothing is parked, as revealing has no completion; an unknown name only leaves a warning in
  // the log.
  if (auto id = GetAchievementId(achievementName); id && client_) client_->RevealAchievement(*id);
}

// The flag is ignored, so an achievement that was already unlocked counts as success too.
void GooglePlayPlatform::OnAchievementUnlockSucceeded(const std::string&, bool) {
  if (auto parked = Take(unlockAchievementResult)) parked({true, ""});
}

// Serves the client's event and the early exits of UnlockAchievent and IncrementAchievement alike;
// with an empty slot it does nothing.
void GooglePlayPlatform::OnAchievementUnlockFailed(const std::string&, const std::string& error) {
  if (auto parked = Take(unlockAchievementResult)) parked({false, error});
}

}  // namespace platform
