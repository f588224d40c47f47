/*
 * Answers each non-empty completion before the call returns, so no request is ever left waiting,
 * and only SubmitScore writes anything, to the settings store.
 */
#include "platform/EditorPlatform.h"

#include <algorithm>
#include <limits>

#include "engine/Settings.h"

namespace platform {
namespace {
constexpr const char* kRefused = "EditorPlatform";
}

void EditorPlatform::Login(Completion result) {
  if (result) result({true, ""});
}

void EditorPlatform::GetLoggedInPlayer(PlayerCompletion result) {
  // There is no player record here, so the answer is null even though IsSignedIn is true; callers
  // must cope with both at once.
  if (result) result(nullptr);
}

void EditorPlatform::LoadPlayerData(const std::string&, PlayerLoaded result) {
  if (result) result(nullptr, "Editor");
}

void EditorPlatform::LoadLeaderboardData(const std::string&, LeaderboardData::TimeScope, bool, bool,
                                         LeaderboardCompletion result) {
  // An empty board that counts as success, so a caller sees no scores rather than an error.
  if (result) result(LeaderboardData::Result(std::make_shared<LeaderboardData>()));
}

void EditorPlatform::SubmitScore(const std::string&, int64_t score, Completion result) {
  // The record is a 32-bit setting; a larger score is held at its limits rather than wrapped.
  const auto stored = static_cast<int>(
      std::clamp<int64_t>(score, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  // The board's name plays no part: submissions for any board share this key. A score of
  // 3000000000 arrives here as 2147483647.
  engine::Settings::SetInt(ALL_TIME_RECORD, stored);
  engine::Settings::SaveSoon();
  if (result) result({true, ""});
}

void EditorPlatform::UnlockAchievent(const std::string&, Completion result) {
  if (result) result({false, kRefused});
}

void EditorPlatform::IncrementAchievement(const std::string&, int32_t, int32_t, Completion result) {
  if (result) result({false, kRefused});
}

}  // namespace platform
