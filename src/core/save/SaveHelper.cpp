/*
 * Computes its figures from the save's records on every call and caches nothing. Stage figures
 * walk the packs and levels of the current SaveContent and look up the save's progress for each,
 * so the same save can give other totals under different content. Composite figures call the
 * simpler ones, which log on their own.
 */
#include "core/save/SaveHelper.h"

#include "core/logging/Logger.h"
#include "core/save/SaveContent.h"

namespace core {
namespace {
// Sums and products wrap as 32-bit integers do on the device, without undefined behaviour.
std::int32_t Wrap(std::int64_t value) {
  // Going through uint32_t keeps the low 32 bits: 2147483648 becomes -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Calls f with zero-based pack and level indices, pack by pack. Progress stored for a stage that
// the current content lacks is not visited.
template <class F>
void ForEachStage(F f) {
  const auto& packs = SaveContent::Current().levelPacks;
  for (size_t pack = 0; pack < packs.size(); ++pack)
    for (size_t level = 0; level < packs[pack].size(); ++level)
      f(static_cast<std::int32_t>(pack), static_cast<std::int32_t>(level));
}

std::int32_t Logged(const char* name, std::int32_t value) {
  Logger::Log(std::string(name) + ": " + std::to_string(value));
  return value;
}

std::int32_t Stars(SaveData& save, std::int32_t pack, std::int32_t level) {
  const auto& c = SaveContent::Current();
  const std::int32_t points = save.GetProgressForLevel(pack, level).pointsCollected;
  // Each comparison adds 0 or 1. With thresholds of 10, 20 and 30, for example, 25 points give 1 +
  // 1 + 0 = 2 stars.
  return (points >= c.easyPoints) + (points >= c.mediumPoints) + (points >= c.hardPoints);
}
}  // namespace

std::int32_t SaveHelper::GetSaveFreshness(SaveData& save) {
  // The sum is built in 64 bits and wrapped once at the end. Two finished stages, three characters
  // and ten tries give 40000 + 21000 + 1100 = 62100. The three counts log their own lines before
  // the score's line.
  const std::int64_t score = static_cast<std::int64_t>(GetFinishedLevelsCount(save)) * 20000 +
                             static_cast<std::int64_t>(GetCollectedCharactersCount(save)) * 7000 +
                             static_cast<std::int64_t>(GetTotalTriesCount(save)) * 110;
  return Logged("GetSaveFreshness", Wrap(score));
}

std::int32_t SaveHelper::GetFinishedLevelsCount(SaveData& save) {
  std::int32_t count = 0;
  ForEachStage([&](std::int32_t pack, std::int32_t level) {
    // The lookup may add a missing progress record, which is why the save is taken by non-const
    // reference even for counting.
    count += save.GetProgressForLevel(pack, level).finished;
  });
  return Logged("GetFinishedLevelsCount", count);
}

std::int32_t SaveHelper::GetCollectedCharactersCount(SaveData& save) {
  return Logged("GetCollectedCharactersCount", static_cast<std::int32_t>(save.OwnedCharacters().size()));
}

std::int32_t SaveHelper::GetTotalTriesCount(SaveData& save) {
  std::int64_t tries = 0;
  ForEachStage(
      [&](std::int32_t pack, std::int32_t level) { tries += save.GetProgressForLevel(pack, level).tries; });
  // Daily challenge tries are kept outside the stage records, so they are added after the walk.
  tries += save.DailyChallenge().totalTries;
  return Logged("GetTotalTriesCount", Wrap(tries));
}

std::int32_t SaveHelper::GetTotalCollectedStars(SaveData& save) {
  std::int32_t stars = 0;
  ForEachStage([&](std::int32_t pack, std::int32_t level) { stars += Stars(save, pack, level); });
  return Logged("GetTotalCollectedStars", stars);
}

std::int32_t SaveHelper::GetCollectedStarsForLevel(SaveData& save, std::int32_t levelPack,
                                                   std::int32_t levelNumber) {
  return Logged("GetCollectedStarsForLevel", Stars(save, levelPack, levelNumber));
}

std::int32_t SaveHelper::GetDailyChallengePercent(SaveData& save) {
  return Logged("GetDailyChallengePercent", save.DailyChallenge().percent);
}

std::int32_t SaveHelper::GetCollectedCoins(SaveData& save) {
  return Logged("GetCollectedCoins", save.Player().coins);
}

std::int32_t SaveHelper::GetPurchasedSongsCount(SaveData& save) {
  return Logged("GetPurchasedSongsCount", static_cast<std::int32_t>(save.OwnedMusicList().size()));
}

}  // namespace core
