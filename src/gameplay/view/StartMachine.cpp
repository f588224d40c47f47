/*
 * Creates machine props on grid cells and passes skip requests to their animators. Initialize has
 * to run first: it spawns the start machine and subscribes to the ball's finish, which later leads
 * to OnBallFinished and another prop. Both go through SpawnMachine, which returns null when the
 * template or its instance is missing, so the stored references are tested before use.
 */
#include "gameplay/view/StartMachine.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/Ball.h"

namespace gameplay {

void StartMachine::SkipIntroAnim() {
  if (animator) animator->SetTrigger("skip");
}

void StartMachineController::Initialize() {
  auto* game = GameController::Instance();
  if (!game) return;
  const auto data = game->levelController ? game->levelController->levelData() : nullptr;
  const core::Position start = data ? data->startPosition : core::Position();
  startMachine = SpawnMachine(start.index, start.height);
  ballFinished_ = game->onBallFinished.Subscribe([this] { OnBallFinished(); });
}

void StartMachineController::SkipIntroAnim() {
  introSkipped = true;
  if (startMachine) startMachine->SkipIntroAnim();
}

float StartMachineController::DropAnimationTime() const {
  return startMachine ? startMachine->dropAnimationTime : 0.0f;
}

StartMachine* StartMachineController::SpawnMachine(int32_t rootIndex, int32_t rootHeight) {
  if (!engine::Templates::Has(machinePrefab)) return nullptr;
  auto* object = engine::Templates::Instantiate(machinePrefab, gameObject());
  if (!object) return nullptr;
  const auto& config = RunConfig::Level();
  object->transform().SetLocalScale({1, 1});
  // Cell coordinates become local units here: with a tileWidth of 100, index 3 lands at x 300,
  // measured from the controller's own object.
  object->transform().SetLocalPosition(
      {static_cast<float>(config.tileWidth * rootIndex), static_cast<float>(config.tileHeight * rootHeight)});
  return object->GetComponent<StartMachine>();
}

void StartMachineController::OnBallFinished() {
  auto* game = GameController::Instance();
  Ball* ball = game && game->ballController ? game->ballController->ball() : nullptr;
  if (!ball) return;
  const core::Position cell = ball->currentPosition;
  const auto key = std::pair{cell.index, cell.height};
  // One machine per cell: a repeated finish on the same cell keeps the existing one, while an
  // entry whose reference is empty is spawned anew.
  if (endMachines.contains(key) && endMachines[key]) return;
  endMachines[key] = SpawnMachine(cell.index, cell.height);
  // The finish's machine stands there already when the ball arrives: no drop from above.
  if (endMachines[key]) endMachines[key]->SkipIntroAnim();
}

}  // namespace gameplay
