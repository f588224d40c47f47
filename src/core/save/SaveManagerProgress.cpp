// The save facade's stage progress, unlock rules, run results, daily challenge and tutorial.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/levels/LaneCalculator.h"
#include "core/logging/Logger.h"
#include "core/save/SaveContent.h"
#include "core/save/SaveManager.h"

namespace core {
namespace {
constexpr std::string_view kLogTag = "SaveManager";

// Calls f with zero-based pack and level numbers, pack by pack, using each pack's own size, so
// packs of different lengths, or none at all, are handled.
template <class F>
void ForEachStage(F f) {
  const auto& packs = SaveContent::Current().levelPacks;
  for (size_t pack = 0; pack < packs.size(); ++pack)
    for (size_t level = 0; level < packs[pack].size(); ++level)
      f(static_cast<std::int32_t>(pack), static_cast<std::int32_t>(level));
}
}  // namespace

// The lane depends on tilesInOneLane of the current facts, so the same height can fall into
// another lane when that value changes.
std::int32_t SaveManager::LaneOfHeight(std::int32_t height) {
  return static_cast<std::int32_t>(
      LaneCalculator::GetDifficultyForHeight(height, SaveContent::Current().tilesInOneLane));
}

// The furthest death of each lane the record keeps; lanes it does not hold are not added.
void SaveManager::RecordFurthestDeath(SaveData::LevelProgressSave& progress, Position position) {
  // Only a strictly greater index replaces a record: with 40 stored, a death at 55 is kept and
  // another at 40 is not.
  if (Position* record = progress.recordsPerLane.Find(LaneOfHeight(position.height));
      record && record->index < position.index)
    *record = position;
}

// Returns a reference into the live tree. Callers that write through it have to call Save()
// themselves, or leave that to the end of the run.
SaveData::LevelProgressSave& SaveManager::GetLevelProgress(std::int32_t levelPack, std::int32_t levelNumber) {
  return Data().GetProgressForLevel(levelPack, levelNumber);
}
float SaveManager::GetBestPercentage(std::int32_t levelPack, std::int32_t levelNumber) {
  return GetLevelProgress(levelPack, levelNumber).bestPercent;
}
std::int32_t SaveManager::GetCollectedStarsForLevel(std::int32_t levelPack, std::int32_t levelNumber) {
  // The star is judged by percent, not bestPercent. 0.99 gives 0 and 1.0 gives 1, so the total
  // over all stages is the number of completed ones.
  return GetLevelProgress(levelPack, levelNumber).percent >= 1.0f ? 1 : 0;
}
std::int32_t SaveManager::GetTotalCollectedStars() {
  std::int32_t stars = 0;
  ForEachStage(
      [&](std::int32_t pack, std::int32_t level) { stars += GetCollectedStarsForLevel(pack, level); });
  return stars;
}

// A purchase is tested first, so a purchased pack is open whatever its number. The range test has
// to precede the last line, which looks up the pack before this one.
bool SaveManager::IsLevelPackUnlocked(std::int32_t levelPack) {
  if (IsLevelPackPurchased(levelPack)) return true;
  const auto& facts = SaveContent::Current();
  if (levelPack < 0 || levelPack >= facts.levelpackRequirementsCount) return false;
  if (levelPack == 0) return true;
  // Opens when the last stage of the previous pack is complete: with 10 stages in a pack, pack 2
  // needs level 9 of pack 1. The exact comparison relies on a successful run reporting a progress
  // of exactly 1.
  return GetLevelProgress(levelPack - 1, facts.stagesInPack - 1).bestPercent == 1.0f;
}
bool SaveManager::IsLevelPackPurchased(std::int32_t levelPack) {
  const auto& packs = Data().PurchasedPacks();
  return std::find(packs.begin(), packs.end(), levelPack) != packs.end();
}
// The pack is listed at most once however often it is purchased; the save happens in either case.
void SaveManager::PurchaseLevelPack(std::int32_t levelPack) {
  if (!IsLevelPackPurchased(levelPack)) Data().PurchasedPacks().push_back(levelPack);
  Save();
}
// The rules go from general to specific: the unlock-all flag, then the very first stage, then a
// pack's first stage, which follows its pack. Any later stage needs the star of the one before it,
// so level 3 of pack 2 asks for level 2 of pack 2.
bool SaveManager::IsLevelUnlcokked(std::int32_t levelPack, std::int32_t levelNumber) {
  if (IsUnlockedAll()) return true;
  if (levelPack == 0 && levelNumber == 0) return true;
  if (levelNumber <= 0) return IsLevelPackUnlocked(levelPack);
  return GetCollectedStarsForLevel(levelPack, levelNumber - 1) > 0;
}
// The walk does not stop at a locked stage, so the result is the last open one in order, even
// beyond a gap: with only stage (0, 0) open and pack 3 purchased, it is (3, 0). With no packs it
// stays (0, 0).
SaveManager::LevelId SaveManager::GetLastUnlocked() {
  LevelId last{0, 0};
  const auto& facts = SaveContent::Current();
  const auto packs = static_cast<std::int32_t>(facts.levelPacks.size());
  for (std::int32_t pack = 0; pack < packs; ++pack)
    for (std::int32_t level = 0; level < facts.stagesInPack; ++level)
      if (IsLevelUnlcokked(pack, level)) last = {pack, level};
  return last;
}
SaveManager::LevelId SaveManager::GetLastPlayedStage() {
  return Data().Player().lastPlayedStage;
}
void SaveManager::SetLastPlayedStage(LevelId levelId) {
  Data().Player().lastPlayedStage = levelId;
  Save();
}
void SaveManager::SetLastPlayedStage(std::int32_t levelPack, std::int32_t levelNumber) {
  SetLastPlayedStage(LevelId{levelPack, levelNumber});
}

// ---- run counters and results ----

void SaveManager::IncrementPlayCount() {
  auto& player = Data().Player();
  player.playCount = Add(player.playCount, 1);
  Save();
}
void SaveManager::AddDailyChallengeLeaderboardScore(std::int32_t amount) {
  auto& player = Data().Player();
  player.dailyChallengeLeaderboardScore = Add(player.dailyChallengeLeaderboardScore, amount);
}
std::int32_t SaveManager::GetDailyChallengeLeaderboardScore() {
  return Data().Player().dailyChallengeLeaderboardScore;
}
std::int32_t SaveManager::GetPlayCount() {
  return Data().Player().playCount;
}
// Sums the tries of the listed stages on each call, holding the sum within 32 bits. Daily and
// tutorial tries are not part of it.
std::int32_t SaveManager::GetPlayCountCalculated() {
  std::int32_t tries = 0;
  ForEachStage([&](std::int32_t pack, std::int32_t level) {
    tries = Add(tries, GetLevelProgress(pack, level).tries);
  });
  return tries;
}
void SaveManager::IncrementNumberOfTries(std::int32_t levelPackNumber, std::int32_t levelNumber) {
  // Negative numbers name no stage, so they are turned away before a progress record is looked up.
  if (levelPackNumber < 0 || levelNumber < 0) return;
  auto& progress = GetLevelProgress(levelPackNumber, levelNumber);
  progress.tries = Add(progress.tries, 1);
}
// Two counts rise together but live differently: progress.tries starts again when the day is
// cleared, while totalTries is kept.
void SaveManager::IncrementDailyTries() {
  auto& daily = Data().DailyChallenge();
  daily.progress.tries = Add(daily.progress.tries, 1);
  daily.totalTries = Add(daily.totalTries, 1);
}
SaveData::TutorialProgressSave& SaveManager::GetTutorialProgress(std::int32_t tutorialSection) {
  return Data().GetTutorialProgress(tutorialSection);
}
void SaveManager::IncrementTutorialTries(std::int32_t tutorialSeciton) {
  auto& progress = GetTutorialProgress(tutorialSeciton);
  progress.tries = Add(progress.tries, 1);
}

// Folds one finished run into the stage record. The closing Save() also writes the tries and coins
// that were only counted in memory during the run.
void SaveManager::GameEnded(std::int32_t levelPackNumber, std::int32_t levelNumber,
                            const PlayStatsForSave& playStats, bool success) {
  if (levelPackNumber < 0 || levelNumber < 0) return;
  auto& progress = GetLevelProgress(levelPackNumber, levelNumber);
  // Both values only ever rise here: a run of 0.6 after one of 0.8 changes nothing.
  if (playStats.progress > progress.percent) progress.percent = playStats.progress;
  if (playStats.progress > progress.bestPercent) progress.bestPercent = playStats.progress;
  // Once a stage is finished, a later failed run does not take that back.
  if (!progress.finished) progress.finished = success;
  // Without a level being played there is nothing to count the coins against.
  if (currentLevelCoins) {
    std::int32_t left = 0;
    // Counts the level's coins missing from the picked-up record, which gathers them over several
    // runs. Positions pass through PositionForSave just as in CoinCollected, otherwise they might
    // not match. A level without coins counts as fully collected.
    for (const Position& coin : currentLevelCoins())
      left += !progress.pickedUpCoins.Contains(SaveData::PositionForSave(coin));
    progress.allCoinsCollected = left <= 0;
  }
  // Points count only for a successful run, and only if they beat the stored number.
  if (success && progress.pointsCollected < playStats.pointsCollected)
    progress.pointsCollected = playStats.pointsCollected;
  Save();
}

void SaveManager::BallKilled(std::int32_t levelPackNumber, std::int32_t levelNumber, Position position) {
  auto& progress = GetLevelProgress(levelPackNumber, levelNumber);
  // The last death is overwritten every time, while the per-lane records below move only when the
  // ball got further.
  progress.lastDeathPosition = SaveData::PositionForSave(position);
  RecordFurthestDeath(progress, position);
  Save();
}

void SaveManager::DailyChallengeEnded(const PlayStatsForSave&, bool success) {
  auto& daily = Data().DailyChallenge();
  // At least one day must lie between wins. Won on Monday with a streak of 1, a win on Tuesday
  // makes it 2, and another on Tuesday leaves it at 2.
  if (success && DailyEventsService().DaysSincePreviousTime(daily.lastWinTime) >= 1) {
    // A second win on the same day does not count again.
    Data().DailyChallenge().lastWinTime = localNow().ToBinary();
    Data().DailyChallenge().winStreak = Add(Data().DailyChallenge().winStreak, 1);
  }
  Save();
}

void SaveManager::BallKilledOnDaily(DailyChallengeDifficulty difficulty, Position position,
                                    std::int32_t percent) {
  auto& daily = Data().DailyChallenge();
  // Only a run that ends further along than every earlier run of the day counts.
  if (daily.progress.lastDeathPosition.index >= position.index) return;
  // Only the gain over the day's earlier percent is added. After a clearing, a run ending at 40
  // adds 40 and a later one at 55 adds 15, so the total grows by 55. It has to be worked out
  // before daily.percent is replaced below.
  const std::int64_t increment = std::llabs(static_cast<std::int64_t>(percent) - daily.percent);
  auto& record = Data().GetDailyChallangeRecordForDifficulty(difficulty);
  record.totalScore = Add(record.totalScore, increment);
  daily.percent = percent;
  daily.progress.lastDeathPosition = SaveData::PositionForSave(position);
  RecordFurthestDeath(daily.progress, position);
  Logger::Log("Daily Challenge score increment: " + std::to_string(increment) +
              " total: " + std::to_string(record.totalScore));
  Save();
}

void SaveManager::TutorialEnded(std::int32_t sectionNumber, const PlayStatsForSave&, bool success) {
  // A failed run leaves the flag as it was, so a finished section stays finished. The save is made
  // either way and includes the tries counted by IncrementTutorialTries.
  if (success) GetTutorialProgress(sectionNumber).finished = true;
  Save();
}

// The balance rises by one on each call, whether or not the position was recorded before, so call
// it once per coin newly picked up; IsCoinCollected tells which ones are already taken.
void SaveManager::CoinCollected(std::int32_t levelPackNumber, std::int32_t levelNumber, Position position) {
  if (levelPackNumber < 0 || levelNumber < 0) return;
  GetLevelProgress(levelPackNumber, levelNumber).pickedUpCoins.Add(SaveData::PositionForSave(position));
  auto& player = Data().Player();
  player.coins = Add(player.coins, 1);
}
bool SaveManager::IsCoinCollected(std::int32_t levelPackNumber, std::int32_t levelNumber, Position position) {
  return GetLevelProgress(levelPackNumber, levelNumber)
      .pickedUpCoins.Contains(SaveData::PositionForSave(position));
}
// The position goes into the day's progress, which ClearDailyChallengeProgress replaces, so the
// coins can be collected again afterwards. The balance they added to stays.
void SaveManager::DailyCoinCollected(Position position) {
  Data().DailyChallenge().progress.pickedUpCoins.Add(SaveData::PositionForSave(position));
  auto& player = Data().Player();
  player.coins = Add(player.coins, 1);
}
bool SaveManager::IsDailyCoinCollected(Position position) {
  return Data().DailyChallenge().progress.pickedUpCoins.Contains(SaveData::PositionForSave(position));
}

// ---- daily challenge ----

SaveData::LevelProgressSave& SaveManager::GetDailyChallengeProgress() {
  return Data().DailyChallenge().progress;
}
DailyChallengeDifficulty SaveManager::GetDailyChallengeDifficulty() {
  return Data().DailyChallenge().difficulty;
}
void SaveManager::SetDailyChallengeDifficulty(DailyChallengeDifficulty difficulty) {
  Data().DailyChallenge().difficulty = difficulty;
  Save();
}
std::int32_t SaveManager::GetDailyChallengePercentage() {
  return Data().DailyChallenge().percent;
}
// This total builds up over the days for one difficulty; clearing the daily progress does not
// reset it.
std::int32_t SaveManager::GetDailyChallengeRecordForDifficutly(DailyChallengeDifficulty difficulty) {
  return Data().GetDailyChallangeRecordForDifficulty(difficulty).totalScore;
}
std::int32_t SaveManager::GetDailyChallengeWinStreak() {
  return Data().DailyChallenge().winStreak;
}
bool SaveManager::GetDailyChallengeDifficultyAdvLooked() {
  return Data().DailyChallenge().dailyAdvLooked;
}
void SaveManager::SetDailyChallengeDifficultyAdvLooked(bool islooked) {
  Data().DailyChallenge().dailyAdvLooked = islooked;
  PlatformLog::Info(kLogTag, std::string("设置dailyAdvLooked 状态： ") + (islooked ? "True" : "False"));
  Save();
}
// Sets the flag of the given difficulty alone, so several can be on at once. Any other value, such
// as Unselected, changes no flag but still saves.
void SaveManager::SetDailyDifficultyStatus(DailyChallengeDifficulty dailyDiff, bool isSelected) {
  auto& daily = Data().DailyChallenge();
  if (dailyDiff == DailyChallengeDifficulty::Hard)
    daily.dailyHighSelected = isSelected;
  else if (dailyDiff == DailyChallengeDifficulty::Medium)
    daily.dailyMediumSelected = isSelected;
  else if (dailyDiff == DailyChallengeDifficulty::Easy)
    daily.dailyLowSelected = isSelected;
  Save();
}
bool SaveManager::GetDailyDifficultyStatus(DailyChallengeDifficulty dailyDiff) {
  const auto& daily = Data().DailyChallenge();
  switch (dailyDiff) {
    case DailyChallengeDifficulty::Hard:
      return daily.dailyHighSelected;
    case DailyChallengeDifficulty::Medium:
      return daily.dailyMediumSelected;
    case DailyChallengeDifficulty::Easy:
      return daily.dailyLowSelected;
    default:
      return false;
  }
}
// Takes the time in the form that ToBinary() gives, as Syncronize passes it.
void SaveManager::RegisterGameLaunch(std::int64_t time) {
  Data().DailyChallenge().lastLaunchTime = time;
  Save();
}
std::int64_t SaveManager::GetLastGameLaunchTime() {
  return Data().DailyChallenge().lastLaunchTime;
}

// Starts a new day: progress, percent, difficulty and the selection flags go back to their
// starting values, while totalTries, the last win time and the last launch time stay. As for the
// streak, after a win on the 10th a clearing on the 11th sees 1 day and keeps it; one on the 12th
// sees 2 and sets it to 0.
void SaveManager::ClearDailyChallengeProgress() {
  auto& daily = Data().DailyChallenge();
  daily.progress = SaveData::LevelProgressSave();
  daily.percent = 0;
  daily.difficulty = DailyChallengeDifficulty::Unselected;
  daily.dailyAdvLooked = daily.dailyLowSelected = daily.dailyMediumSelected = daily.dailyHighSelected = false;
  // The streak survives the clearing of the day after a win, not a whole day without one.
  if (DailyEventsService().DaysSincePreviousTime(daily.lastWinTime) > 1)
    Data().DailyChallenge().winStreak = 0;
  auto& extras = Data().DailyChallenge();
  // These three are set outright, so whatever was left over from the day before is not carried on.
  extras.dayCanDrawLottery = true;
  extras.residueDegree = 3;
  extras.tadayVideoCoinsGetCount = 10;
  Save();
}

// ---- tutorial and statistics ----

bool SaveManager::IsTutorialCompleted() {
  return Data().Player().tutorialCompleted;
}
void SaveManager::RegisterTutorialCompleted() {
  Data().Player().tutorialCompleted = true;
  Save();
}
// Finds the first unfinished section. If sections 1 to 5 are all finished the answer is 6, one
// past the last, which callers have to expect. When firstSection lies beyond lastSection, it is
// returned unchanged.
std::int32_t SaveManager::GetCurrentTutorialSection(std::int32_t firstSection, std::int32_t lastSection) {
  std::int64_t section = firstSection;  // lastSection + 1 must not overflow
  while (section <= lastSection && GetTutorialProgress(static_cast<std::int32_t>(section)).finished)
    ++section;
  return static_cast<std::int32_t>(std::min<std::int64_t>(section, std::numeric_limits<std::int32_t>::max()));
}

// Each use defines an adding method, held within 32 bits by Add, and its getter. Every call of the
// adding method saves, so passing a run's total once costs one save where single steps would cost
// many.
#define BRELLOQ_COUNTER(Increment, Get, field)       \
  void SaveManager::Increment(std::int32_t amount) { \
    auto& player = Data().Player();                  \
    player.field = Add(player.field, amount);        \
    Save();                                          \
  }                                                  \
  std::int32_t SaveManager::Get() {                  \
    return Data().Player().field;                    \
  }
BRELLOQ_COUNTER(IncrementJumpCount, GetJumpCount, jumpCount)
BRELLOQ_COUNTER(IncrementJumpOverSpikesCount, GetJumpOverSpikesCount, jumpOverSpikesCount)
BRELLOQ_COUNTER(IncrementJumpUpCount, GetJumpUpCount, jumpUpCount)
#undef BRELLOQ_COUNTER

void SaveManager::IncrementDieBySpikesCount() {
  // Written out instead of using the macro because it takes no amount: each call counts exactly
  // one death.
  auto& player = Data().Player();
  player.dieBySpikesCount = Add(player.dieBySpikesCount, 1);
  Save();
}
std::int32_t SaveManager::GetDieBySpikesCount() {
  return Data().Player().dieBySpikesCount;
}

}  // namespace core
