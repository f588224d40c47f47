/*
 * Start subscribes to the end of the run; the handler builds a RunOutcome from the run's
 * statistics, stores it and reports it. Update, separately, starts play when startAtOnce is set.
 */
#include "gameplay/RunDirector.h"

#include <cstdio>

#include "core/scenes/SceneLoader.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunSave.h"

namespace gameplay {

std::string RunOutcome::ToString() const {
  char progressText[32];
  std::snprintf(progressText, sizeof progressText, "%.2f", static_cast<double>(progress));
  return std::string(finished ? "finished" : "died") + " points=" + std::to_string(points) +
         " coins=" + std::to_string(coins) + " progress=" + progressText + " stars=" + std::to_string(stars);
}

void RunDirector::Start() {
  auto* game = GameController::Instance();
  if (!game) return;
  ended_ = game->onGameEnded.Subscribe([this, game](bool success) {
    RunOutcome o;
    o.finished = success;
    // Without statistics, points, coins and progress stay 0, and the stars below are those of 0
    // points.
    if (auto* stats = game->PlayStats()) {
      o.points = stats->NumberOfPointsCollected();
      o.coins = stats->NumberOfCoinsCollected();
      // The statistics set a finished run's progress after this handler; report it as it ends.
      o.progress = success ? 1.0f : stats->progress;
    }
    o.stars = PlayStatsController::PointsToStars(o.points);
    // Stored before the callback runs, so a handler that reads outcome already finds this run's
    // result.
    outcome = o;
    if (onOutcome) onOutcome(o);
  });
}

void RunDirector::Update() {
  auto* game = GameController::Instance();
  if (game && startAtOnce && game->state == GameState::BallAppeared) game->StartGame();
}

}  // namespace gameplay
