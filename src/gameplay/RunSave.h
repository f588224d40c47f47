#pragma once
// The save operations a run uses, in one place: the run controller, the play statistics and the
// achievement tracker read and change persistent state only through these, and each forwards to
// the scene's save facade (a scene without one keeps nothing and reads a new save's values).
#include <cstdint>
#include <vector>

#include "core/ids/AudioTypes.h"
#include "core/levels/Position.h"
#include "core/registries/CharacterId.h"
#include "gameplay/PlayStats.h"
#include "gameplay/RunRecords.h"

namespace gameplay {

class RunSave {
 public:
  // Whether the scene has a save facade at all (a bare test scene has none).
  static bool Available();

  static void SetLastPlayedStage(int32_t pack, int32_t number);
  static core::MusicType GetSelectedMusic();
  static void SetSelectedMusic(core::MusicType music);
  static core::CharacterId GetUsedCharacter();
  static int32_t GetTotalCollectedCoins();
  static bool IsRemoveAdsPurchased();

  // Stage progress.
  static float GetLevelPercent(int32_t pack, int32_t number);
  static int32_t GetLevelTries(int32_t pack, int32_t number);
  static int32_t GetLevelPointsCollected(int32_t pack, int32_t number);
  static bool IsLevelFinished(int32_t pack, int32_t number);
  static bool IsLevelUnlcokked(int32_t pack, int32_t number);
  static bool IsLevelPackPurchased(int32_t pack);
  static int32_t GetTotalCollectedStars();
  static std::vector<core::Position> GetRecordsPerLane(int32_t pack, int32_t number);
  static std::vector<core::Position> GetDailyRecordsPerLane();
  // Moves the lane's record of the stage (or of today's course) on to the cell when the cell
  // lies further along; changed in memory, written with the next save.
  static void RaiseLaneRecord(bool daily, int32_t pack, int32_t number, int32_t lane,
                              const core::Position& cell);

  // In-run counters (written with the save at the end of the run).
  static void IncrementNumberOfTries(int32_t pack, int32_t number);
  static void IncrementPlayCount();
  static int32_t GetPlayCount();
  static void IncrementDailyTries();
  static int32_t GetDailyTries();
  static int32_t GetDailyChallengePercentage();
  static void IncrementTutorialTries(int32_t section);
  static int32_t GetTutorialTries(int32_t section);
  static bool IsCoinCollected(int32_t pack, int32_t number, const core::Position& cell);
  static bool IsDailyCoinCollected(const core::Position& cell);
  static void CoinCollected(int32_t pack, int32_t number, const core::Position& cell);
  static void DailyCoinCollected(const core::Position& cell);

  // The end of a run.
  static void BallKilled(int32_t pack, int32_t number, const core::Position& cell);
  static void GameEnded(int32_t pack, int32_t number, const PlayStats& stats, bool success);
  static void BallKilledOnDaily(DailyChallengeDifficulty difficulty, const core::Position& cell,
                                int32_t percent);
  static void DailyChallengeEnded(const PlayStats& stats, bool success);
  static void TutorialEnded(int32_t section, const PlayStats& stats, bool success);
  static void RegisterTutorialCompleted();
  static void AddDailyLeaderboardScore(int32_t amount);
  static int32_t GetDailyLeaderboardScore();

  // Lifetime counters of the achievements.
  static int32_t GetJumpCount();
  static void IncrementJumpCount(int32_t amount);
  static int32_t GetJumpUpCount();
  static void IncrementJumpUpCount(int32_t amount);
  static int32_t GetJumpOverSpikesCount();
  static void IncrementJumpOverSpikesCount(int32_t amount);
  static int32_t GetDieBySpikesCount();
  static void IncrementDieBySpikesCount();

  static core::DailyChallengeDifficulty GetDailyChallengeDifficulty();
};

}  // namespace gameplay
