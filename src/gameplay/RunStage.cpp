/*
 * Notes the cells where the start and finish props stand and moves the camera after the ball.
 * Finishing and following both look the ball up afresh through the game controller and do nothing
 * while it is missing.
 */
#include "gameplay/RunStage.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "gameplay/Ball.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"

namespace gameplay {

void StartMachineController::Initialize() {
  auto* game = GameController::Instance();
  if (!game) return;
  if (auto data = game->levelController ? game->levelController->levelData() : nullptr)
    startMachine = data->startPosition;
  // Subscribed even when there is no level data; startMachine then keeps its earlier value.
  ballFinished_ = game->onBallFinished.Subscribe([this] { OnBallFinished(); });
}

void StartMachineController::OnBallFinished() {
  auto* game = GameController::Instance();
  Ball* ball = game && game->ballController ? game->ballController->ball() : nullptr;
  if (!ball) return;
  const core::Position cell = ball->currentPosition;
  // Finishing twice on one cell still lists it once.
  if (std::find(endMachines.begin(), endMachines.end(), cell) == endMachines.end())
    endMachines.push_back(cell);
}

void CameraController::Initialize() {
  if (!gameCamera) gameCamera = GetComponent<engine::Camera>();
}

void CameraController::LateUpdate() {
  auto* game = GameController::Instance();
  Ball* ball = game && game->ballController ? game->ballController->ball() : nullptr;
  if (!gameCamera || !ball) return;
  // Keep the ball a little left of centre and its lane in view.
  const float y = ball->tileHeight * static_cast<float>(game->ballController->targetPosition.height);
  // The height comes from the target cell, not from the ball's own y: at tileHeight 100, height 3
  // puts the camera at 390.
  gameCamera->transform().SetLocalPosition({ball->lineX + 250.0f, y + 90.0f});
}

}  // namespace gameplay
