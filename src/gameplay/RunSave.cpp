/*
 * Passes a run's reads and writes of persistent state to the scene's SaveManager, fetched anew for
 * each operation. Reads without a facade return a fixed fallback, and writes are dropped silently,
 * so callers need no null checks of their own. Most methods forward directly; the exceptions are
 * the lane records, which are copied out as lists or raised in place, and the end-of-run calls,
 * which cut PlayStats down to what the save takes.
 */
#include "gameplay/RunSave.h"

#include "core/levels/LaneCalculator.h"
#include "core/save/SaveManager.h"
#include "gameplay/RunConfig.h"

namespace gameplay {

using core::SaveManager;

namespace {
// Every operation is a no-op without a facade (a bare test scene), answering a new save's values.
SaveManager* S() {
  return SaveManager::Instance();
}

// Passes on just the progress and the points; the coin count of the statistics is not included.
core::PlayStatsForSave ForSave(const PlayStats& stats) {
  return core::PlayStatsForSave{stats.progress, stats.NumberOfPointsCollected()};
}

// Drops the lane keys and copies the cells, so a list fetched earlier does not follow a record
// that RaiseLaneRecord moves later.
std::vector<core::Position> Cells(const core::SaveData::LaneRecords& records) {
  std::vector<core::Position> out;
  for (const auto& [lane, cell] : records) out.push_back(cell);
  return out;
}
}  // namespace

// Lets a caller tell a missing facade from a new save, which the getters answer alike.
bool RunSave::Available() {
  return S() != nullptr;
}

void RunSave::SetLastPlayedStage(int32_t pack, int32_t number) {
  if (auto* s = S()) s->SetLastPlayedStage(pack, number);
}
core::MusicType RunSave::GetSelectedMusic() {
  // With no facade this is the value-initialised MusicType, not a choice the player made.
  return S() ? S()->GetSelectedMusic() : core::MusicType{};
}
void RunSave::SetSelectedMusic(core::MusicType music) {
  if (auto* s = S()) s->SetSelectedMusic(music);
}
core::CharacterId RunSave::GetUsedCharacter() {
  return S() ? S()->GetUsedCharacter() : core::CharacterId::Blob;
}
int32_t RunSave::GetTotalCollectedCoins() {
  return S() ? S()->GetTotalCollectedCoins() : 0;
}
bool RunSave::IsRemoveAdsPurchased() {
  // Either flag is enough, the purchase or the bonus. RunAdverts::Install gives this answer to the
  // ad facade as its removed condition.
  return S() && (S()->IsRemoveAdsPurchased() || S()->IsBonusRemoveAdsGiven());
}

float RunSave::GetLevelPercent(int32_t pack, int32_t number) {
  return S() ? S()->GetLevelProgress(pack, number).percent : 0.0f;
}
int32_t RunSave::GetLevelTries(int32_t pack, int32_t number) {
  return S() ? S()->GetLevelProgress(pack, number).tries : 0;
}
int32_t RunSave::GetLevelPointsCollected(int32_t pack, int32_t number) {
  return S() ? S()->GetLevelProgress(pack, number).pointsCollected : 0;
}
bool RunSave::IsLevelFinished(int32_t pack, int32_t number) {
  // Like the other yes-or-no queries here, this answers false without a facade, so no stage then
  // counts as finished, unlocked or purchased.
  return S() && S()->GetLevelProgress(pack, number).finished;
}
bool RunSave::IsLevelUnlcokked(int32_t pack, int32_t number) {
  return S() && S()->IsLevelUnlcokked(pack, number);
}
bool RunSave::IsLevelPackPurchased(int32_t pack) {
  return S() && S()->IsLevelPackPurchased(pack);
}
int32_t RunSave::GetTotalCollectedStars() {
  return S() ? S()->GetTotalCollectedStars() : 0;
}

std::vector<core::Position> RunSave::GetRecordsPerLane(int32_t pack, int32_t number) {
  return S() ? Cells(S()->GetLevelProgress(pack, number).recordsPerLane) : std::vector<core::Position>{};
}
std::vector<core::Position> RunSave::GetDailyRecordsPerLane() {
  return S() ? Cells(S()->GetDailyChallengeProgress().recordsPerLane) : std::vector<core::Position>{};
}
void RunSave::RaiseLaneRecord(bool daily, int32_t pack, int32_t number, int32_t lane,
                              const core::Position& cell) {
  auto* s = S();
  if (!s) return;
  // Must stay a reference: the change below is made directly in the save's own record, and a copy
  // would lose it. For the daily course, pack and number are ignored.
  auto& progress = daily ? s->GetDailyChallengeProgress() : s->GetLevelProgress(pack, number);
  // A lane without a record is left without one; nothing is inserted. With a record at column 12,
  // a cell at column 15 replaces it, while one at column 12 or 9 changes nothing. Only the column
  // is compared, not the height.
  if (core::Position* record = progress.recordsPerLane.Find(lane); record && record->index < cell.index)
    *record = cell;
}

void RunSave::IncrementNumberOfTries(int32_t pack, int32_t number) {
  if (auto* s = S()) s->IncrementNumberOfTries(pack, number);
}
void RunSave::IncrementPlayCount() {
  if (auto* s = S()) s->IncrementPlayCount();
}
int32_t RunSave::GetPlayCount() {
  return S() ? S()->GetPlayCount() : 0;
}
void RunSave::IncrementDailyTries() {
  if (auto* s = S()) s->IncrementDailyTries();
}
int32_t RunSave::GetDailyTries() {
  return S() ? S()->GetDailyChallengeProgress().tries : 0;
}
int32_t RunSave::GetDailyChallengePercentage() {
  return S() ? S()->GetDailyChallengePercentage() : 0;
}
void RunSave::IncrementTutorialTries(int32_t section) {
  if (auto* s = S()) s->IncrementTutorialTries(section);
}
int32_t RunSave::GetTutorialTries(int32_t section) {
  return S() ? S()->GetTutorialProgress(section).tries : 0;
}
bool RunSave::IsCoinCollected(int32_t pack, int32_t number, const core::Position& cell) {
  // Without a facade no coin counts as collected, even after CoinCollected was called for it.
  return S() && S()->IsCoinCollected(pack, number, cell);
}
bool RunSave::IsDailyCoinCollected(const core::Position& cell) {
  return S() && S()->IsDailyCoinCollected(cell);
}
void RunSave::CoinCollected(int32_t pack, int32_t number, const core::Position& cell) {
  if (auto* s = S()) s->CoinCollected(pack, number, cell);
}
void RunSave::DailyCoinCollected(const core::Position& cell) {
  if (auto* s = S()) s->DailyCoinCollected(cell);
}

void RunSave::BallKilled(int32_t pack, int32_t number, const core::Position& cell) {
  if (auto* s = S()) s->BallKilled(pack, number, cell);
}
void RunSave::GameEnded(int32_t pack, int32_t number, const PlayStats& stats, bool success) {
  if (auto* s = S()) s->GameEnded(pack, number, ForSave(stats), success);
}
// Takes a ready percentage as a whole number, whereas DailyChallengeEnded passes the progress on
// as the float found in PlayStats, where 1.0 is a finished run.
void RunSave::BallKilledOnDaily(DailyChallengeDifficulty difficulty, const core::Position& cell,
                                int32_t percent) {
  if (auto* s = S()) s->BallKilledOnDaily(difficulty, cell, percent);
}
void RunSave::DailyChallengeEnded(const PlayStats& stats, bool success) {
  if (auto* s = S()) s->DailyChallengeEnded(ForSave(stats), success);
}
// Concerns a single section; this method does not call RegisterTutorialCompleted, which is an
// operation of its own.
void RunSave::TutorialEnded(int32_t section, const PlayStats& stats, bool success) {
  if (auto* s = S()) s->TutorialEnded(section, ForSave(stats), success);
}
void RunSave::RegisterTutorialCompleted() {
  if (auto* s = S()) s->RegisterTutorialCompleted();
}
void RunSave::AddDailyLeaderboardScore(int32_t amount) {
  if (S()) S()->AddDailyChallengeLeaderboardScore(amount);
}
int32_t RunSave::GetDailyLeaderboardScore() {
  return S() ? S()->GetDailyChallengeLeaderboardScore() : 0;
}

int32_t RunSave::GetJumpCount() {
  return S() ? S()->GetJumpCount() : 0;
}
// The amount lets jumps counted over a run in PlayStats be added in one call; the jump-up and
// over-spikes counters work the same way.
void RunSave::IncrementJumpCount(int32_t amount) {
  if (auto* s = S()) s->IncrementJumpCount(amount);
}
int32_t RunSave::GetJumpUpCount() {
  return S() ? S()->GetJumpUpCount() : 0;
}
void RunSave::IncrementJumpUpCount(int32_t amount) {
  if (auto* s = S()) s->IncrementJumpUpCount(amount);
}
int32_t RunSave::GetJumpOverSpikesCount() {
  return S() ? S()->GetJumpOverSpikesCount() : 0;
}
void RunSave::IncrementJumpOverSpikesCount(int32_t amount) {
  if (auto* s = S()) s->IncrementJumpOverSpikesCount(amount);
}
int32_t RunSave::GetDieBySpikesCount() {
  return S() ? S()->GetDieBySpikesCount() : 0;
}
// Unlike the jump counters this takes no amount, so each death on spikes needs its own call.
void RunSave::IncrementDieBySpikesCount() {
  if (auto* s = S()) s->IncrementDieBySpikesCount();
}
core::DailyChallengeDifficulty RunSave::GetDailyChallengeDifficulty() {
  // Unselected is also the initial difficulty of a DailyChallengeData, so a scene without a save
  // reads as one where no choice was made.
  return S() ? S()->GetDailyChallengeDifficulty() : core::DailyChallengeDifficulty::Unselected;
}

}  // namespace gameplay
