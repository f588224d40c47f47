#include "gameplay/AchievementController.h"

#include <string>

#include "core/logging/Logger.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunSave.h"
#include "gameplay/RunServices.h"
#include "platform/AnalyticsManager.h"

namespace gameplay {
namespace {

void IncrementAchievement(const std::string& name, int32_t steps, int32_t milestone) {
  if (auto platform = RunServices::gamePlatform) platform->IncrementAchievement(name, steps, milestone);
}

// One jump family: S the saved counter, R the run counter, T the thresholds.
void CheckFamily(const char* prefix, std::span<const int32_t> thresholds, int32_t PlayStats::*counter,
                 int32_t (*saved)(), void (*bank)(int32_t)) {
  auto* game = GameController::Instance();
  PlayStats* stats = game ? game->PlayStats() : nullptr;
  if (!stats) return;
  const int32_t s = saved();
  const int32_t r = stats->*counter;
  if (game->state == GameState::Playing) {
    size_t first = thresholds.size();
    for (size_t i = 0; i < thresholds.size(); ++i)
      if (int64_t{thresholds[i]} == int64_t{s} + r) {
        first = i;
        break;
      }
    if (first == thresholds.size()) return;
    for (size_t i = first; i < thresholds.size(); ++i)
      IncrementAchievement(prefix + std::to_string(thresholds[i]), r, thresholds[i]);
  } else {
    for (int32_t t : thresholds)
      if (t >= s) IncrementAchievement(prefix + std::to_string(t), r, t);
  }
  bank(r);
  stats->*counter = 0;
}
}  // namespace

AchievementController::~AchievementController() = default;

void AchievementController::Initialize() {
  auto* game = GameController::Instance();
  if (!game) return;
  initialized_ = game->onInitialized.Subscribe([] {});
  gameStarted_ = game->onGameStarted.Subscribe([this] { OnGameStarted(); });
  gameEnded_ = game->onGameEnded.Subscribe([this](bool success) { OnGameEnded(success); });
  ballKilled_ = game->onBallKilled.Subscribe([this] { OnBallKilled(); });
  if (game->ballController) laneChange_ = game->ballController->onLaneChange.Subscribe([](core::LaneType) {});
}

void AchievementController::CheckForJumpI() {
  CheckFamily("Jump", kJump, &PlayStats::achievementJumpCount, &RunSave::GetJumpCount,
              &RunSave::IncrementJumpCount);
}
void AchievementController::CheckForJumpUpI() {
  CheckFamily("JumpUp", kJumpUp, &PlayStats::achievementJumpUpCount, &RunSave::GetJumpUpCount,
              &RunSave::IncrementJumpUpCount);
}
void AchievementController::CheckForJumpOverSpikesI() {
  CheckFamily("JumpOverSpikes", kJumpOverSpikes, &PlayStats::achievementJumpOverSpikes,
              &RunSave::GetJumpOverSpikesCount, &RunSave::IncrementJumpOverSpikesCount);
}

void AchievementController::OnGameStarted() {
  const int32_t n = RunSave::GetPlayCount();
  for (int i = 4; i >= 0; --i) {
    const int32_t t = kPlayGame[i];
    if (t < n) continue;
    if (t == 1000 && n % 20 != 0) continue;
    IncrementAchievement("PlayGame" + std::to_string(t), 1, t);
  }
}

void AchievementController::OnGameEnded(bool) {
  auto* game = GameController::Instance();
  if (!game) return;
  if (game->IsNormalStage() && game->state == GameState::FinishedSuccess) {
    const StageData& stage = *game->stageData;
    try {
      if (RunSave::IsLevelFinished(stage.levelPackNumber, stage.levelNumber)) {
        const int32_t number = stage.levelNumber + stage.levelPackNumber * RunConfig::StagesInPack() + 1;
        const std::string name = "Stage" + std::to_string(number);
        if (auto platform = RunServices::gamePlatform) platform->UnlockAchievement(name);
        platform::AnalyticsManager::CheckedLogEvent("Achievement_" + name);
      }
    } catch (const std::exception& e) {
      core::Logger::LogWarning(std::string("Nincs ilyen achievement! Exception: ") + e.what());
    }
  }
  CheckForJumpI();
  CheckForJumpUpI();
  CheckForJumpOverSpikesI();
}

void AchievementController::OnBallKilled() {
  auto* game = GameController::Instance();
  PlayStats* stats = game ? game->PlayStats() : nullptr;
  if (!stats || !stats->deathCausedBySpikes) return;
  RunSave::IncrementDieBySpikesCount();
  stats->deathCausedBySpikes = false;
  const int32_t n = RunSave::GetDieBySpikesCount();
  for (int i = 4; i >= 0; --i) {
    const int32_t t = kDieBySpikes[i];
    if (t < n) continue;
    core::Logger::Log("Achievement Incremented: Die by spikes " + std::to_string(t) +
                          " \t steps: 1 \t count: " + std::to_string(n),
                      "00F0F0");
    IncrementAchievement("DieBySpikes" + std::to_string(t), 1, t);
  }
}

}  // namespace gameplay
