#include "gameplay/RunDirector.h"

#include <cstdio>

#include "core/scenes/SceneLoader.h"
#include "engine/SceneManager.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunSave.h"
#include "gameplay/view/StageInfo.h"

namespace gameplay {

std::string RunOutcome::ToString() const {
  char progressText[32];
  std::snprintf(progressText, sizeof progressText, "%.2f", static_cast<double>(progress));
  return std::string(finished ? "finished" : "died") + " points=" + std::to_string(points) +
         " coins=" + std::to_string(coins) + " progress=" + progressText + " stars=" + std::to_string(stars);
}

// The banner the in-game display shows when the run is ready.
void RunDirector::ShowStageBanner(GameController& game) {
  auto* banner = engine::SceneManager::FindObjectOfType<StageInfo>(false);
  if (!banner) return;
  if (game.IsNormalStage() && game.stageData->levelPackNumber >= 0) {
    const auto& stage = *game.stageData;
    banner->ShowForStage(stage.levelPackNumber,
                         stage.levelNumber + stage.levelPackNumber * RunConfig::StagesInPack() + 1,
                         RunSave::GetLevelTries(stage.levelPackNumber, stage.levelNumber) + 1);
  } else if (game.IsDailyChallenge()) {
    banner->ShowForDaily(RunSave::GetDailyTries() + 1);
  } else if (game.IsTutorial()) {
    banner->ShowForTutorial(StageInfo::Localized("Tutorial.StageInfo.Message." +
                                                 std::to_string(game.tutorialData->sectionNumber)));
  } else {
    banner->ShowEmpty();
  }
}

void RunDirector::Start() {
  auto* game = GameController::Instance();
  if (!game) return;
  initialized_ = game->onInitialized.Subscribe([game] {
    if (auto* stats = game->PlayStats()) stats->coinsBeforeThis = RunSave::GetTotalCollectedCoins();
    ShowStageBanner(*game);
  });
  started_ = game->onGameStarted.Subscribe([] {
    if (auto* banner = engine::SceneManager::FindObjectOfType<StageInfo>(false)) banner->Hide();
  });
  shieldSpent_ = game->onRefreshShieldCounter.Subscribe([game] { game->onShieldUsed.Raise(); });
  ended_ = game->onGameEnded.Subscribe([this, game](bool success) {
    RunOutcome o;
    o.finished = success;
    if (auto* stats = game->PlayStats()) {
      o.points = stats->NumberOfPointsCollected();
      o.coins = stats->NumberOfCoinsCollected();
      // The statistics set a finished run's progress after this handler; report it as it ends.
      o.progress = success ? 1.0f : stats->progress;
    }
    o.stars = PlayStatsController::PointsToStars(o.points);
    outcome = o;
    if (onOutcome) onOutcome(o);
  });
}

void RunDirector::Update() {
  auto* game = GameController::Instance();
  if (!game) return;
  if (!registered_ && game->inputController) {
    game->inputController->AddInputListener(this);
    registered_ = true;
  }
  if (game->state == GameState::BallAppeared && (startAtOnce || startRequested_)) game->StartGame();
  // The scene being left is activated as soon as its load is waiting (a restart first moves the
  // course over, which takes a few frames).
  if (leaving_) core::SceneLoader::ActivateLevel();
}

void RunDirector::InputOccured(InputEventType type) {
  auto* game = GameController::Instance();
  if (!game) return;
  const bool ended = game->state == GameState::FinishedSuccess || game->state == GameState::FinishedFailed;
  if (type == InputEventType::Jump) {
    if (game->state == GameState::BallAppeared) startRequested_ = true;
    if (ended && outcome && !startAtOnce && !leaving_) {
      leaving_ = true;
      game->RestartGame(false);
    }
  } else if (type == InputEventType::Back && !leaving_) {
    leaving_ = true;
    if (game->state == GameState::Playing) game->KillBall();
    game->ReturnToMainMenu(false);
  }
}

}  // namespace gameplay
