#include "gameplay/RunSave.h"

// Until the save facade is part of the build the run keeps nothing: every read gives the value
// of a new save and every change is dropped.
namespace gameplay {

bool RunSave::Available() {
  return false;
}
void RunSave::SetLastPlayedStage(int32_t, int32_t) {}
int32_t RunSave::GetSelectedMusic() {
  return 0;
}
void RunSave::SetSelectedMusic(int32_t) {}
core::CharacterId RunSave::GetUsedCharacter() {
  return core::CharacterId::Blob;
}
int32_t RunSave::GetTotalCollectedCoins() {
  return 0;
}
bool RunSave::IsRemoveAdsPurchased() {
  return false;
}
float RunSave::GetLevelPercent(int32_t, int32_t) {
  return 0;
}
int32_t RunSave::GetLevelTries(int32_t, int32_t) {
  return 0;
}
int32_t RunSave::GetLevelPointsCollected(int32_t, int32_t) {
  return 0;
}
bool RunSave::IsLevelFinished(int32_t, int32_t) {
  return false;
}
bool RunSave::IsLevelUnlcokked(int32_t, int32_t) {
  return false;
}
bool RunSave::IsLevelPackPurchased(int32_t) {
  return false;
}
int32_t RunSave::GetTotalCollectedStars() {
  return 0;
}
std::vector<core::Position> RunSave::GetRecordsPerLane(int32_t, int32_t) {
  return {};
}
std::vector<core::Position> RunSave::GetDailyRecordsPerLane() {
  return {};
}
void RunSave::RaiseLaneRecord(bool, int32_t, int32_t, int32_t, const core::Position&) {}
void RunSave::IncrementNumberOfTries(int32_t, int32_t) {}
void RunSave::IncrementPlayCount() {}
int32_t RunSave::GetPlayCount() {
  return 0;
}
void RunSave::IncrementDailyTries() {}
int32_t RunSave::GetDailyTries() {
  return 0;
}
int32_t RunSave::GetDailyChallengePercentage() {
  return 0;
}
void RunSave::IncrementTutorialTries(int32_t) {}
int32_t RunSave::GetTutorialTries(int32_t) {
  return 0;
}
bool RunSave::IsCoinCollected(int32_t, int32_t, const core::Position&) {
  return false;
}
bool RunSave::IsDailyCoinCollected(const core::Position&) {
  return false;
}
void RunSave::CoinCollected(int32_t, int32_t, const core::Position&) {}
void RunSave::DailyCoinCollected(const core::Position&) {}
void RunSave::BallKilled(int32_t, int32_t, const core::Position&) {}
void RunSave::GameEnded(int32_t, int32_t, const PlayStats&, bool) {}
void RunSave::BallKilledOnDaily(DailyChallengeDifficulty, const core::Position&, int32_t) {}
void RunSave::DailyChallengeEnded(const PlayStats&, bool) {}
void RunSave::TutorialEnded(int32_t, const PlayStats&, bool) {}
void RunSave::RegisterTutorialCompleted() {}
void RunSave::AddDailyLeaderboardScore(int32_t) {}
int32_t RunSave::GetDailyLeaderboardScore() {
  return 0;
}
int32_t RunSave::GetJumpCount() {
  return 0;
}
void RunSave::IncrementJumpCount(int32_t) {}
int32_t RunSave::GetJumpUpCount() {
  return 0;
}
void RunSave::IncrementJumpUpCount(int32_t) {}
int32_t RunSave::GetJumpOverSpikesCount() {
  return 0;
}
void RunSave::IncrementJumpOverSpikesCount(int32_t) {}
int32_t RunSave::GetDieBySpikesCount() {
  return 0;
}
void RunSave::IncrementDieBySpikesCount() {}

}  // namespace gameplay
