#pragma once
// The play statistics of the game scene: keeps the run's PlayStats (or the checkpoint snapshot a
// restart handed over), updates it from the run's events, takes snapshots at checkpoints, and
// at the end of the run hands it to the save, submits leaderboard scores, finds newly reachable
// packs and reports analytics.
#include <cstdint>
#include <map>
#include <memory>

#include "core/levels/Position.h"
#include "core/levels/TileData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "gameplay/PlayStats.h"

namespace gameplay {

class Tile;

class PlayStatsController : public engine::Component {
 public:
  ~PlayStatsController() override;

  std::shared_ptr<PlayStats> playStats;       // none until Init
  std::shared_ptr<PlayStats> lastCheckpoint;  // the snapshot of the last checkpoint, or none
  engine::Event<> onPlayStatsChanged;         // the in-game display sets its own handler
  engine::Event<int32_t> onLevelPackUnlocked;
  std::map<int32_t, int32_t> exitsForLane;  // lane's lowest row -> its exit column

  void Init(std::shared_ptr<PlayStats> checkpointData);
  bool IsCheckpointAvaible() const { return lastCheckpoint != nullptr; }
  void SaveCheckpoint(const core::Position& position);
  void IncrementJumpCount() {
    if (playStats) ++playStats->achievementJumpCount;
  }
  void IncrementJumpUpCount() {
    if (playStats) ++playStats->achievementJumpUpCount;
  }
  void IncrementJumpOverSpikesCount() {
    if (playStats) ++playStats->achievementJumpOverSpikes;
  }
  // 0 ... 3: one star for each of the tuning registry's point thresholds reached.
  static int32_t PointsToStars(int32_t points);
  // The percentage of a progress, rounded to the nearest integer (halves to even), as
  // RoundPercent rounds it.
  static int32_t Percent(float progress);
  // A percentage rounded to the nearest integer (halves to even), except that a share short of
  // the whole stays at 99: a run that did not reach the end never reads as 100 %.
  static int32_t RoundPercent(double percent);

  void OnJumpedOnTile(const core::Position& cell);

 private:
  void OnGameStarted();
  void OnPickup(const std::shared_ptr<core::TileData>& tile);
  void OnGameEnded(bool success);
  void CheckNewLevelPacks();
  void DailyLeaderboard();

  engine::Subscription levelBuilt_, gameStarted_, pickup_, gameEnded_, jumpedOnTile_;
};

}  // namespace gameplay
