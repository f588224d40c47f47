#pragma once
// Counts over a record tree: the freshness score that decides which of two saves is newer, and
// the figures the save summaries show. Each operation logs its result as "<name>: <number>".
#include <cstdint>

#include "core/save/SaveData.h"

namespace core {

class SaveHelper {
 public:
  // finished stages × 20000 + owned characters × 7000 + total tries × 110, wrapping in 32 bits.
  // The stage walk gives every stage of every pack a progress record.
  static std::int32_t GetSaveFreshness(SaveData& save);
  static std::int32_t GetFinishedLevelsCount(SaveData& save);
  static std::int32_t GetCollectedCharactersCount(SaveData& save);
  static std::int32_t GetTotalTriesCount(SaveData& save);
  static std::int32_t GetTotalCollectedStars(SaveData& save);
  // Up to three stars: one per point threshold that the stage's points reach.
  static std::int32_t GetCollectedStarsForLevel(SaveData& save, std::int32_t levelPack,
                                                std::int32_t levelNumber);
  static std::int32_t GetDailyChallengePercent(SaveData& save);
  static std::int32_t GetCollectedCoins(SaveData& save);
  static std::int32_t GetPurchasedSongsCount(SaveData& save);
};

}  // namespace core
