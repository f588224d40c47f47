/*
 * Collects the statistics of one run and passes them to the save, the leaderboards and analytics.
 * Init starts from empty or checkpoint statistics, subscribes to the game's events and reads the
 * exits from the level model, so the level has to be built first. During the run, landings set the
 * progress and pickups extend the collected lists, and SaveCheckpoint keeps a separate snapshot.
 * OnGameEnded then settles the results by game mode, in an order that matters because the unlock
 * check compares this run with the points saved before it. Changes are announced through
 * onPlayStatsChanged.
 */
#include "gameplay/PlayStatsController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/levels/LaneCalculator.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunSave.h"
#include "gameplay/RunServices.h"
#include "gameplay/view/Ball.h"
#include "platform/AnalyticsManager.h"

namespace gameplay {

using platform::AnalyticsManager;

namespace {
// Returns a default position when there is no game, controller or ball, so callers needn't check.
core::Position BallCell() {
  auto* game = GameController::Instance();
  if (game && game->ballController && game->ballController->ball())
    return game->ballController->ball()->currentPosition;
  return {};
}

// The missing text is logged both when no platform service is set and when the call throws. A
// standard exception ends here, so a failed submission doesn't stop the rest of the start or end
// handling.
void Submit(Leaderboards board, int64_t score, const std::string& answerPrefix, const char* missing) {
  auto platform = RunServices::gamePlatform;
  if (!platform) {
    core::Logger::LogError(missing);
    return;
  }
  try {
    platform->SubmitScore(LeaderboardName(board), score,
                          [answerPrefix](bool success, const std::string& error) {
                            core::Logger::Log(answerPrefix + core::TextForm(success) + " error: " + error);
                          });
  } catch (const std::exception& e) {
    core::Logger::LogError(missing);
    core::Logger::LogException(e);
  }
}

// Does nothing, without a log entry, when no platform service is set.
void Increment(GooglePlayEvents e, int32_t amount) {
  if (auto platform = RunServices::gamePlatform) platform->IncrementEvent(GooglePlayEventName(e), amount);
}
}  // namespace

PlayStatsController::~PlayStatsController() = default;

int32_t PlayStatsController::Percent(float progress) {
  return RoundPercent(progress * 100.0f);
}

int32_t PlayStatsController::RoundPercent(double percent) {
  // The current rounding mode rounds halves to even.
  const auto rounded = static_cast<int32_t>(std::nearbyint(percent));
  // Keeps 100 for a truly complete run: 99.6 rounds to 100 but is reported as 99, while exactly
  // 100 stays 100.
  return rounded >= 100 && percent < 100 ? 99 : rounded;
}

// One star for each threshold reached, from 0 to 3. With thresholds of 10, 20 and 30, 25 points
// give 2 stars and exactly 30 give 3.
int32_t PlayStatsController::PointsToStars(int32_t points) {
  const auto& p = RunConfig::Points();
  return (points >= p.easyPoints ? 1 : 0) + (points >= p.mediumPoints ? 1 : 0) +
         (points >= p.hardPoints ? 1 : 0);
}

void PlayStatsController::Init(std::shared_ptr<PlayStats> checkpointData) {
  if (checkpointData) {
    playStats = std::move(checkpointData);
    // playStats takes over the object passed in and goes on changing, so the snapshot has to be a
    // copy; otherwise later pickups would leak into the checkpoint.
    lastCheckpoint = std::make_shared<PlayStats>(PlayStats::CopyOf(*playStats));
  } else {
    playStats = std::make_shared<PlayStats>();
    lastCheckpoint = nullptr;
  }
  auto* game = GameController::Instance();
  if (game) {
    levelBuilt_ = game->onLevelBuilt.Subscribe([] {});
    gameStarted_ = game->onGameStarted.Subscribe([this] { OnGameStarted(); });
    pickup_ = game->onPickup.Subscribe([this](const std::shared_ptr<core::TileData>& t) { OnPickup(t); });
    gameEnded_ = game->onGameEnded.Subscribe([this](bool success) { OnGameEnded(success); });
    // The landing event belongs to the level controller, which must exist by now or progress will
    // not be updated during the run.
    if (game->levelController)
      jumpedOnTile_ = game->levelController->onJumpedOnTile.Subscribe([this](Tile* tile) {
        if (tile) OnJumpedOnTile(tile->position());
      });
  }
  exitsForLane.clear();
  auto data = game && game->levelController ? game->levelController->levelData() : nullptr;
  const int32_t n = RunConfig::TilesInOneLane();
  if (data) {
    // Keeps the leftmost exit of each lane, since emplace leaves an existing entry alone: exits in
    // columns 80 and 64 of one lane store 64.
    for (const core::Position& end : data->endPositions) {
      const int32_t key = core::LaneCalculator::GetLaneHeightForTileHeight(end.height, n);
      auto [it, added] = exitsForLane.emplace(key, end.index);
      if (!added) it->second = std::min(it->second, end.index);
    }
  }
  if (game && game->levelController && game->levelController->level()) {
    Level* level = game->levelController->level();
    // Saved records are marked for normal stages and daily runs only; a tutorial shows none.
    if (game->IsNormalStage()) {
      for (const auto& cell :
           RunSave::GetRecordsPerLane(game->stageData->levelPackNumber, game->stageData->levelNumber))
        level->SpawnRecordMarker(cell);
    } else if (game->IsDailyChallenge()) {
      for (const auto& cell : RunSave::GetDailyRecordsPerLane()) level->SpawnRecordMarker(cell);
    }
  }
  onPlayStatsChanged.Raise();
}

void PlayStatsController::OnJumpedOnTile(const core::Position& cell) {
  if (!playStats) return;
  const int32_t key =
      core::LaneCalculator::GetLaneHeightForTileHeight(cell.height, RunConfig::TilesInOneLane());
  auto it = exitsForLane.find(key);
  // A lane without an exit has nothing to measure against, so progress keeps its last value.
  if (it == exitsForLane.end()) return;
  // An exit in the first column leaves nothing to divide: the lane is done on landing.
  const float ratio = it->second > 0 ? static_cast<float>(cell.index) / static_cast<float>(it->second) : 1.0f;
  // Progress is replaced, not raised to a maximum, so it can drop on a lane change: column 40
  // gives 0.5 with the exit in column 80, but 0.25 where the exit is in column 160. Landing beyond
  // the exit is held at 1.
  playStats->progress = std::clamp(ratio, 0.0f, 1.0f);
  onPlayStatsChanged.Raise();
}

void PlayStatsController::OnGameStarted() {
  auto* game = GameController::Instance();
  if (!game || !playStats) return;
  if (game->IsNormalStage()) {
    // Tries and play count go up before the count is read, so the submitted number includes the
    // run that is starting.
    RunSave::IncrementNumberOfTries(game->stageData->levelPackNumber, game->stageData->levelNumber);
    RunSave::IncrementPlayCount();
    const int32_t count = RunSave::GetPlayCount();
    core::Logger::Log("Sending attempts to leaderboard, with #attempts: " + std::to_string(count));
    Submit(Leaderboards::Attempts, count,
           "Attempts Leaderboard score submitted result: ", "No such leaderboard");
  } else if (game->IsDailyChallenge()) {
    RunSave::IncrementDailyTries();
    // Remembers the daily percentage as it stood before this run; DailyLeaderboard later needs it
    // to credit only the improvement, by which time the save has already been given the new
    // result.
    playStats->lastProgress = static_cast<float>(RunSave::GetDailyChallengePercentage());
  } else if (game->IsTutorial()) {
    RunSave::IncrementTutorialTries(game->tutorialData->sectionNumber);
  }
  onPlayStatsChanged.Raise();
}

void PlayStatsController::OnPickup(const std::shared_ptr<core::TileData>& tile) {
  if (!tile || !tile->pickupData || !playStats) return;
  auto* game = GameController::Instance();
  if (tile->pickupData->type == core::PickupType::Point) {
    // Points stay in the run's statistics until OnGameEnded hands them to the save, whereas coins
    // go to RunSave at the moment of pickup in normal and daily runs. Coins in a tutorial are only
    // counted here.
    playStats->pointsCollected.push_back(tile->position);
  } else {
    playStats->coinsCollected.push_back(tile->position);
    if (game && game->IsNormalStage())
      RunSave::CoinCollected(game->stageData->levelPackNumber, game->stageData->levelNumber, tile->position);
    else if (game && game->IsDailyChallenge())
      RunSave::DailyCoinCollected(tile->position);
  }
  onPlayStatsChanged.Raise();
}

void PlayStatsController::SaveCheckpoint(const core::Position& position) {
  if (!playStats) return;
  auto* game = GameController::Instance();
  auto data = game && game->levelController ? game->levelController->levelData() : nullptr;
  playStats->lastCheckpointValue = data ? data->GetCheckpointValue(position) : -1;
  playStats->lastCheckpointPosition = position;
  // Copied after the value and position are set, so the snapshot contains the checkpoint it
  // belongs to. A later checkpoint replaces it.
  lastCheckpoint = std::make_shared<PlayStats>(PlayStats::CopyOf(*playStats));
}

void PlayStatsController::OnGameEnded(bool success) {
  auto* game = GameController::Instance();
  if (!game || !playStats) return;
  PlayStats& stats = *playStats;
  // The last landing may have left the ratio below 1, and the percentages and saves below read
  // this field, so it has to be set first.
  if (success) stats.progress = 1;
  const core::Position cell = BallCell();
  if (game->IsNormalStage()) {
    const StageData& stage = *game->stageData;
    if (success) {
      // Both numbers count from zero, while the leaderboard gets one running number from 1: level
      // 3 of pack 2 with 20 stages per pack gives 3 + 40 + 1 = 44.
      const int32_t number = stage.levelNumber + stage.levelPackNumber * RunConfig::StagesInPack() + 1;
      core::Logger::Log("Sending leaderboard data for stage " + std::to_string(number), "AA00FF");
      Submit(Leaderboards::CompletedLevels, number,
             "Leaderboard score submitted result: ", "No such leaderboard");
      // Has to run before RunSave::GameEnded, because it takes the saved points as the state
      // before this run.
      CheckNewLevelPacks();
    }
    RunSave::BallKilled(stage.levelPackNumber, stage.levelNumber, cell);
    RunSave::GameEnded(stage.levelPackNumber, stage.levelNumber, stats, success);
  } else if (game->IsDailyChallenge()) {
    const int32_t percent = Percent(stats.progress);
    RunSave::BallKilledOnDaily(game->dailyChallengeData->difficulty, cell, percent);
    RunSave::DailyChallengeEnded(stats, success);
    // Works from lastProgress, taken at the start, so the daily result saved just above doesn't
    // hide the improvement.
    DailyLeaderboard();
    platform::AnalyticsParameters p{
        {"tries", std::to_string(AnalyticsManager::RoundDown(RunSave::GetDailyTries(), 10))}};
    // The percentage is sent for failed runs only, as a success is complete by definition.
    if (!success) p.emplace_back("percent", std::to_string(AnalyticsManager::RoundDown(percent, 10)));
    p.emplace_back("collectedCoins",
                   std::to_string(AnalyticsManager::RoundDown(stats.NumberOfCoinsCollected(), 10)));
    AnalyticsManager::LogEvent(success ? "DailyChallengeSucceeded" : "DailyChallengeFailed", p);
    Increment(GooglePlayEvents::DailyChallengeReward, stats.NumberOfCoinsCollected());
    Increment(success ? GooglePlayEvents::DailyChallengeSucceeded : GooglePlayEvents::DailyChallengeFailed,
              1);
    if (auto tracking = RunServices::tracking)
      tracking->TriggerManDian("brq_dailyChallenge_successPass", "每日挑战的通关人数", "无");
  } else if (game->IsTutorial()) {
    const int32_t section = game->tutorialData->sectionNumber;
    RunSave::TutorialEnded(section, stats, success);
    platform::AnalyticsParameters p{
        {"section", std::to_string(section)},
        {"tries", std::to_string(AnalyticsManager::RoundDown(RunSave::GetTutorialTries(section), 10))}};
    if (!success)
      p.emplace_back("percent", std::to_string(AnalyticsManager::RoundDown(Percent(stats.progress), 10)));
    AnalyticsManager::LogEvent(success ? "TutorialSucceeded" : "TutoriaFailed", p);
    static const GooglePlayEvents kTutorial[] = {
        GooglePlayEvents::Tutorial1Succeeded, GooglePlayEvents::Tutorial2Succeeded,
        GooglePlayEvents::Tutorial3Succeeded, GooglePlayEvents::Tutorial4Succeeded};
    // Sections count from 1, so section 3 reads index 2. The range check keeps other numbers from
    // reading outside the array and maps them to the first entry.
    Increment(section >= 1 && section <= 4 ? kTutorial[section - 1] : GooglePlayEvents::Tutorial1Succeeded,
              1);
  }
  if (game->IsNormalStage() || game->IsDailyChallenge()) {
    const auto lane = static_cast<int32_t>(
        core::LaneCalculator::GetDifficultyForHeight(cell.height, RunConfig::TilesInOneLane()));
    const bool daily = game->IsDailyChallenge();
    // The daily challenge belongs to no pack, so zeros are passed and stageData is not read in
    // that mode.
    const int32_t pack = daily ? 0 : game->stageData->levelPackNumber;
    const int32_t number = daily ? 0 : game->stageData->levelNumber;
    RunSave::RaiseLaneRecord(daily, pack, number, lane, cell);
  }
  onPlayStatsChanged.Raise();
}

// Adds up the stars of all stages twice, once from the save and once with this run's points in
// place of the current stage's. The caller must be in a normal stage with playStats set, as both
// are used unchecked.
void PlayStatsController::CheckNewLevelPacks() {
  auto* game = GameController::Instance();
  const StageData& stage = *game->stageData;
  if (stage.levelPackNumber < 0 || stage.levelNumber < 0) return;
  int32_t previous = 0, current = 0;
  if (auto* db = core::Database::Instance()) {
    for (size_t p = 0; p < db->levelPacks.size(); ++p) {
      for (size_t n = 0; n < db->levelPacks[p].levelResources.size(); ++n) {
        const int32_t saved =
            PointsToStars(RunSave::GetLevelPointsCollected(static_cast<int32_t>(p), static_cast<int32_t>(n)));
        previous += saved;
        const bool thisStage =
            static_cast<int32_t>(p) == stage.levelPackNumber && static_cast<int32_t>(n) == stage.levelNumber;
        current += thisStage ? PointsToStars(playStats->NumberOfPointsCollected()) : saved;
      }
    }
  }
  core::Logger::Log("previousStars: " + std::to_string(previous) +
                    ", currentStars: " + std::to_string(current));
  if (auto* config = core::ConfigDatabase::Instance()) {
    const auto& req = config->progressConfig.levelpackRequirements;
    // Starts at 1, so the first pack is never reported as unlocked.
    for (size_t i = 1; i < req.size(); ++i) {
      // Fires only when this run crosses the requirement: going from 10 to 12 stars unlocks packs
      // that need 11 or 12, but not one that needs 10, which was open before. Purchased packs are
      // passed over.
      if (previous < req[i] && req[i] <= current && !RunSave::IsLevelPackPurchased(static_cast<int32_t>(i))) {
        onLevelPackUnlocked.Raise(static_cast<int32_t>(i));
        AnalyticsManager::CheckedLogEvent("StagePackUnlocked_" + std::to_string(i));
      }
    }
  }
  Increment(GooglePlayEvents::StarsEarned, std::abs(current - previous));
}

void PlayStatsController::DailyLeaderboard() {
  const int32_t now = Percent(playStats->progress);
  // Only an improvement on the saved percentage counts: starting from 40, a run to 65 adds 25
  // points, and one that ends at 40 or less submits nothing.
  if (playStats->lastProgress >= static_cast<float>(now)) return;
  RunSave::AddDailyLeaderboardScore(now - static_cast<int32_t>(playStats->lastProgress));
  // Read back after the addition, because the leaderboard receives the accumulated score, not this
  // run's gain.
  const int32_t score = RunSave::GetDailyLeaderboardScore();
  core::Logger::Log("Sending daily leaderboard data with score: " + std::to_string(score));
  Submit(Leaderboards::DailyChallengeRank, score,
         "Leaderboard score submitted result: ", "No daily leaderboard");
}

}  // namespace gameplay
